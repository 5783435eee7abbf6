// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services of one run, made from the run's choices and lent to the
// engine: the preference store, the data folder, the URL fetcher and opener, the
// sound device, the speech service (behind the tracing wrapper) and the
// test-mode ad SDKs. The app, its tests and its benchmarks all wire an engine
// this way, so they exercise the same wiring.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/services/system_language.h"

namespace engine {
class AdNetworkSdk;
class AudioDevice;
class DataFolder;
class Engine;
class PlacementAdSdk;
class PreferenceStore;
class RecordingUrlOpener;
class SimulatedSpeechService;
class SpeechService;
class UrlFetcher;
class UrlOpener;
}  // namespace engine

namespace app {

class AdServices;
class TracingSpeechService;

struct ServiceOptions {
    std::filesystem::path prefsFolder;                // empty: the user's configuration folder
    std::vector<PresetPreference> presetPreferences;  // written into the store at once
    std::string dataPath;                             // the data folder: a local folder or a URL
    std::filesystem::path namesFolder;                // empty: the user's names folder (XDG data)
    bool soundDevice = false;                         // the real sound device; otherwise a silent one
    bool browser = false;             // hand pages to the desktop's browser; otherwise only record them
    std::string speechMode = "real";  // "real" for espeak-ng, otherwise a simulated list (--speech)
    bool testAds = true;              // the test-mode ad SDKs; otherwise none
    std::optional<engine::SystemLanguage> systemLanguage;  // otherwise from the POSIX locale
    std::optional<std::string> operatingSystem;            // otherwise from uname and os-release
    std::optional<unsigned> seed;                          // of the engine's random integers
};

// The services a run of the app with these options uses: the real devices on
// the window, the recording and simulated ones on the headless machine.
ServiceOptions serviceOptions(const Options& options);

// The folder or URL of the data folder of a run: --data, else the installed pack.
std::string dataPathOf(const Options& options);

class AppServices {
public:
    // Makes the services and lends them to the engine; null with a message when a
    // choice is bad (an unknown speech mode).
    static std::unique_ptr<AppServices> create(engine::Engine& engine, const ServiceOptions& options,
                                               std::string* error);
    // Shuts the scene down first, so that the scripts' destruction hooks still find the services.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Reports every later preference write as a "prefs" record.
    void reportPreferenceWrites();
    // What the services do between frames: the simulated speech follows the
    // engine clock, the test ad network delivers its replies.
    void afterFrame();
    // Runs one frame of the engine, then afterFrame.
    void runFrame();

    // Replaces the data folder (a local folder or a URL).
    void setDataFolder(std::string pathOrUrl);
    // Uses a caller's ad network SDK instead of the test-mode one.
    void setAdNetwork(engine::AdNetworkSdk& sdk);
    // Ads off: the scene has no ad SDK to call, so no ad is requested or shown;
    // on again: the SDKs the run had come back (none where it had none).
    void setAdsShown(bool shown);

    engine::PreferenceStore& preferences() { return *preferences_; }
    // The simulated speech service; null when the speech is real.
    engine::SimulatedSpeechService* simulatedSpeech() { return simulatedSpeech_.get(); }
    // The recording URL opener; null when pages go to the browser.
    engine::RecordingUrlOpener* recordedUrls() { return recordedUrls_; }

private:
    explicit AppServices(engine::Engine& engine);

    engine::Engine& engine_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::DataFolder> dataFolder_;
    std::unique_ptr<engine::DataFolder> namesFolder_;
    std::unique_ptr<engine::UrlFetcher> fetcher_;
    std::unique_ptr<engine::UrlOpener> urlOpener_;
    engine::RecordingUrlOpener* recordedUrls_ = nullptr;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::SimulatedSpeechService> simulatedSpeech_;
    std::unique_ptr<engine::SpeechService> realSpeech_;
    std::unique_ptr<TracingSpeechService> tracedSpeech_;
    std::unique_ptr<AdServices> ads_;
    engine::AdNetworkSdk* hiddenAdNetwork_ = nullptr;  // put aside while the ads are off
    engine::PlacementAdSdk* hiddenAdPlacement_ = nullptr;
};

}  // namespace app
