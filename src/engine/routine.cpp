// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/routine.h"

#include <algorithm>

#include "engine/routine_scheduler.h"
#include "engine/services/log.h"

namespace engine {

namespace {
// Engine clocks are sums of frame times; allow for their rounding.
constexpr double kClockSlack = 1e-9;
}  // namespace

// Reads the scheduler from the promise, so start() must have set it before the first resume. Even
// a wait of 0 seconds goes on no earlier than the next frame.
void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::Seconds, p.scheduler->clock() + seconds, p.scheduler->frame() + 1, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::Frame, 0, p.scheduler->frame() + 1, {}};
}

// The condition is stored in the promise and not tested here; resumeDue() first calls it in a
// later frame.
void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::Condition, 0, p.scheduler->frame() + 1, condition};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& run : runs_) run.handle.destroy();
}

// An exception ends up in the promise instead of leaving resume(), so it is reported here. The
// handle is not destroyed; that is left to the caller when this returns false.
bool RoutineScheduler::step(Run& run) {
    run.handle.resume();
    auto& p = run.handle.promise();
    if (p.error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        log_.error("Exception in routine " + run.where + ": " + what);
        if (onError) onError(run.where, what);
        return false;
    }
    return !run.handle.done();
}

// An empty routine is ignored. One that finishes without waiting is destroyed at once and never
// enters runs_.
void RoutineScheduler::start(Routine routine, const void* owner, std::string where) {
    Run run{routine.release(), owner, std::move(where)};
    if (!run.handle) return;
    run.handle.promise().scheduler = this;
    if (step(run)) {
        runs_.push_back(std::move(run));
    } else {
        run.handle.destroy();
    }
}

double RoutineScheduler::nextDue() const {
    double next = 1e300;
    for (const Run& r : runs_) {
        if (!r.handle) continue;
        const RoutineWait& w = r.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::Seconds) {
            next = std::min(next, w.due);
        } else if (w.kind != RoutineWait::Kind::Condition) {
            return clock_;
        }
    }
    return next;
}

// While resuming_ is set, endRoutinesOf() only empties entries, so index i keeps its meaning; the
// emptied ones are skipped here and erased after the loop.
void RoutineScheduler::resumeDue() {
    resuming_ = true;
    // Routines started during this pass are appended and first checked next frame.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!runs_[i].handle) continue;
        auto& w = runs_[i].handle.promise().wait;
        if (frame_ < w.minFrame) continue;
        bool due = true;
        // Ten frames of 0.1 add up to 0.9999999999999999, so without the slack a wait due at 1.0
        // would end a frame late.
        if (w.kind == RoutineWait::Kind::Seconds) due = clock_ + kClockSlack >= w.due;
        if (w.kind == RoutineWait::Kind::Condition) due = !w.condition || w.condition();
        if (!due) continue;
        Run run = runs_[i];  // runs_ may grow while the step runs
        if (!step(run)) {
            run.handle.destroy();
            runs_[i].handle = {};
        }
    }
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const Run& r) { return !r.handle; }),
                runs_.end());
    resuming_ = false;
}

// Destroying a suspended coroutine also destroys its locals. Outside a pass the emptied entries
// are erased at once.
void RoutineScheduler::endRoutinesOf(const void* owner) {
    for (auto& run : runs_) {
        if (run.owner == owner && run.handle) {
            run.handle.destroy();
            run.handle = {};
        }
    }
    if (!resuming_)
        runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const Run& r) { return !r.handle; }),
                    runs_.end());
}

}  // namespace engine
