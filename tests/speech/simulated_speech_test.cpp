// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/simulated_speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Drives the simulated speech service through initialisation, speaking, clock advances and
// shutdown, and checks the messages it leaves in a MessageQueue. Tests drain the queue with
// takeAll, turn the messages into strings with describe and compare them with literals. Time moves
// only through advanceClock, whose argument is an absolute reading and not a step, so no test has
// to wait. The three timing tests empty the queue right after initialize, so that the init reply
// does not mix with the completions they look for.
std::vector<std::string> describe(const std::vector<Message>& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.object + "." + m.method + "(" + m.arg + ")");
    return out;
}

SpeakRequest request(std::string text, std::string id, bool addToQueue = false) {
    SpeakRequest r;
    r.text = std::move(text);
    r.addToQueue = addToQueue;
    r.volume = 2.0f;
    r.callbackObject = "GameController";
    r.callbackMethod = "OnSpeechCompleted";
    r.utteranceId = std::move(id);
    return r;
}

// EXPECT_NE records the failure with its reason but does not leave the function, so a refused mode
// still hands null to the caller. The service goes on posting to the queue after this returns, so
// the queue must outlive it; tests declare the queue first for that reason.
std::unique_ptr<SimulatedSpeechService> make(std::string_view mode, MessageQueue& queue) {
    std::string error;
    auto service = makeSimulatedSpeech(mode, queue, &error);
    EXPECT_NE(service, nullptr) << error;
    return service;
}

TEST(SimulatedSpeech, ALanguageListKeepsItsOrderAndGivesTheCodes) {
    MessageQueue queue;
    auto service = make("Korean,Chinese,English", queue);
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->availableLanguages().empty()) << "no languages before initialisation";
    service->initialize("GameController", "OnTTSInit");
    EXPECT_TRUE(service->isInitialized());
    // The order is that of the mode string; sorted by name, Chinese would come first.
    const auto languages = service->availableLanguages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0].name + "/" + languages[0].code, "Korean/ko");
    EXPECT_EQ(languages[1].name + "/" + languages[1].code, "Chinese/zh");
    EXPECT_EQ(languages[2].name + "/" + languages[2].code, "English/en");
    EXPECT_EQ(describe(queue.takeAll()), std::vector<std::string>{"GameController.OnTTSInit(0)"});
}

TEST(SimulatedSpeech, NoneAndFailNeverBecomeInitialised) {
    struct Case {
        const char* mode;
        std::vector<std::string> replies;
    };
    // "none" never answers initialize at all, while "fail" answers with -1 where a working service
    // sends 0.
    const Case cases[] = {{"none", {}}, {"fail", {"GameController.OnTTSInit(-1)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MessageQueue queue;
        auto service = make(c.mode, queue);
        ASSERT_NE(service, nullptr);
        service->initialize("GameController", "OnTTSInit");
        service->speak(request("Cammello", "speech_1"));
        // Far past the 0.3 + 8 * 0.08 = 0.94 s that "Cammello" would take, so a wrongly accepted
        // utterance would have completed by now.
        service->advanceClock(100.0);
        EXPECT_FALSE(service->isInitialized());
        EXPECT_TRUE(service->availableLanguages().empty());
        EXPECT_EQ(describe(queue.takeAll()), c.replies) << "speak must do nothing when not initialised";
        EXPECT_EQ(service->calls().size(), 2u) << "calls are recorded all the same";
    }
}

TEST(SimulatedSpeech, MalformedModesAreRefusedWithAReason) {
    // Language names must match exactly: case counts, and a space after a comma belongs to the
    // name. An empty item is refused and not skipped, even after a trailing comma, and the error
    // shows it as a pair of quotes.
    const struct {
        const char* mode;
        const char* named;  // what the error must mention
    } cases[] = {
        {"", "\"\""},
        {"real", "real"},
        {"Klingon", "Klingon"},
        {"english", "english"},
        {"English,", "\"\""},
        {",English", "\"\""},
        {"English,,French", "\"\""},
        {"English, French", " French"},
        {"English,French,English", "twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode \"") + c.mode + "\"");
        MessageQueue queue;
        std::string error;
        EXPECT_EQ(makeSimulatedSpeech(c.mode, queue, &error), nullptr);
        EXPECT_NE(error.find(c.named), std::string::npos) << "error: " << error;
    }
}

TEST(SimulatedSpeech, AnUtteranceEndsOnTheEngineClockAfterItsDuration) {
    MessageQueue queue;
    auto service = make("Japanese", queue);
    service->initialize("GameController", "OnTTSInit");
    queue.takeAll();
    // The clock stands at 1.0 when speech starts, so the end is due at 1.54. The readings 1.53 and
    // 1.55 lie on either side of it, and a duration counted from zero would complete too early.
    service->advanceClock(1.0);
    service->speak(request("ラクダ", "speech_1"));  // 3 code points: 0.3 + 3 * 0.08 = 0.54 s
    // Code points count, not bytes: the nine UTF-8 bytes of this word would give 1.02 s.
    EXPECT_DOUBLE_EQ(SimulatedSpeechService::utteranceSeconds("ラクダ"), 0.54);
    service->advanceClock(1.53);
    EXPECT_TRUE(queue.takeAll().empty()) << "completed before its 0.54 s were over";
    service->advanceClock(1.55);
    EXPECT_EQ(describe(queue.takeAll()),
              std::vector<std::string>{"GameController.OnSpeechCompleted(speech_1)"});
    service->advanceClock(5.0);
    EXPECT_TRUE(queue.takeAll().empty()) << "completion is posted once";
}

TEST(SimulatedSpeech, WithoutQueueingANewUtteranceCutsOffTheOneUnderWay) {
    MessageQueue queue;
    auto service = make("Italian", queue);
    service->initialize("GameController", "OnTTSInit");
    queue.takeAll();
    service->advanceClock(0.0);
    service->speak(request("Cammello", "speech_1"));
    service->speak(request("Leone", "speech_2", true));  // queued behind speech_1 ...
    service->advanceClock(0.1);
    service->speak(request("Zebra", "speech_3"));  // ... and both cut off by this one
    // speech_3 ends at 0.1 + 0.3 + 5 * 0.08 = 0.8. Left alone, the other two would have ended at
    // 0.94 and 1.64, so this reading would show their completions as well.
    service->advanceClock(10.0);
    EXPECT_EQ(describe(queue.takeAll()),
              std::vector<std::string>{"GameController.OnSpeechCompleted(speech_3)"});
}

TEST(SimulatedSpeech, AQueuedUtteranceStartsWhenThePreviousEnds) {
    MessageQueue queue;
    auto service = make("Italian", queue);
    service->initialize("GameController", "OnTTSInit");
    queue.takeAll();
    service->advanceClock(0.0);
    service->speak(request("Gnu", "speech_1"));        // ends at 0.54
    service->speak(request("Gnu", "speech_2", true));  // then 0.54 more: 1.08
    service->advanceClock(1.0);
    EXPECT_EQ(describe(queue.takeAll()),
              std::vector<std::string>{"GameController.OnSpeechCompleted(speech_1)"});
    // The second utterance starts at 0.54, when the first ended, and not at 1.0, when the clock
    // was next read; otherwise it would last until 1.54 and nothing would be posted here.
    service->advanceClock(1.1);
    EXPECT_EQ(describe(queue.takeAll()),
              std::vector<std::string>{"GameController.OnSpeechCompleted(speech_2)"});
}

TEST(SimulatedSpeech, EveryCallIsRecordedAndShutdownSilencesWhatWasUnderWay) {
    MessageQueue queue;
    auto service = make("Chinese,English,Japanese", queue);
    std::vector<std::string> observed;
    // Set before initialize so that the "init" call is observed too.
    service->setCallObserver([&](const SimulatedSpeechService::Call& call) { observed.push_back(call.op); });
    service->initialize("GameController", "OnTTSInit");
    service->setLanguage({"Japanese", "ja"});
    SpeakRequest r = request("ゾウ", "speech_1");
    r.stream = 3;
    r.pan = 0.0f;
    service->speak(r);
    service->shutdown();
    service->advanceClock(10.0);

    // One notice for each call, in call order; advanceClock is not among them.
    EXPECT_EQ(observed, (std::vector<std::string>{"init", "set-language", "speak", "shutdown"}));
    const auto& calls = service->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].object + "." + calls[0].method, "GameController.OnTTSInit");
    EXPECT_EQ(calls[1].language.name, "Japanese");
    EXPECT_EQ(calls[2].request.text, "ゾウ");
    EXPECT_EQ(calls[2].request.utteranceId, "speech_1");
    EXPECT_EQ(calls[2].request.stream, 3);
    EXPECT_FLOAT_EQ(calls[2].request.volume, 2.0f);
    EXPECT_FALSE(calls[2].request.addToQueue);
    EXPECT_FALSE(service->isInitialized());
    EXPECT_EQ(describe(queue.takeAll()), std::vector<std::string>{"GameController.OnTTSInit(0)"})
        << "an utterance cut off by shutdown must not report completion";
}

}  // namespace
}  // namespace engine
