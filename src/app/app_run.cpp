// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "app/app_services.h"
#include "app/content.h"
#include "app/draw_record.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/play_settings.h"
#include "app/scene_builder.h"
#include "app/scene_loading.h"
#include "app/state_record.h"
#include "app/trace.h"
#include "app/window.h"
#include "card/animal_card_controller.h"
#include "data/languages.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/gui/gui_text.h"
#include "engine/text/font_chain.h"
#include "game/game_controller.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

namespace {

using engine::Json;

// Adds the input script's events to each frame of another backend.
class ScriptedBackend final : public engine::Backend {
public:
    // ignoreWindowClose: the window's close request does not end the run (the
    // input script's quit still does). resize: resizes the inner machine's screen.
    ScriptedBackend(engine::Backend& inner, InputScriptPlayer* player, bool ignoreWindowClose,
                    std::function<void(engine::Vec2)> resize)
        : inner_(inner), player_(player), ignoreWindowClose_(ignoreWindowClose), resize_(std::move(resize)) {}
    engine::Vec2 screenSize() const override { return inner_.screenSize(); }
    double beginFrame(std::vector<engine::InputEvent>& events) override {
        const double clock = inner_.beginFrame(events);
        snapshot_ = false;
        if (player_) {
            auto due = player_->take(clock);
            events.insert(events.end(), due.input.begin(), due.input.end());
            snapshot_ = due.snapshot;
            quit_ = quit_ || due.quit;
            // Before the engine reads the screen's size: this frame lays out at the new one.
            if (due.resize) resize_(*due.resize);
        }
        return clock;
    }
    void render(const engine::Scene& scene, const engine::GuiDrawList& gui) override {
        inner_.render(scene, gui);
    }
    bool closeRequested() const override { return quit_ || (!ignoreWindowClose_ && inner_.closeRequested()); }
    void keepScreenAwake(bool on) override { inner_.keepScreenAwake(on); }
    void setNextChange(double clock) override {
        inner_.setNextChange(player_ ? std::min(clock, player_->nextAt()) : clock);
    }
    const engine::RenderList* renderList() const override { return inner_.renderList(); }
    bool snapshotDue() const { return snapshot_; }

private:
    engine::Backend& inner_;
    InputScriptPlayer* player_;
    bool snapshot_ = false;
    bool ignoreWindowClose_;
    std::function<void(engine::Vec2)> resize_;
    bool quit_ = false;
};

const char* kindName(engine::GuiDrawCommand::Kind kind) {
    using Kind = engine::GuiDrawCommand::Kind;
    switch (kind) {
        case Kind::Box:
            return "box";
        case Kind::Label:
            return "label";
        case Kind::Button:
            return "button";
        case Kind::PictureButton:
            return "picture-button";
        case Kind::FocusRing:
            return "focus-ring";
    }
    return "?";
}

const char* anchorName(engine::text::TextAnchor anchor) {
    using Anchor = engine::text::TextAnchor;
    switch (anchor) {
        case Anchor::UpperLeft:
            return "upper-left";
        case Anchor::UpperCenter:
            return "upper-center";
        case Anchor::UpperRight:
            return "upper-right";
        case Anchor::MiddleLeft:
            return "middle-left";
        case Anchor::MiddleCenter:
            return "middle-center";
        case Anchor::MiddleRight:
            return "middle-right";
        case Anchor::LowerLeft:
            return "lower-left";
        case Anchor::LowerCenter:
            return "lower-center";
        case Anchor::LowerRight:
            return "lower-right";
    }
    return "?";
}

Json guiRecord(const engine::GuiDrawList& list) {
    Json controls = Json::Array{};
    for (const auto& c : list.commands) {
        Json control = Json::object({{"kind", kindName(c.kind)},
                                     {"rect", Json::array({c.rect.x, c.rect.y, c.rect.width, c.rect.height})},
                                     {"text", c.text},
                                     {"fontSize", c.fontSize},
                                     {"color", Json::array({c.color.r, c.color.g, c.color.b, c.color.a})},
                                     {"anchor", anchorName(c.anchor)}});
        if (c.kind == engine::GuiDrawCommand::Kind::Button ||
            c.kind == engine::GuiDrawCommand::Kind::PictureButton)
            control.set("takesInput", c.takesInput);
        if (c.picture) control.set("picture", c.picture->name);
        if (c.placementSize > 0) control.set("placementSize", c.placementSize);
        if (!c.text.empty()) {
            const engine::GuiTextBounds laid = engine::layoutControlText(c);
            control.set("lines", laid.lines);
            control.set("textBox", Json::array({laid.box.x, laid.box.y, laid.box.width, laid.box.height}));
        }
        controls.push(std::move(control));
    }
    return Json::object({{"controls", std::move(controls)}});
}

int fail(int status, const std::string& message) {
    std::cerr << "animal-globe: " << message << "\n";
    return status;
}

// Reads the input script whole before anything starts, so that a bad line stops
// the run at once. Null without an error when the run has no script.
bool readInputScript(const std::string& inputFile, std::unique_ptr<InputScriptPlayer>* player,
                     std::string* error) {
    if (inputFile.empty()) return true;
    InputScript script;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (inputFile != "-") {
        if (std::error_code ec; std::filesystem::is_directory(inputFile, ec)) {
            *error = "the input script " + inputFile + " is a folder, not a file";
            return false;
        }
        file.open(inputFile);
        if (!file) {
            *error = "cannot read the input script " + inputFile;
            return false;
        }
        in = &file;
    }
    if (!parseInputScript(*in, &script, error)) return false;
    *player = std::make_unique<InputScriptPlayer>(std::move(script));
    return true;
}

// The machine a run draws on: the headless one, or the window.
struct Machine {
    std::unique_ptr<engine::HeadlessBackend> headless;
    std::unique_ptr<Window> window;
    engine::Backend* backend = nullptr;
};

bool openMachine(const Options& o, engine::Log& log, Machine* machine, std::string* error) {
    if (o.headless) {
        machine->headless = std::make_unique<engine::HeadlessBackend>(o.size, 1.0 / o.fps);
        machine->backend = machine->headless.get();
        return true;
    }
    machine->window = openWindow(
        {o.size, o.fullscreen, "Animal Globe", o.fpsGiven ? 1.0 / o.fps : 0.0, o.noQuit}, log, error);
    machine->backend = machine->window.get();
    return machine->window != nullptr;
}

// Everything one run holds while its frames run. It lives on the heap: on the
// web the browser calls each frame long after runApp has returned.
struct Run {
    Options options;
    std::unique_ptr<InputScriptPlayer> player;
    TraceWriter trace;
    DrawTrace drawTrace;
    engine::Log bootLog;
    // The web page's earlier font chains, kept past the engine (declared before
    // it), whose renderer knows what it drew by a chain's address.
    std::vector<std::shared_ptr<const engine::text::FontChain>> earlierFonts;
    Machine machine;
    std::unique_ptr<ScriptedBackend> backend;
    std::unique_ptr<UserChoiceKeeper> settingsKeeper;  // the parents' page's changes
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<AppServices> services;
    std::optional<LoadedScene> scene;  // the loaded pictures and sounds that the scene uses
    long long framesRun = 0;
    engine::Vec2 screen{0, 0};  // the screen's size in the last frame
    // The web page's frames: the language whose recordings were asked for last,
    // and when the next frame is due (milliseconds of the page's clock).
    int namesAskedFor = -1;
    double frameDueMs = 0;

    void record(std::string_view ev, const Json& fields) {
        const engine::Engine& e = *engine;
        trace.write(e.clock() < 0 ? 0 : e.clock(), e.frame() < 0 ? 0 : e.frame(), ev, fields);
    }

    // Runs one frame; returns why the run ends once a limit, the script's end, a
    // quit or the window's closing says so.
    std::optional<std::string> step() {
        const Options& o = options;
        engine::Engine& e = *engine;
        if (o.frames && framesRun >= *o.frames) return "frames";
        if (o.seconds && e.frame() >= 0 && e.clock() + 1e-9 >= *o.seconds) return "seconds";
        services->runFrame();
        ++framesRun;
        // A window resized by its user, turned to full screen, or a script's resize.
        if (framesRun > 1 && e.screenSize() != screen)
            record("resize", Json::object({{"width", e.screenSize().x}, {"height", e.screenSize().y}}));
        screen = e.screenSize();
        if (o.traceGui && trace.isOpen() && !e.gui().drawList().empty())
            record("gui", guiRecord(e.gui().drawList()));
        if (o.traceDraw && trace.isOpen())
            if (auto draw = drawTrace.next(e.backend().renderList())) record("draw", *draw);
        if (backend->snapshotDue()) record("state", stateRecord(e));
        if (trace.failed()) return "trace";  // a run whose trace is lost has nothing left to show
        if (e.quitRequested()) return e.quitReason();
        if (backend->closeRequested()) return "closed";
        if (machine.window && machine.window->teacherExitRequested()) return "teacher-exit";
        // a headless run without limits or script runs until quit
        if (!o.frames && !o.seconds && o.headless && player && player->finished()) return "script";
        return std::nullopt;
    }

    // Ends the run: the last screenshot, state and quit records; the exit status.
    int finish(const std::string& endReason) {
        engine::Engine& e = *engine;
        if (machine.window && !options.screenshotFile.empty()) {
            if (std::string error; !machine.window->screenshot(options.screenshotFile, &error))
                e.log().error(error);
        }
        record("state", stateRecord(e));
        e.shutdown();  // the controller shuts the speech service down
        record("quit", Json::object({{"reason", endReason}}));
        if (!trace.close()) return fail(1, trace.error());
        return 0;
    }
};

// Reads the command line and starts a run: services, machine, scene. Returns
// the run, or null with the exit status when the app ends before any frame.
std::unique_ptr<Run> startRun(const std::vector<std::string>& args, int* status) {
    *status = 0;
    const ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        *status = fail(2, parsed.error + " (see animal-globe --help)");
        return nullptr;
    }
    auto run = std::make_unique<Run>();
    run->options = parsed.options;
    const Options& o = run->options;
    if (o.showHelp || o.showVersion) {
        std::cout << (o.showHelp ? usageText() : versionText());
        return nullptr;
    }

    if (!o.exportNamesDir.empty()) {
        std::string error;
        int written = 0;
        if (!data::writeNamesFiles(o.exportNamesDir, &error, &written)) {
            *status = fail(1, error);
        } else {
            std::cerr << "animal-globe: wrote " << written << " names files to " << o.exportNamesDir << "\n";
        }
        return nullptr;
    }

    if (std::string error; !readInputScript(o.inputFile, &run->player, &error)) {
        *status = fail(2, error);
        return nullptr;
    }
    if (!o.traceFile.empty()) {
        if (std::string error; !run->trace.open(o.traceFile, &error)) {
            *status = fail(1, error);
            return nullptr;
        }
    }

    // The system-wide settings file: read before the window, which it may make
    // fill the screen; its error lines wait for the engine's log and the trace.
    engine::Log settingsLog;
    std::vector<std::string> settingsErrors;
    settingsLog.setEchoToStderr(false);
    settingsLog.addSink(
        [&settingsErrors](engine::LogLevel, std::string_view line) { settingsErrors.emplace_back(line); });
    const SystemSettings systemSettings = readSystemSettings(
        findSystemSettings([](const char* name) -> const char* { return std::getenv(name); }), settingsLog);
    run->options.fullscreen = resolveFullscreen(systemSettings, o.settings);

    // The pack's content is read on a worker thread while the window and its
    // GL context are made, which needs none of it. What it logs, and why it
    // fails, is told after the services start, where it was told before.
    ContentOptions content;
    content.packDir = dataPathOf(o);
    content.loadPictures = !o.headless;
    content.clipSeconds = o.clipSeconds;
    PendingScene pending = PendingScene::start(content, o.headless);

    if (std::string error; !openMachine(o, run->bootLog, &run->machine, &error)) {
        *status = fail(1, error);
        return nullptr;
    }
    Machine& machine = run->machine;
    const auto resize = [&machine](engine::Vec2 size) {
        if (machine.headless) machine.headless->setScreenSize(size);
        if (machine.window) machine.window->resize(size);
    };
    run->backend = std::make_unique<ScriptedBackend>(*machine.backend, run->player.get(), o.noQuit, resize);
    run->engine = std::make_unique<engine::Engine>(*run->backend);
    engine::Engine& e = *run->engine;
    e.setQuitAllowed(!o.noQuit);

    // The trace sees everything from the start record on.
    if (run->trace.isOpen()) {
        Run* self = run.get();
        e.setEventSink([self](std::string_view ev, const Json& fields) {
            if (ev == "gui" && !self->options.traceGui) return;
            self->record(ev, fields);
        });
    }
    run->record("start", Json::object({{"width", o.size.x}, {"height", o.size.y}, {"headless", o.headless}}));

    std::string error;
    run->services = AppServices::create(e, serviceOptions(o), &error);
    if (!run->services) {
        *status = fail(2, error);
        return nullptr;
    }
    if (run->trace.isOpen()) run->services->reportPreferenceWrites();
    for (const std::string& line : settingsErrors) e.log().error(line);
    e.services().settings =
        resolvePlaySettings(systemSettings, &run->services->preferences(), o.settings, e.log());
    // Ads off: no SDK to call, so no ad is ever requested or shown.
    if (!e.services().settings.ads) run->services->setAdsShown(false);
    run->settingsKeeper = std::make_unique<UserChoiceKeeper>(
        e.services().settings, &run->services->preferences(), systemSettings, o.settings);
    // The parents' page's changes take effect at once; the ads' SDKs go or come back with the setting.
    run->settingsKeeper->setChangeListener([self = run.get()](engine::PlaySetting setting) {
        if (setting == engine::PlaySetting::Ads)
            self->services->setAdsShown(self->engine->services().settings.ads);
    });
    e.services().settingsKeeper = run->settingsKeeper.get();

    run->scene = pending.take(e.log(), &error);
    if (!run->scene) {
        // Without --data the message names every place the pack was looked for.
        std::error_code ec;
        const bool searched = o.dataPath.empty() && !std::filesystem::is_directory(content.packDir, ec);
        *status = fail(1, searched ? packNotFoundMessage() : error);
        return nullptr;
    }
    buildLoadedScene(e, *run->scene);
    return run;
}

#ifdef __EMSCRIPTEN__
// The page delivers each language's recorded names when the language is first
// needed, not before the first frame: they are most of the download. A name
// said before its language's recordings have come plays the call instead.
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webWantNames, (const char* folder), {
    if (Module.wantNames) Module.wantNames(UTF8ToString(folder));
});
// clang-format on

// The page tells the app that a download after the first frame has arrived:
// one language's recordings ("names:" and its folder), the animals' calls
// ("calls"), the faces of the other scripts ("fonts") or the pictures of the
// cards not on the screen at the start ("pictures"). The app takes them in
// at its next frame, where it has its run. The bodies are JavaScript, which
// clang-format must leave as they stand.
// clang-format off
EM_JS(void, webNoteArrived, (const char* what), {
    (Module.arrivedLater = Module.arrivedLater || []).push(UTF8ToString(what));
});
EM_JS(char*, webTakeArrived, (), {
    const list = Module.arrivedLater || [];
    Module.arrivedLater = [];
    if (list.length === 0) return 0;
    const text = list.join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// clang-format on

GameController* webController(Run& run) {
    engine::Object* o = run.engine->scene().findWithTag("GameController");
    return o ? o->getScript<GameController>() : nullptr;
}

// Asks the page for the recordings of the controller's language once it changes.
void askForCurrentNames(Run& run) {
    GameController* gc = webController(run);
    if (!gc || !run.scene || gc->getLocaleNumber() == run.namesAskedFor) return;
    run.namesAskedFor = gc->getLocaleNumber();
    const auto found = run.scene->content->names.find(run.namesAskedFor);
    if (found != run.scene->content->names.end()) webWantNames(found->second.folder.c_str());
}

// Opens the recordings of one names folder that the page has written.
void namesArrived(Run& run, const std::string& folder) {
    if (!run.scene || run.scene->content->generated) return;
    SceneContent& content = *run.scene->content;
    ContentOptions options;
    options.packDir = dataPathOf(run.options);
    options.clipSeconds = run.options.clipSeconds;
    for (auto& [locale, language] : content.names) {
        if (language.folder != folder) continue;
        openRecordedNames(options.packDir, options, language);
        if (GameController* gc = webController(run))
            gc->narration().setRecordedNames(recordedNameLists(content));
    }
}

// Opens the animals' calls that the page has written into the pack's calls
// folder. A call asked for before this was skipped; from now on every call
// plays, also where a name without a recording stands in for it.
void callsArrived(Run& run) {
    if (!run.scene || run.scene->content->generated) return;
    SceneContent& content = *run.scene->content;
    ContentOptions options;
    options.packDir = dataPathOf(run.options);
    options.clipSeconds = run.options.clipSeconds;
    std::string error;
    if (!openCalls(options.packDir, options, content, &error)) {
        run.engine->log().error("The animals' calls are not read: " + error);
        return;
    }
    if (GameController* gc = webController(run)) {
        gc->narration().setCalls(content.calls);
        gc->narration().setRecordedNames(recordedNameLists(content));
    }
}

// Opens the faces of the other scripts (Hebrew, Arabic, Devanagari, Thai,
// Chinese, Japanese, Korean) that the page has written into the fonts folder:
// the menu and the cards draw with the whole chain from now on.
void fontsArrived(Run& run) {
    if (!run.scene || run.scene->content->generated) return;
    SceneContent& content = *run.scene->content;
    // The renderer keeps what it drew by the chain's address, so the earlier
    // chains stay alive with the run: no later chain can take their address.
    std::shared_ptr<const engine::text::FontChain> before = content.font;
    engine::Log& log = run.engine->log();
    if (!openFonts(dataPathOf(run.options), content, log)) {
        log.error("The faces of the other scripts have come, but none of them loads");
        return;
    }
    log.debug("The faces of the other scripts have come: the text has " +
              std::to_string(content.font->faceCount()) + " faces");
    run.earlierFonts.push_back(std::move(before));
    if (GameController* gc = webController(run)) gc->menuDef().font = content.font;
    for (engine::Object* object : run.engine->scene().objects())
        if (auto* card = object->getScript<AnimalCardController>()) card->setFont(content.font);
}

// Opens the pictures of the cards that were not on the screen at the start,
// which the page has written into the pack's pictures folder: each card that
// was plain white shows its picture from now on.
void picturesArrived(Run& run) {
    if (!run.scene || run.scene->content->generated || run.options.headless) return;
    SceneContent& content = *run.scene->content;
    std::string error;
    openLaterPictures(dataPathOf(run.options), content, &error);
    if (!error.empty()) run.engine->log().error("Some pictures that came later are not read: " + error);
    for (engine::Object* object : run.engine->scene().objects()) {
        const auto* card = object->getScript<AnimalCardController>();
        if (!card || !object->visual() || object->visual()->texture) continue;
        const auto index = static_cast<size_t>(card->animal().index);
        if (index < content.pictures.size()) object->visual()->texture = content.pictures[index];
    }
}

// Takes in what arrived since the last frame.
void takeArrived(Run& run) {
    char* arrived = webTakeArrived();
    if (!arrived) return;
    const std::string items(arrived);
    std::free(arrived);
    const std::string namesPrefix = "names:";
    size_t start = 0;
    while (start <= items.size()) {
        const size_t end = std::min(items.find('\n', start), items.size());
        const std::string item = items.substr(start, end - start);
        if (item.rfind(namesPrefix, 0) == 0)
            namesArrived(run, item.substr(namesPrefix.size()));
        else if (item == "calls")
            callsArrived(run);
        else if (item == "fonts")
            fontsArrived(run);
        else if (item == "pictures")
            picturesArrived(run);
        start = end + 1;
    }
}

// Tells the page that the run ended, with its exit status.
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webRunEnded, (int status), {
    if (Module.onRunEnd) Module.onRunEnd(status);
});
// clang-format on

// The browser calls this once per displayed frame. On a display faster than
// 60 Hz some calls run no frame, so that the globe spins as fast as on any
// other screen (it turns by a step per frame): each frame is due one period
// after the last was due, so 144 Hz still gives 60 frames a second on average.
void browserFrame(void* arg) {
    auto* run = static_cast<Run*>(arg);
    constexpr double kPeriodMs = 1000.0 / 60.0;
    constexpr double kSlackMs = 1.5;  // the display's own jitter
    double& dueMs = run->frameDueMs;
    if (!run->options.headless) {
        const double now = emscripten_get_now();
        if (now + kSlackMs < dueMs) return;
        // After a stall (a hidden tab) the count starts again.
        dueMs = now > dueMs + kPeriodMs ? now + kPeriodMs : dueMs + kPeriodMs;
    }
    takeArrived(*run);
    const std::optional<std::string> endReason = run->step();
    if (!endReason) {
        askForCurrentNames(*run);
        return;
    }
    emscripten_cancel_main_loop();
    const int status = run->finish(*endReason);
    delete run;
    webRunEnded(status);
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page has written one language's recordings into the pack's names folder.
extern "C" EMSCRIPTEN_KEEPALIVE void globeWebNamesArrived(const char* folder) {
    webNoteArrived(("names:" + std::string(folder)).c_str());
}

// The page has written the animals' calls into the pack's calls folder (after the first frame).
extern "C" EMSCRIPTEN_KEEPALIVE void globeWebCallsArrived() {
    webNoteArrived("calls");
}

// The page has written the later pictures into the pack's pictures folder (after the first frame).
extern "C" EMSCRIPTEN_KEEPALIVE void globeWebPicturesArrived() {
    webNoteArrived("pictures");
}

// The page has written the faces of the other scripts into the fonts folder (after the first frame).
extern "C" EMSCRIPTEN_KEEPALIVE void globeWebFontsArrived() {
    webNoteArrived("fonts");
}
#endif

int runApp(const std::vector<std::string>& args) {
    int status = 0;
    std::unique_ptr<Run> run = startRun(args, &status);
    if (!run) return status;
#ifdef __EMSCRIPTEN__
    // The page's frames drive the run from here on; runApp does not return.
    emscripten_set_main_loop_arg(browserFrame, run.release(), 0, 1);
    return 0;
#else
    std::optional<std::string> endReason;
    while (!endReason) endReason = run->step();
    return run->finish(*endReason);
#endif
}

}  // namespace app
