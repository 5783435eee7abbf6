#include "app/app_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/content.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/scene_builder.h"
#include "app/state_record.h"
#include "app/trace.h"
#include "app/tracing_speech.h"
#include "app/window.h"
#include "data/languages.h"
#include "engine/ads/test_ads.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/url_fetch.h"
#include "engine/services/url_opener.h"
#include "engine/speech/simulated_speech.h"
#include "engine/speech/espeak_speech.h"
#include "engine/backends/sdl/sdl_audio.h"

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

    // The input script is read whole before anything starts, so a bad line stops the run at once.
    std::unique_ptr<InputScriptPlayer> player;
    if (!o.inputFile.empty()) {
        InputScript script;
        std::string error;
        std::ifstream file;
        std::istream* in = &std::cin;
        if (o.inputFile != "-") {
            file.open(o.inputFile);
            if (!file) return fail(2, "cannot read the input script " + o.inputFile);
            in = &file;
        }
        if (!parseInputScript(*in, &script, &error)) return fail(2, error);
        player = std::make_unique<InputScriptPlayer>(std::move(script));
    }

    TraceWriter trace;
    if (!o.traceFile.empty()) {
        std::string error;
        if (!trace.open(o.traceFile, &error)) return fail(1, error);
    }

    engine::Log bootLog;

    // The backend.
    std::unique_ptr<engine::HeadlessBackend> headless;
    std::unique_ptr<Window> window;
    engine::Backend* machine = nullptr;
    if (o.headless) {
        headless = std::make_unique<engine::HeadlessBackend>(o.size, 1.0 / o.fps);
        machine = headless.get();
    } else {
        std::string error;
        window = openWindow({o.size, o.fullscreen, "Animal Globe", o.fpsGiven ? 1.0 / o.fps : 0.0}, bootLog, &error);
        if (!window) return fail(1, error);
        machine = window.get();
    }
    ScriptedBackend backend(*machine, player.get());

    // The engine, then the services that report through its log and message queue.
    engine::Engine e(backend);
    engine::Services& services = e.services();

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

    services.systemLanguage = o.systemLanguage ? *o.systemLanguage : engine::systemLanguageFromEnvironment();
    services.operatingSystem = o.osDescription ? *o.osDescription : engine::operatingSystemDescription();

    const std::filesystem::path prefsFolder =
        o.prefsDir.empty() ? engine::PreferenceStore::defaultFolder() : std::filesystem::path(o.prefsDir);
    auto prefs = std::make_unique<engine::PreferenceStore>(prefsFolder, e.log());
    for (const auto& p : o.presetPreferences) {
        if (p.isInt) {
            prefs->setInt(p.key, p.intValue);
        } else {
            prefs->setString(p.key, p.textValue);
        }
    }
    if (trace.isOpen()) {
        prefs->setWriteObserver([&e](std::string_view op, std::string_view key, const std::string& value) {
            e.emit("prefs", Json::object({{"op", op}, {"key", key}, {"value", value}}));
        });
    }
    services.preferences = prefs.get();

    const std::string packDir = o.dataPath.empty() ? defaultPackDir() : o.dataPath;
    engine::DataFolder dataFolder(packDir);
    services.dataFolder = &dataFolder;
    engine::UrlFetcher fetcher;
    services.fetcher = &fetcher;

    std::unique_ptr<engine::UrlOpener> opener;
    if (o.headless) {
        opener = std::make_unique<engine::RecordingUrlOpener>(e.log());
    } else {
        opener = std::make_unique<engine::UrlOpener>(e.log());
    }
    services.urlOpener = opener.get();

    std::unique_ptr<engine::SdlAudioDevice> sdlAudio;
    engine::SilentAudioDevice silent;
    if (o.headless) {
        services.audio = &silent;
    } else {
        sdlAudio = engine::SdlAudioDevice::open(e.log());
        services.audio = sdlAudio.get();
    }

    std::unique_ptr<engine::SimulatedSpeechService> simulatedSpeech;
    std::unique_ptr<engine::EspeakSpeechService> espeak;
    engine::SpeechService* speech = nullptr;
    const std::string speechMode =
        !o.speechMode.empty() ? o.speechMode
                              : (o.headless ? "Chinese,English,French,German,Italian,Japanese,Korean" : "real");
    if (speechMode == "real") {
        espeak = std::make_unique<engine::EspeakSpeechService>(e.messages(), e.log(), sdlAudio.get());
        speech = espeak.get();
    } else {
        std::string error;
        simulatedSpeech = engine::makeSimulatedSpeech(speechMode, e.messages(), &error);
        if (!simulatedSpeech) return fail(2, "--speech: " + error);
        speech = simulatedSpeech.get();
    }
    TracingSpeechService tracedSpeech(*speech, e);
    e.services().speech = &tracedSpeech;

    auto adObserver = [&e](std::string_view sdk, const Json& call) {
        Json fields = Json::object({{"sdk", sdk}});
        if (const auto* obj = call.asObject())
            for (const auto& [k, v] : *obj) fields.set(k, v);
        e.emit("ad", std::move(fields));
    };
    std::unique_ptr<engine::TestAdNetworkSdk> adNetwork;
    std::unique_ptr<engine::TestPlacementAdSdk> adPlacement;
    if (o.adsMode == "test") {
        adNetwork = std::make_unique<engine::TestAdNetworkSdk>(adObserver);
        adPlacement = std::make_unique<engine::TestPlacementAdSdk>(e.messages(), adObserver);
        e.services().adNetwork = adNetwork.get();
        e.services().adPlacement = adPlacement.get();
    }
    if (o.seed) e.seedRandom(*o.seed);

    // The scene.
    std::unique_ptr<SceneContent> content;
    {
        ContentOptions co;
        co.packDir = packDir;
        co.loadPictures = !o.headless;
        co.clipSeconds = o.clipSeconds;
        std::string error;
        content = loadContent(co, e.log(), &error);
        if (!content) {
            if (!o.headless) return fail(1, error);
            e.log().debug("No asset pack (" + error + "); using generated clips");
            content = generatedContent(o.clipSeconds.value_or(1.0));
        }
    }
    SceneSettings settings;
    if (!content->generated) settings = loadSettings(engine::DataFolder::join(packDir, "settings.ini"), e.log());
    buildScene(e, *content, settings);

    // The loop.
    long long framesRun = 0;
    std::string endReason = "frames";
    for (;;) {
        if (o.frames && framesRun >= *o.frames) break;
        if (o.seconds && e.frame() >= 0 && e.clock() + 1e-9 >= *o.seconds) {
            endReason = "seconds";
            break;
        }
        e.runFrame();
        ++framesRun;
        if (simulatedSpeech) simulatedSpeech->advanceClock(e.clock());
        if (adNetwork) adNetwork->deliver();
        if (o.traceGui && trace.isOpen() && !e.gui().drawList().empty())
            record("gui", guiRecord(e.gui().drawList()));
        if (backend.snapshotDue()) record("state", stateRecord(e));
        if (e.quitRequested()) {
            endReason = e.quitReason();
            break;
        }
        if (backend.closeRequested()) {
            endReason = "closed";
            break;
        }
        if (!o.frames && !o.seconds && o.headless && (!player || player->finished())) {
            endReason = player ? "script" : "frames";
            if (!player) continue;  // a headless run without limits runs until quit
            break;
        }
    }
    if (window && !o.screenshotFile.empty()) {
        std::string error;
        if (!window->screenshot(o.screenshotFile, &error)) e.log().error(error);
    }
    record("state", stateRecord(e));
    e.shutdown();  // the controller shuts the speech service down
    record("quit", Json::object({{"reason", endReason}}));
    trace.flush();
    return 0;
}

}  // namespace app
