// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/espeak_speech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/speech/speech_languages.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

constexpr auto kPatience = std::chrono::seconds(30);

// A speech output that keeps what it is asked to play. Instant: each sound is over
// at once; Held: it plays until finish() or stop(); Silent: it refuses, as a device
// without sound does, so the service keeps the time itself.
class RecordingOutput final : public SpeechOutput {
public:
    enum class Mode { Instant, Held, Silent };
    struct Play {
        int channel;
        std::vector<std::int16_t> samples;
        int sampleRate;
        float volume;
        float pan;
    };

    explicit RecordingOutput(Mode mode) : mode_(mode) {}

    bool playPcm(int channel, const std::int16_t* samples, std::size_t count, int sampleRate, float volume,
                 float pan) override {
        std::lock_guard lock(mutex_);
        plays_.push_back(
            {channel, std::vector<std::int16_t>(samples, samples + count), sampleRate, volume, pan});
        playing_ = mode_ == Mode::Held;
        changed_.notify_all();
        return mode_ != Mode::Silent;
    }
    void stop(int) override {
        std::lock_guard lock(mutex_);
        ++stops_;
        playing_ = false;
    }
    bool isPlaying(int) const override {
        std::lock_guard lock(mutex_);
        return playing_;
    }

    void finish() {
        std::lock_guard lock(mutex_);
        playing_ = false;
    }
    // Waits until `count` sounds were played; false when they do not come.
    bool waitForPlays(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return plays_.size() >= count; });
    }
    std::vector<Play> plays() const {
        std::lock_guard lock(mutex_);
        return plays_;
    }
    int stops() const {
        std::lock_guard lock(mutex_);
        return stops_;
    }

private:
    const Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Play> plays_;
    bool playing_ = false;
    int stops_ = 0;
};

// Collects the posted messages.
class Replies {
public:
    explicit Replies(MessageQueue& queue) : queue_(queue) {}

    // Waits for a message to that method with that argument (any, when empty);
    // false when none comes.
    bool waitFor(const std::string& method, const std::string& arg = {}) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            for (Message& m : queue_.takeAll()) got_.push_back(std::move(m));
            for (const Message& m : got_)
                if (m.method == method && (arg.empty() || m.arg == arg)) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<std::string> args(const std::string& method) {
        for (Message& m : queue_.takeAll()) got_.push_back(std::move(m));
        std::vector<std::string> out;
        for (const Message& m : got_)
            if (m.method == method) out.push_back(m.arg);
        return out;
    }
    const std::vector<Message>& all() {
        for (Message& m : queue_.takeAll()) got_.push_back(std::move(m));
        return got_;
    }
    void clear() {
        queue_.takeAll();
        got_.clear();
    }

private:
    MessageQueue& queue_;
    std::vector<Message> got_;
};

SpeakRequest request(std::string text, std::string id, bool addToQueue = false, float volume = 2.0f) {
    SpeakRequest r;
    r.text = std::move(text);
    r.addToQueue = addToQueue;
    r.stream = 3;
    r.volume = volume;
    r.pan = 0.0f;
    r.callbackObject = "GameController";
    r.callbackMethod = "OnSpeechCompleted";
    r.utteranceId = std::move(id);
    return r;
}

// One animal's name in every language of the service.
std::string camel(const std::string& code) {
    if (code == "zh") return "骆驼";
    if (code == "en") return "Camel";
    if (code == "fr") return "chameau";
    if (code == "de") return "Kamel";
    if (code == "it") return "Cammello";
    if (code == "ja") return "ラクダ";
    if (code == "ko") return "낙타";
    return "";
}

class EspeakSpeech : public ::testing::Test {
protected:
    void SetUp() override { captured.attach(log); }

    // Starts a new service on `output` and waits for its reply.
    void start(SpeechOutput* out, EspeakSpeechService::Options options = {}) {
        service.reset();
        replies.clear();
        service = std::make_unique<EspeakSpeechService>(queue, log, out, std::move(options));
        service->initialize("GameController", "OnTTSInit");
        ASSERT_TRUE(replies.waitFor("OnTTSInit")) << "no initialisation reply";
    }
    bool speaks(const std::string& code) const {
        for (const auto& l : service->availableLanguages())
            if (l.code == code) return true;
        return false;
    }
    void TearDown() override {
        if (service) service->shutdown();
    }

    MessageQueue queue;
    Replies replies{queue};
    Log log;
    CapturedLog captured;
    std::unique_ptr<EspeakSpeechService> service;
};

TEST_F(EspeakSpeech, InitialisesOffTheMainThreadAndListsTheLanguagesItSpeaks) {
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output);
    ASSERT_EQ(replies.args("OnTTSInit"), std::vector<std::string>{"0"});
    EXPECT_EQ(replies.all()[0].object, "GameController");
    EXPECT_TRUE(service->isInitialized());

    const auto languages = service->availableLanguages();
    std::size_t known = 0;
    for (const auto& language : languages) {
        while (known < kSpeechLanguages.size() && kSpeechLanguages[known].name != language.name) ++known;
        ASSERT_LT(known, kSpeechLanguages.size()) << language.name << " is unknown or out of order";
        EXPECT_EQ(language.code, kSpeechLanguages[known].code) << language.name;
    }
    EXPECT_TRUE(speaks("en")) << "espeak-ng always has English";
    for (const auto& v : service->voices())
        std::cout << "  voice: " << v.language.name << " = " << v.voice << "\n";
    EXPECT_EQ(captured.count(LogLevel::Error), 0);
}

TEST_F(EspeakSpeech, SpeaksANameInEveryListedLanguageAndReportsItsCompletion) {
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output);
    const auto languages = service->availableLanguages();
    int id = 0;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        service->setLanguage(language);
        const std::string utterance = "speech_" + std::to_string(++id);
        service->speak(request(camel(language.code), utterance));
        ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", utterance)) << "no completion for " << utterance;
        const auto plays = output.plays();
        ASSERT_EQ(plays.size(), static_cast<std::size_t>(id))
            << "\"" << camel(language.code) << "\" was not spoken";
        const auto& play = plays.back();
        EXPECT_EQ(play.channel, kSpeechChannel);
        EXPECT_GT(play.samples.size(), static_cast<std::size_t>(play.sampleRate) / 10)
            << "shorter than 0.1 s";
        EXPECT_GT(rms(play.samples), 500.0) << "the speech is (nearly) silent";
        EXPECT_FLOAT_EQ(play.volume, 1.0f) << "volume 2.0 is the loudest";
        EXPECT_FLOAT_EQ(play.pan, 0.0f);
    }
    const auto& all = replies.all();
    EXPECT_EQ(all.back().object, "GameController");
    EXPECT_EQ(captured.count(LogLevel::Error), 0);
}

TEST_F(EspeakSpeech, VolumeAndPanReachTheOutput) {
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output);
    SpeakRequest r = request("Camel", "speech_1", false, 1.0f);
    r.pan = -1.0f;
    service->speak(r);
    r = request("Camel", "speech_2", false, 7.0f);
    r.pan = 0.5f;
    service->speak(r);
    ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", "speech_2"));
    const auto plays = output.plays();
    ASSERT_FALSE(plays.empty());
    if (plays.size() == 2) {  // speech_1 may have been cut off before it played
        EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
        EXPECT_FLOAT_EQ(plays[0].pan, -1.0f);
    }
    EXPECT_FLOAT_EQ(plays.back().volume, 1.0f) << "volumes above 2.0 are the loudest";
    EXPECT_FLOAT_EQ(plays.back().pan, 0.5f);
}

TEST_F(EspeakSpeech, TextTheVoiceCannotReadIsNotSpokenButStillCompletes) {
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output);
    const struct {
        const char* code;
        const char* text;  // characters that voice would name instead of reading
    } cases[] = {{"ja", "象"}, {"en", "骆驼"}, {"ko", "ラクダ"}, {"it", ""}};
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " \"" + c.text + "\"");
        if (!speaks(c.code)) continue;
        for (const auto& l : service->availableLanguages())
            if (l.code == c.code) service->setLanguage(l);
        const std::string utterance = "speech_" + std::to_string(++id);
        service->speak(request(c.text, utterance));
        ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", utterance));
        EXPECT_TRUE(output.plays().empty()) << "spoke it anyway";
    }
}

TEST_F(EspeakSpeech, WithoutQueueingANewUtteranceCutsOffTheOneUnderWay) {
    RecordingOutput output(RecordingOutput::Mode::Held);
    start(&output);
    service->speak(request("Camel", "speech_1"));
    ASSERT_TRUE(output.waitForPlays(1));
    service->speak(request("Elephant", "speech_2"));
    ASSERT_TRUE(output.waitForPlays(2)) << "the second utterance waited for the first";
    EXPECT_GE(output.stops(), 1) << "the first utterance was not stopped";
    output.finish();
    ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", "speech_2"));
    EXPECT_EQ(replies.args("OnSpeechCompleted"), std::vector<std::string>{"speech_2"})
        << "an utterance that was cut off must not report completion";
}

TEST_F(EspeakSpeech, AQueuedUtteranceWaitsUntilThePreviousHasPlayed) {
    RecordingOutput output(RecordingOutput::Mode::Held);
    start(&output);
    service->speak(request("Camel", "speech_1"));
    service->speak(request("Elephant", "speech_2", true));
    ASSERT_TRUE(output.waitForPlays(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // room for a wrong early start
    EXPECT_EQ(output.plays().size(), 1u) << "the queued utterance started while the first one played";
    output.finish();
    ASSERT_TRUE(output.waitForPlays(2));
    output.finish();
    ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", "speech_2"));
    EXPECT_EQ(replies.args("OnSpeechCompleted"), (std::vector<std::string>{"speech_1", "speech_2"}));
    EXPECT_EQ(output.stops(), 0);
}

TEST_F(EspeakSpeech, WithoutASoundDeviceItTimesTheUtteranceByItsLength) {
    RecordingOutput silent(RecordingOutput::Mode::Silent);
    start(&silent);
    service->speak(request("Camel", "speech_1"));
    ASSERT_TRUE(replies.waitFor("OnSpeechCompleted", "speech_1"));
    EXPECT_EQ(silent.plays().size(), 1u);
    service->shutdown();

    start(nullptr);  // no output at all
    service->speak(request("Camel", "speech_2"));
    EXPECT_TRUE(replies.waitFor("OnSpeechCompleted", "speech_2"));
}

TEST_F(EspeakSpeech, ShutdownEndsTheUtteranceUnderWayWithoutCompletion) {
    RecordingOutput output(RecordingOutput::Mode::Held);
    start(&output);
    service->speak(request("Camel", "speech_1"));
    ASSERT_TRUE(output.waitForPlays(1));
    service->shutdown();
    EXPECT_GE(output.stops(), 1);
    EXPECT_FALSE(service->isInitialized());
    EXPECT_TRUE(service->availableLanguages().empty());
    service->speak(request("Camel", "speech_2"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(replies.args("OnSpeechCompleted").empty());
    EXPECT_EQ(output.plays().size(), 1u) << "speak after shutdown must do nothing";
}

// espeak-ng keeps the data of its first start for the whole process (ctest runs
// every test in a process of its own).
#define SKIP_UNLESS_ESPEAK_CAN_TAKE_OTHER_DATA()                   \
    if (EspeakEngine::startedOn())                                 \
    GTEST_SKIP() << "espeak-ng already runs in this process; run " \
                    "this test on its own (as ctest does)"

TEST_F(EspeakSpeech, ALanguageWhoseVoiceDataIsMissingIsNotListed) {
    SKIP_UNLESS_ESPEAK_CAN_TAKE_OTHER_DATA();
    const std::filesystem::path data = EspeakEngine::installedDataPath();
    ASSERT_TRUE(std::filesystem::is_directory(data)) << "installed data: " << data;
    // A copy of the data without the Korean and the Chinese (Mandarin and Cantonese)
    // dictionaries: espeak-ng still lists and loads those voices, but they say nothing.
    testutil::TempDir dir;
    std::filesystem::create_directories(dir.path() / "espeak-ng-data");
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name == "ko_dict" || name == "cmn_dict" || name == "yue_dict") continue;
        std::filesystem::create_symlink(entry.path(), dir.path() / "espeak-ng-data" / name);
    }
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output, {dir.path().string()});
    ASSERT_EQ(replies.args("OnTTSInit"), std::vector<std::string>{"0"});
    EXPECT_FALSE(speaks("ko"));
    EXPECT_FALSE(speaks("zh"));
    EXPECT_TRUE(speaks("en"));
    EXPECT_TRUE(speaks("ja")) << "a language whose data is there must stay";
}

TEST_F(EspeakSpeech, WithoutAnyVoiceDataItRepliesMinusOne) {
    SKIP_UNLESS_ESPEAK_CAN_TAKE_OTHER_DATA();
    testutil::TempDir empty;
    RecordingOutput output(RecordingOutput::Mode::Instant);
    start(&output, {empty.path().string()});
    EXPECT_EQ(replies.args("OnTTSInit"), std::vector<std::string>{"-1"});
    EXPECT_FALSE(service->isInitialized());
    EXPECT_TRUE(service->availableLanguages().empty());
    service->speak(request("Camel", "speech_1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(replies.args("OnSpeechCompleted").empty());
    ASSERT_EQ(captured.count(LogLevel::Error), 1);
    EXPECT_NE(captured.lines.back().text.find("espeak-ng did not start"), std::string::npos)
        << captured.lines.back().text;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What espeak-ng 1.51's voices do with scripts, as the voice choice relies on it.
TEST(EspeakEngine, TellsAVoiceThatReadsTheScriptFromOneThatSpellsItOut) {
    EspeakEngine engine("");
    ASSERT_TRUE(engine.started()) << engine.problem();
    const struct {
        const char* voice;
        const char* code;
        const char* text;
        bool reads;
        const char* why;
    } cases[] = {
        {"sit/cmn", "zh", "你好", false,
         "the default Mandarin voice reads the tone digits as English numbers"},
        {"sit/cmn-Latn-pinyin", "zh", "你好", true, "the pinyin Mandarin voice reads the characters"},
        {"sit/cmn-Latn-pinyin", "zh", "骆驼", true, "the pinyin Mandarin voice reads the characters"},
        {"jpx/ja", "ja", "ラクダ", true, "Japanese reads katakana"},
        {"jpx/ja", "ja", "象", false, "Japanese names kanji in English"},
        {"ko", "ko", "낙타", true, "Korean reads Hangul"},
        {"gmw/en", "en", "骆驼", false, "English names Chinese characters"},
        {"roa/it", "it", "Cammello", true, "Italian reads Latin letters"},
        {"no/such-voice", "en", "Camel", false, "a voice that does not exist reads nothing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.reads(c.voice, c.code, c.text), c.reads)
            << c.voice << " \"" << c.text << "\": " << c.why;
    }
    const auto samples = engine.synthesize("roa/it", "Cammello");
    ASSERT_TRUE(samples.has_value());
    EXPECT_GT(rms(*samples), EspeakEngine::kAudibleRms);
    EXPECT_FALSE(engine.synthesize("roa/it", "Cammello", [] { return true; }).has_value())
        << "a cancelled synthesis must give nothing";
}

}  // namespace
}  // namespace engine
