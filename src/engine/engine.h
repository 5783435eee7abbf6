// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine: the scene, the frame loop and the platform services the scripts use.
//
// One frame, in this order: messages delivered and new scripts started; (1) input;
// (2) fixed steps of 0.02 s that have come due; (3) the click ray; (4) frame hooks;
// (5) routines whose waits have ended; (6) GUI passes, one per input event and
// then one repaint pass; (7) render, then the end-of-frame destruction.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "engine/backend.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/json.h"
#include "engine/messages.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/services/log.h"
#include "engine/services/play_settings.h"
#include "engine/services/system_language.h"

namespace engine {

class AudioDevice;
class SpeechService;
class PreferenceStore;
class DataFolder;
class UrlFetcher;
class UrlOpener;
class AdNetworkSdk;
class PlacementAdSdk;
class Script;

// The platform services a run provides; the engine borrows them.
struct Services {
    AudioDevice* audio = nullptr;
    SpeechService* speech = nullptr;
    PreferenceStore* preferences = nullptr;
    DataFolder* dataFolder = nullptr;
    DataFolder* namesFolder = nullptr;  // the user's names files, looked in before the data folder
    UrlFetcher* fetcher = nullptr;
    UrlOpener* urlOpener = nullptr;
    AdNetworkSdk* adNetwork = nullptr;
    PlacementAdSdk* adPlacement = nullptr;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    std::string operatingSystem;
    PlaySettings settings;  // a parent's or a teacher's choices for this run
    // Takes the parents' page's changes; without one a change holds for the run only.
    PlaySettingsKeeper* settingsKeeper = nullptr;
};

class Engine {
public:
    static constexpr double kFixedStep = 0.02;
    // A long stall runs at most this many fixed steps in one frame.
    static constexpr int kMaxFixedStepsPerFrame = 10;

    explicit Engine(Backend& backend, Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    Input& input() { return input_; }
    Gui& gui() { return gui_; }
    Log& log() { return log_; }
    MessageQueue& messages() { return messages_; }
    RoutineScheduler& routines() { return routines_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    // Seconds since the program started, sampled once at the start of the frame.
    double clock() const { return clock_; }
    // Number of the current frame, from 0.
    long long frame() const { return frame_; }
    Vec2 screenSize() const { return backend_.screenSize(); }
    // The machine the frames run on (read-only: what it drew, for traces).
    const Backend& backend() const { return backend_; }

    // Device services.
    SystemLanguage systemLanguage() const { return services_.systemLanguage; }
    const std::string& operatingSystem() const { return services_.operatingSystem; }
    // Screen sleep time-out in seconds; -1 keeps the screen on.
    void setScreenSleepTimeout(int seconds);
    // A random integer in min..max-1 (max exclusive); min when the range is empty.
    int randomRange(int minInclusive, int maxExclusive);
    void seedRandom(std::uint32_t seed) {
        seed_ = seed;
        random_.seed(seed);
    }
    // The seed the random integers started from.
    std::uint32_t seed() const { return seed_; }
    // Ends the run after this frame, unless quitting is switched off.
    void quit(std::string reason = "app");
    // Classroom mode: quit() only logs that the app stays.
    void setQuitAllowed(bool allowed) { quitAllowed_ = allowed; }
    bool quitRequested() const { return quit_; }
    const std::string& quitReason() const { return quitReason_; }
    // Hands an http or https address to the desktop's browser; others are refused.
    void openUrl(const std::string& url);

    // Observation: every record the run reports (a trace writes them down).
    using EventSink = std::function<void(std::string_view ev, const Json& fields)>;
    void setEventSink(EventSink sink) { sink_ = std::move(sink); }
    void emit(std::string_view ev, Json fields) const;

    // Runs one frame of the loop.
    void runFrame();

    // Where the last frame's time went, in seconds of the wall clock. Read by
    // benchmarks only; nothing the scripts see depends on it.
    struct FrameTimings {
        double start = 0;       // input, messages and new scripts' start hooks
        double fixedSteps = 0;  // fixed-step hooks
        double clickRay = 0;    // the click ray (0 in a frame without a press)
        double frameHooks = 0;  // frame hooks
        double routines = 0;    // stepped routines
        double gui = 0;         // every GUI pass
        double particles = 0;   // particle effects
        double render = 0;      // the backend's render (drawing, or recording the draw lists)
    };
    const FrameTimings& lastFrameTimings() const { return timings_; }
    // Destroys the scene (every script's destruction hook runs).
    void shutdown();

    // An exception abandoned a hook, pass or routine step.
    void reportError(const std::string& where, const std::string& what);

private:
    friend class Scene;
    friend class Script;
    void endScript(Script& script);
    void deliverMessages();
    void startNewScripts();
    void runFixedSteps();
    void castClickRay();
    void runGuiPasses(const std::vector<InputEvent>& events);
    void stepParticleEffects(float dt);
    template <class Fn>
    void forEachScript(Fn&& fn);
    template <class Fn>
    void guarded(const Script& script, const char* hook, Fn&& fn);

    Backend& backend_;
    Services services_;
    Log log_;
    MessageQueue messages_;
    RoutineScheduler routines_;
    Input input_;
    Gui gui_;
    Scene scene_;
    std::uint32_t seed_ = 12345;
    std::mt19937 random_{seed_};
    EventSink sink_;
    double clock_ = 0;
    double lastClock_ = 0;
    FrameTimings timings_;
    // The GUI passes' order of the scripts, and what it was made from.
    struct GuiEntry {
        Script* script;
        std::size_t order;  // in the scene's order of scripts
    };
    std::vector<GuiEntry> guiOrder_;
    std::uint64_t guiOrderScene_ = ~std::uint64_t{0};
    std::uint64_t guiOrderStarted_ = 0;
    std::uint64_t scriptsStarted_ = 0;
    long long frame_ = -1;
    long long fixedStepsDone_ = 0;
    bool quit_ = false;
    bool quitAllowed_ = true;
    std::string quitReason_;
    Gui::FocusView lastFocus_;  // the keyboard focus the trace last heard of
    int guiTouchId_ = -1;
    Vec2 guiTouchPosition_{0, 0};
};

}  // namespace engine
