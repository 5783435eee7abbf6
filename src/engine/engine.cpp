// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>

#include "engine/script.h"
#include "engine/url_opener.h"

namespace engine {

namespace {
// Drives the app one frame at a time: runFrame() reads the clock and events from the backend, then
// runs messages, script starts, fixed steps, the click ray, frame hooks, routines, GUI passes,
// particles and drawing in that order. Script hooks run through guarded(), which turns an
// exception into a report so the other scripts carry on. Destroyed objects are only flagged during
// the frame and skipped by the loops; the sweep after rendering removes them. The clock slack lets
// a time that rounding left just short of a fixed step count as having reached it.
constexpr double kClockSlack = 1e-9;

std::string describe(const Script& script, const char* hook) {
    return script.scriptName() + " on " + script.object().name() + " (" + hook + ")";
}
}  // namespace

// Both callbacks capture `this`, so the engine must stay at one address. They go through emit(),
// which looks at sink_ on each call, so a sink set later still gets the events that follow.
Engine::Engine(Backend& backend, Services services)
    : backend_(backend), services_(std::move(services)), routines_(log_), scene_(*this) {
    routines_.onError = [this](const std::string& where, const std::string& what) {
        emit("error", Json::object({{"where", where}, {"what", what}}));
    };
    log_.addSink([this](LogLevel level, std::string_view text) {
        emit("log", Json::object({{"level", level == LogLevel::Debug ? "debug" : "error"}, {"text", text}}));
    });
}

Engine::~Engine() {
    shutdown();
}

void Engine::emit(std::string_view ev, Json fields) const {
    if (sink_) sink_(ev, fields);
}

void Engine::reportError(const std::string& where, const std::string& what) {
    log_.error("Exception in " + where + ": " + what);
    emit("error", Json::object({{"where", where}, {"what", what}}));
}

template <class Fn>
void Engine::guarded(const Script& script, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(describe(script, hook), e.what());
    } catch (...) {
        reportError(describe(script, hook), "unknown exception");
    }
}

template <class Fn>
void Engine::forEachScript(Fn&& fn) {
    // Objects created or destroyed by a hook do not change this frame's list.
    for (Object* object : scene_.objects()) {
        // Destroyed objects stay in the list until the end of the frame.
        if (object->isDestroyed()) continue;
        // Goes by index and asks for the size each time, because a hook may add scripts to this
        // very object. Such a script has not started yet, so it is passed over until
        // startNewScripts() reaches it.
        for (size_t i = 0; i < object->scripts().size(); ++i) {
            Script& s = *object->scripts()[i];
            if (s.started_) fn(s);
        }
    }
}

void Engine::setScreenSleepTimeout(int seconds) {
    backend_.keepScreenAwake(seconds < 0);
}

int Engine::randomRange(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its lower end without drawing a number, so the random
    // sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject draw, written out rather than left to
    // std::uniform_int_distribution, whose algorithm differs between standard
    // libraries: a seed gives the same numbers on the desktop and on the web.
    // (It is the algorithm that GCC's library uses for a 32-bit generator, so
    // the desktop's sequences are those it always had.)
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The upper 32 bits of the product are the result and the lower 32 decide whether to reject
    // it. For 1 to 7 (range 6), a draw of 3000000000 gives 18000000000, whose upper half is 4, so
    // the result is 5.
    std::uint64_t product = std::uint64_t{random_()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // The unsigned wrap makes this 2^32 mod range, which is 4 for a range of 6. Rejecting
        // lower halves below it leaves each result equally likely. It is always less than range,
        // so the test above spares most draws the division.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{random_()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

void Engine::quit(std::string reason) {
    if (!quitAllowed_) {
        log_.debug("Not quitting (" + reason + "): the app runs with --no-quit");
        return;
    }
    // The first reason stands; later calls change nothing.
    if (quit_) return;
    quit_ = true;
    quitReason_ = std::move(reason);
}

void Engine::openUrl(const std::string& url) {
    OpenResult result{false, "no web-page opener on this device"};
    if (!services_.settings.links) {
        // Links out are switched off: the browser is never asked.
        result.why = "links out are switched off";
        log_.debug("Not opening \"" + url + "\": " + result.why);
    } else if (services_.urlOpener) {
        result = services_.urlOpener->open(url);  // the opener logs a refusal itself
    } else {
        log_.error("Not opening \"" + url + "\": " + result.why);
    }
    Json fields = Json::object({{"url", url}, {"opened", result.opened}});
    if (!result.opened) fields.set("why", result.why);
    emit("url", std::move(fields));
}

void Script::startRoutine(Routine routine, std::string name) {
    // The script is passed as the owner, which is how endScript() finds the routines to end.
    engine_->routines().start(std::move(routine), this, scriptName() + "." + name);
}

bool Script::receiveMessage(const std::string& method, const std::string& arg) const {
    auto it = messages_.find(method);
    // False tells deliverMessages() to try the object's next script.
    if (it == messages_.end()) return false;
    it->second(arg);
    return true;
}

void Engine::endScript(Script& script) {
    // A script that never started gets no onDestroy(). Routines are ended afterwards, so one
    // started inside onDestroy() ends too.
    if (script.started_) guarded(script, "destroy", [&] { script.onDestroy(); });
    routines_.endRoutinesOf(&script);
}

void Engine::deliverMessages() {
    for (const Message& m : messages_.takeAll()) {
        // Sent even when no object has that name.
        emit("message", Json::object({{"object", m.object}, {"method", m.method}, {"arg", m.arg}}));
        Object* target = scene_.findByName(m.object);
        if (!target) continue;
        for (const auto& s : target->scripts()) {
            bool handled = false;
            guarded(*s, m.method.c_str(), [&] { handled = s->receiveMessage(m.method, m.arg); });
            if (handled) break;
        }
    }
}

void Engine::startNewScripts() {
    for (Object* object : scene_.objects()) {
        if (object->isDestroyed()) continue;
        for (size_t i = 0; i < object->scripts().size(); ++i) {
            Script& s = *object->scripts()[i];
            if (s.started_) continue;
            // Set before start() runs, so a start() that throws is reported once and not tried
            // again; the script still gets its later hooks.
            s.started_ = true;
            ++scriptsStarted_;
            guarded(s, "start", [&] { s.start(); });
        }
    }
}

void Engine::runFixedSteps() {
    // Counts the steps due since clock zero rather than adding up frame times, so rounding errors
    // do not build up.
    const auto due = static_cast<long long>(std::floor((clock_ + kClockSlack) / kFixedStep));
    long long steps = due - fixedStepsDone_;
    if (steps > kMaxFixedStepsPerFrame) steps = kMaxFixedStepsPerFrame;
    // Steps beyond the cap are dropped, not made up later: if 30 were due and the cap were 5, 5
    // would run and 25 would be skipped.
    fixedStepsDone_ = due;
    // A key press reaches exactly one fixed step: the first one of the first
    // frame that runs any; the frame hooks of that frame see it too.
    input_.releaseKeyPresses(steps > 0);
    for (long long i = 0; i < steps; ++i) {
        if (i == 1) input_.setKeyPressesVisible(false);
        forEachScript([&](Script& s) { guarded(s, "fixed step", [&] { s.fixedUpdate(); }); });
    }
    // The loop hides presses after its first step; they are shown again here for the frame hooks,
    // or stay hidden if no step ran.
    input_.setKeyPressesVisible(steps > 0);
}

void Engine::castClickRay() {
    std::optional<Vec2> pointer;
    // A left click wins over a touch that began in the same frame.
    if (input_.mouseButtonDown(0)) {
        pointer = input_.mousePosition();
    } else if (const Touch* t = input_.firstTouchBegan()) {
        pointer = t->position;
    }
    if (!pointer) return;
    const Camera* camera = scene_.mainCamera();
    if (!camera) return;
    const Ray ray = camera->screenPointToRay(*pointer);
    Object* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (Object* object : scene_.objects()) {
        if (object->isDestroyed() || !object->collider()) continue;
        // The strict comparison keeps the earlier object when two are equally far.
        if (auto d = object->collider()->raycast(object->transform(), ray); d && *d < nearestDistance) {
            nearestDistance = *d;
            nearest = object;
        }
    }
    if (!nearest) return;
    // Only the nearest collider counts: one without scripts still blocks whatever lies behind it.
    for (size_t i = 0; i < nearest->scripts().size(); ++i) {
        Script& s = *nearest->scripts()[i];
        if (s.started_) guarded(s, "click", [&] { s.onClick(); });
    }
}

void Engine::runGuiPasses(const std::vector<InputEvent>& events) {
    std::vector<GuiEvent> passes;
    bool leftHeld = input_.mouseButtonHeld(0);
    for (const auto& e : events) {
        GuiEvent g;
        g.mousePosition = e.position;
        switch (e.type) {
            case InputEvent::Type::MouseDown:
                g.type = GuiEventType::MouseDown;
                g.button = e.button;
                break;
            case InputEvent::Type::MouseUp:
                g.type = GuiEventType::MouseUp;
                g.button = e.button;
                break;
            case InputEvent::Type::MouseMove:
                if (!leftHeld) continue;
                g.type = GuiEventType::MouseDrag;
                break;
            case InputEvent::Type::KeyDown:
                g.type = GuiEventType::KeyDown;
                g.key = e.key;
                g.shift = input_.keyHeld(Key::Shift);
                break;
            case InputEvent::Type::TouchDown:
                if (guiTouchId_ != -1) continue;
                guiTouchId_ = e.id;
                guiTouchPosition_ = e.position;
                g.type = GuiEventType::MouseDown;
                break;
            case InputEvent::Type::TouchMove:
                if (e.id != guiTouchId_) continue;
                guiTouchPosition_ = e.position;
                g.type = GuiEventType::MouseDrag;
                break;
            case InputEvent::Type::TouchUp:
                if (e.id != guiTouchId_) continue;
                guiTouchId_ = -1;
                // A finger lifts where it last was.
                g.mousePosition = guiTouchPosition_;
                g.type = GuiEventType::MouseUp;
                break;
            default:
                continue;
        }
        passes.push_back(g);
    }
    GuiEvent repaint;
    repaint.type = GuiEventType::Repaint;
    repaint.mousePosition = {input_.mousePosition().x, screenSize().y - input_.mousePosition().y};
    passes.push_back(repaint);

    // Layer order: a lower depth lies above; at equal depth a higher layer lies
    // above, then the earlier script. The order is kept from frame to frame and
    // made again only when scripts come or go or a depth or layer changed it.
    const auto above = [](const GuiEntry& a, const GuiEntry& b) {
        if (a.script->guiDepth_ != b.script->guiDepth_) return a.script->guiDepth_ < b.script->guiDepth_;
        if (a.script->guiLayer_ != b.script->guiLayer_) return a.script->guiLayer_ > b.script->guiLayer_;
        return a.order < b.order;
    };
    // Objects destroyed this frame leave it at once, as they leave the frame's hooks.
    if (guiOrderScene_ != scene_.changes() || guiOrderStarted_ != scriptsStarted_ || scene_.hasDestroyed() ||
        !std::is_sorted(guiOrder_.begin(), guiOrder_.end(), above)) {
        guiOrder_.clear();
        forEachScript([&](Script& s) { guiOrder_.push_back({&s, guiOrder_.size()}); });
        std::sort(guiOrder_.begin(), guiOrder_.end(), above);
        guiOrderScene_ = scene_.changes();
        guiOrderStarted_ = scriptsStarted_;
    }
    gui_.setScreenSize(screenSize());
    for (const GuiEvent& pass : passes) {
        gui_.beginPass(pass);
        auto run = [&](Script* s) {
            gui_.beginScript(s, s->guiDepth_);
            guarded(*s, "GUI pass", [&] { s->onGui(); });
            s->guiDepth_ = gui_.endScript();
        };
        if (pass.type == GuiEventType::Repaint) {
            for (auto it = guiOrder_.rbegin(); it != guiOrder_.rend(); ++it) run(it->script);
        } else {
            for (const GuiEntry& e : guiOrder_) run(e.script);
        }
        gui_.endPass();
    }
    // While the ring shows, the arrows move it and leave the globe alone.
    input_.setArrowsTurn(!gui_.focusShown());
    // The trace hears when the ring shows, hides or moves to another item (not
    // when its item moves: a card on the turning globe).
    if (Gui::FocusView focus = gui_.focus();
        focus.shown != lastFocus_.shown || focus.item != lastFocus_.item) {
        Json fields = Json::object({{"shown", focus.shown}});
        if (focus.shown) {
            fields.set("item", focus.label);
            fields.set("rect",
                       Json::array({focus.rect.x, focus.rect.y, focus.rect.width, focus.rect.height}));
        }
        emit("focus", std::move(fields));
        lastFocus_ = std::move(focus);
    }
}

void Engine::stepParticleEffects(float dt) {
    for (Object* object : scene_.objects()) {
        if (auto& p = object->particles(); p && !object->isDestroyed())
            stepParticles(*p, object->transform().position(), clock_, dt);
    }
}

void Engine::runFrame() {
    using WallClock = std::chrono::steady_clock;
    auto mark = WallClock::now();
    // The wall-clock time since the last mark, for the frame's timings.
    const auto lap = [&mark] {
        const auto now = WallClock::now();
        const double seconds = std::chrono::duration<double>(now - mark).count();
        mark = now;
        return seconds;
    };
    std::vector<InputEvent> events;
    lastClock_ = clock_;
    clock_ = backend_.beginFrame(events);
    ++frame_;
    routines_.setFrame(clock_, frame_);
    const Vec2 screen = screenSize();
    input_.setScreenHeight(screen.y);
    if (Camera* camera = scene_.mainCamera()) camera->setScreenSize(screen);

    deliverMessages();
    startNewScripts();
    input_.beginFrame(events, clock_);
    timings_.start = lap();
    runFixedSteps();
    timings_.fixedSteps = lap();
    castClickRay();
    timings_.clickRay = lap();
    forEachScript([&](Script& s) { guarded(s, "frame", [&] { s.update(); }); });
    timings_.frameHooks = lap();
    routines_.resumeDue();
    timings_.routines = lap();
    runGuiPasses(events);
    timings_.gui = lap();
    stepParticleEffects(frame_ == 0 ? 0.0f : static_cast<float>(clock_ - lastClock_));
    timings_.particles = lap();
    backend_.setNextChange(routines_.nextDue());
    backend_.render(scene_, gui_.drawList());
    scene_.sweepDestroyed();
    timings_.render = lap();
}

void Engine::shutdown() {
    // Cleared while the engine's other members still exist, since scripts reach the routines
    // through their engine pointer.
    scene_.clear();
}

}  // namespace engine
