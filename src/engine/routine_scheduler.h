// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the routines that scripts have started, at frame boundaries.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Log;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Log& log) : log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; keeps the routine if it waits. `owner` identifies
    // the script it ends with; `where` names it in error reports.
    void start(Routine routine, const void* owner, std::string where);
    // Resumes every routine whose wait has ended by this frame.
    void resumeDue();
    // Ends every routine started by `owner`.
    void endRoutinesOf(const void* owner);

    void setFrame(double clock, long long frame) {
        clock_ = clock;
        frame_ = frame;
    }
    double clock() const { return clock_; }
    long long frame() const { return frame_; }
    // The earliest clock at which a routine's wait may end: the current clock
    // for one that waits a frame, a timed wait's end, and a huge value when
    // only conditions are waited for (they are checked whenever a frame runs).
    double nextDue() const;
    size_t activeCount() const { return runs_.size(); }
    bool hasRoutinesOf(const void* owner) const {
        for (const auto& r : runs_)
            if (r.owner == owner && r.handle) return true;
        return false;
    }

    // Called with (where, what) when a step throws.
    std::function<void(const std::string&, const std::string&)> onError;

private:
    struct Run {
        Routine::Handle handle;
        const void* owner;
        std::string where;
    };
    // Resumes one step; false when the routine has ended (normally or by an exception).
    bool step(Run& run);

    Log& log_;
    std::vector<Run> runs_;
    double clock_ = 0;
    long long frame_ = 0;
    bool resuming_ = false;
};

}  // namespace engine
