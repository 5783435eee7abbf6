#include "app/app_run.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "app/app_services.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/scene_loading.h"
#include "app/state_record.h"
#include "app/trace.h"
#include "app/window.h"
#include "data/languages.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"

namespace app {

namespace {

using engine::Json;

// Adds the input script's events to each frame of another backend.
class ScriptedBackend final : public engine::Backend {
public:
    ScriptedBackend(engine::Backend& inner, InputScriptPlayer* player) : inner_(inner), player_(player) {}
    engine::Vec2 screenSize() const override { return inner_.screenSize(); }
    double beginFrame(std::vector<engine::InputEvent>& events) override {
        const double clock = inner_.beginFrame(events);
        snapshot_ = false;
        if (player_) {
            auto due = player_->take(clock);
            events.insert(events.end(), due.input.begin(), due.input.end());
            snapshot_ = due.snapshot;
            quit_ = quit_ || due.quit;
        }
        return clock;
    }
    void render(const engine::Scene& scene, const engine::GuiDrawList& gui) override { inner_.render(scene, gui); }
    bool closeRequested() const override { return quit_ || inner_.closeRequested(); }
    void keepScreenAwake(bool on) override { inner_.keepScreenAwake(on); }
    bool snapshotDue() const { return snapshot_; }

private:
    engine::Backend& inner_;
    InputScriptPlayer* player_;
    bool snapshot_ = false;
    bool quit_ = false;
};

Json guiRecord(const engine::GuiDrawList& list) {
    static const char* const kKinds[] = {"box", "label", "button", "picture-button"};
    static const char* const kAnchors[] = {"upper-left",  "upper-center", "upper-right",
                                           "middle-left", "middle-center", "middle-right",
                                           "lower-left",  "lower-center", "lower-right"};
    Json controls = Json::Array{};
    for (const auto& c : list.commands) {
        Json control = Json::object({{"kind", kKinds[static_cast<int>(c.kind)]},
                                     {"rect", Json::array({c.rect.x, c.rect.y, c.rect.width, c.rect.height})},
                                     {"text", c.text},
                                     {"fontSize", c.fontSize},
                                     {"color", Json::array({c.color.r, c.color.g, c.color.b, c.color.a})},
                                     {"anchor", kAnchors[c.anchor]}});
        if (c.picture) control.set("picture", c.picture->name);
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
    machine->window =
        openWindow({o.size, o.fullscreen, "Animal Globe", o.fpsGiven ? 1.0 / o.fps : 0.0}, log, error);
    machine->backend = machine->window.get();
    return machine->window != nullptr;
}

// Runs frames until a limit, the script's end, a quit or the window's closing;
// returns why the run ended.
std::string runLoop(const Options& o, engine::Engine& e, AppServices& services, ScriptedBackend& backend,
                    const InputScriptPlayer* player,
                    const std::function<void(std::string_view, const Json&)>& record, bool tracing) {
    long long framesRun = 0;
    for (;;) {
        if (o.frames && framesRun >= *o.frames) return "frames";
        if (o.seconds && e.frame() >= 0 && e.clock() + 1e-9 >= *o.seconds) return "seconds";
        services.runFrame();
        ++framesRun;
        if (o.traceGui && tracing && !e.gui().drawList().empty())
            record("gui", guiRecord(e.gui().drawList()));
        if (backend.snapshotDue()) record("state", stateRecord(e));
        if (e.quitRequested()) return e.quitReason();
        if (backend.closeRequested()) return "closed";
        if (!o.frames && !o.seconds && o.headless && player && player->finished()) return "script";
        // a headless run without limits or script runs until quit
    }
}

}  // namespace

int runApp(const std::vector<std::string>& args) {
    const ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return fail(2, parsed.error + "\n" + usageText());
    const Options& o = parsed.options;
    if (o.showHelp) {
        std::cout << usageText();
        return 0;
    }

    if (!o.exportNamesDir.empty()) {
        std::string error;
        int written = 0;
        if (!data::writeNamesFiles(o.exportNamesDir, &error, &written)) return fail(1, error);
        std::cerr << "animal-globe: wrote " << written << " names files to " << o.exportNamesDir << "\n";
        return 0;
    }

    std::unique_ptr<InputScriptPlayer> player;
    if (std::string error; !readInputScript(o.inputFile, &player, &error)) return fail(2, error);

    TraceWriter trace;
    if (!o.traceFile.empty()) {
        std::string error;
        if (!trace.open(o.traceFile, &error)) return fail(1, error);
    }

    engine::Log bootLog;
    Machine machine;
    if (std::string error; !openMachine(o, bootLog, &machine, &error)) return fail(1, error);
    ScriptedBackend backend(*machine.backend, player.get());
    engine::Engine e(backend);

    // The trace sees everything from the start record on.
    auto record = [&](std::string_view ev, const Json& fields) {
        trace.write(e.clock() < 0 ? 0 : e.clock(), e.frame() < 0 ? 0 : e.frame(), ev, fields);
    };
    if (trace.isOpen()) {
        e.setEventSink([&](std::string_view ev, const Json& fields) {
            if (ev == "gui" && !o.traceGui) return;
            record(ev, fields);
        });
    }
    record("start", Json::object({{"width", o.size.x}, {"height", o.size.y}, {"headless", o.headless}}));

    std::string error;
    std::unique_ptr<AppServices> services = AppServices::create(e, serviceOptions(o), &error);
    if (!services) return fail(2, error);
    if (trace.isOpen()) services->reportPreferenceWrites();

    ContentOptions content;
    content.packDir = dataPathOf(o);
    content.loadPictures = !o.headless;
    content.clipSeconds = o.clipSeconds;
    const std::optional<LoadedScene> scene = loadScene(content, o.headless, e.log(), &error);
    if (!scene) return fail(1, error);
    buildLoadedScene(e, *scene);

    const std::string endReason = runLoop(o, e, *services, backend, player.get(), record, trace.isOpen());
    if (machine.window && !o.screenshotFile.empty()) {
        if (!machine.window->screenshot(o.screenshotFile, &error)) e.log().error(error);
    }
    record("state", stateRecord(e));
    e.shutdown();  // the controller shuts the speech service down
    record("quit", Json::object({{"reason", endReason}}));
    trace.flush();
    return 0;
}

}  // namespace app
