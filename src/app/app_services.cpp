// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_services.h"

#include <cstdlib>
#include <utility>

#include "app/ad_services.h"
#include "app/content.h"
#include "app/tracing_speech.h"
#include "app/window.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/url_fetch.h"
#include "engine/services/url_opener.h"
#ifdef __EMSCRIPTEN__
#include "engine/services/web_url_opener.h"
#include "engine/speech/web_speech.h"
#else
#include "engine/speech/espeak_speech.h"
#endif
#include "engine/speech/simulated_speech.h"

namespace app {

namespace {

// The languages the simulated speech of a headless run speaks: all seven of espeak-ng's.
constexpr const char* kHeadlessSpeech = "Chinese,English,French,German,Italian,Japanese,Korean";

}  // namespace

// With no --data this can name a folder that does not exist: defaultPackDir falls back to the
// first place it searched, and loadContent then reports the failure.
std::string dataPathOf(const Options& o) {
    return o.dataPath.empty() ? defaultPackDir() : o.dataPath;
}

ServiceOptions serviceOptions(const Options& o) {
    ServiceOptions s;
    s.prefsFolder = o.prefsDir;
    s.presetPreferences = o.presetPreferences;
    s.dataPath = dataPathOf(o);
    s.namesFolder = o.namesDir;
    s.soundDevice = !o.headless;
    s.browser = !o.headless;
    // An explicit --speech wins even on a headless run. Without one, a headless run gets the
    // simulated list and a windowed run gets "real".
    s.speechMode = !o.speechMode.empty() ? o.speechMode : (o.headless ? kHeadlessSpeech : "real");
    s.testAds = o.adsMode == "test";
    s.systemLanguage = o.systemLanguage;
    s.operatingSystem = o.osDescription;
    s.seed = o.seed;
    return s;
}

AppServices::AppServices(engine::Engine& engine) : engine_(engine) {}

// The engine must outlive this object, since the shutdown goes through the reference. Run declares
// its engine before its services, so members destroyed in reverse order keep that rule.
AppServices::~AppServices() {
    engine_.shutdown();
}

std::unique_ptr<AppServices> AppServices::create(engine::Engine& e, const ServiceOptions& o,
                                                 std::string* error) {
    // The constructor is private, so make_unique cannot reach it. From here on self owns every
    // service, and the engine's Services struct gets plain pointers that are good only while self
    // lives.
    std::unique_ptr<AppServices> self(new AppServices(e));
    engine::Services& services = e.services();

    services.systemLanguage = o.systemLanguage ? *o.systemLanguage : engine::systemLanguageFromEnvironment();
    services.operatingSystem = o.operatingSystem ? *o.operatingSystem : engine::operatingSystemDescription();

    self->preferences_ = std::make_unique<engine::PreferenceStore>(
        o.prefsFolder.empty() ? engine::PreferenceStore::defaultFolder() : o.prefsFolder, e.log());
    // These writes come before reportPreferenceWrites can install its observer, so presets leave
    // no "prefs" records in the trace.
    for (const auto& p : o.presetPreferences) {
        if (p.isInt) {
            self->preferences_->setInt(p.key, p.intValue);
        } else {
            self->preferences_->setString(p.key, p.textValue);
        }
    }
    services.preferences = self->preferences_.get();

    self->setDataFolder(o.dataPath);
    self->namesFolder_ = std::make_unique<engine::DataFolder>(
        (o.namesFolder.empty()
             ? defaultNamesFolder([](const char* name) -> const char* { return std::getenv(name); })
             : o.namesFolder)
            .string());
    services.namesFolder = self->namesFolder_.get();
    self->fetcher_ = std::make_unique<engine::UrlFetcher>();
    services.fetcher = self->fetcher_.get();

    if (o.browser) {
#ifdef __EMSCRIPTEN__
        self->urlOpener_ = std::make_unique<engine::WebUrlOpener>(e.log());
#else
        self->urlOpener_ = std::make_unique<engine::DesktopUrlOpener>(e.log());
#endif
    } else {
        auto recording = std::make_unique<engine::RecordingUrlOpener>(e.log());
        // Keep the typed pointer before the move: urlOpener_ holds only the base type, and
        // recordedUrls() needs the recording one. It owns nothing and stays null when a browser is
        // used.
        self->recordedUrls_ = recording.get();
        self->urlOpener_ = std::move(recording);
    }
    services.urlOpener = self->urlOpener_.get();

    // Stays null when no sound device is opened, as on a headless run given --speech real.
    engine::SpeechOutput* speechOutput = nullptr;
    if (o.soundDevice) {
        SoundDevice device = openSoundDevice(e.log());
        speechOutput = device.speech;
        self->audio_ = std::move(device.clips);
    } else {
        self->audio_ = std::make_unique<engine::SilentAudioDevice>();
    }
    services.audio = self->audio_.get();

    engine::SpeechService* speech = nullptr;
    if (o.speechMode == "real") {
#ifdef __EMSCRIPTEN__
        (void)speechOutput;  // the browser plays its speech itself
        self->realSpeech_ = std::make_unique<engine::WebSpeechService>(e.messages(), e.log());
#else
        self->realSpeech_ =
            std::make_unique<engine::EspeakSpeechService>(e.messages(), e.log(), speechOutput);
#endif
        speech = self->realSpeech_.get();
    } else {
        // A bad speech list is the one failure create reports. Returning null destroys self, whose
        // destructor shuts the engine down.
        std::string why;
        self->simulatedSpeech_ = engine::makeSimulatedSpeech(o.speechMode, e.messages(), &why);
        if (!self->simulatedSpeech_) {
            if (error) *error = "--speech: " + why;
            return nullptr;
        }
        speech = self->simulatedSpeech_.get();
    }
    // The engine gets only the wrapper, whichever service speaks. tracedSpeech_ is declared after
    // both speech members, so it is destroyed before the service it was built on.
    self->tracedSpeech_ = std::make_unique<TracingSpeechService>(*speech, e);
    services.speech = self->tracedSpeech_.get();

    if (o.testAds) {
        // Every call made to either SDK becomes an "ad" record.
        auto observer = [&e](std::string_view sdk, const engine::Json& call) {
            // The SDK's name and the call's own fields end up side by side in one flat record; a
            // call that is not a JSON object leaves just the name.
            engine::Json fields = engine::Json::object({{"sdk", sdk}});
            if (const auto* obj = call.asObject())
                for (const auto& [k, v] : *obj) fields.set(k, v);
            e.emit("ad", std::move(fields));
        };
        self->ads_ = makeTestAds(e.messages(), observer);  // null in a build without ads
        if (self->ads_) {
            services.adNetwork = self->ads_->network();
            services.adPlacement = self->ads_->placement();
        }
    }
    // startRun builds the scene after create returns, so random integers drawn while building it
    // already follow the seed.
    if (o.seed) e.seedRandom(*o.seed);
    return self;
}

void AppServices::reportPreferenceWrites() {
    preferences_->setWriteObserver(
        [this](std::string_view op, std::string_view key, const std::string& value) {
            engine_.emit("prefs", engine::Json::object({{"op", op}, {"key", key}, {"value", value}}));
        });
}

void AppServices::afterFrame() {
    // Speech time is the engine's clock, not the wall clock, so simulated speech keeps pace with
    // the frames however fast a headless run goes.
    if (simulatedSpeech_) simulatedSpeech_->advanceClock(engine_.clock());
    // After setAdNetwork the engine holds another SDK, so this comparison fails and the unused
    // test network delivers nothing.
    if (ads_ && engine_.services().adNetwork == ads_->network()) ads_->deliver();
}

// The order matters: the frame runs first, so afterFrame sees the clock of the frame just run and
// the ad requests made in it. Callers that drive the engine directly must call afterFrame
// themselves.
void AppServices::runFrame() {
    engine_.runFrame();
    afterFrame();
}

void AppServices::setDataFolder(std::string pathOrUrl) {
    // The assignment frees the previous folder, so the engine must be given the new pointer at
    // once, and a pointer kept from before the call is no longer valid.
    dataFolder_ = std::make_unique<engine::DataFolder>(std::move(pathOrUrl));
    engine_.services().dataFolder = dataFolder_.get();
}

void AppServices::setAdsShown(bool shown) {
    engine::Services& services = engine_.services();
    if (!shown) {
        // The SDKs are put aside, not dropped, so that switching the ads on again
        // brings back the very ones the run had (the test-mode ones or a caller's).
        if (services.adNetwork || services.adPlacement) {
            hiddenAdNetwork_ = services.adNetwork;
            hiddenAdPlacement_ = services.adPlacement;
        }
        services.adNetwork = nullptr;
        services.adPlacement = nullptr;
    } else if (!services.adNetwork && !services.adPlacement) {
        services.adNetwork = hiddenAdNetwork_;
        services.adPlacement = hiddenAdPlacement_;
    }
}

// The SDK is borrowed: the caller must keep it alive as long as the engine may use it, and must
// deliver its replies. The placement SDK stays as create set it.
void AppServices::setAdNetwork(engine::AdNetworkSdk& sdk) {
    engine_.services().adNetwork = &sdk;
}

}  // namespace app
