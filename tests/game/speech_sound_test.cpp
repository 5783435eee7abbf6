// SPDX-License-Identifier: GPL-3.0-or-later
// Saying names (recorded clip, speech service, or the call) and playing calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/clip_loader.h"
#include "game_world.h"

namespace {

using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::Record;
using gametest::WorldOptions;
using Ops = std::vector<std::string>;

// A world started on a device in `language` whose store holds no choice.
WorldOptions on(SystemLanguage language, std::string speech = "Chinese,English,Japanese") {
    // The speech string lists the voices the simulated service offers, in that order. The cases
    // below also pass "none" for a device without a service and "fail" for one whose start-up
    // fails.
    WorldOptions o;
    o.language = language;
    o.speech = std::move(speech);
    return o;
}

// Starts the world and lets the speech service's start-up reply arrive.
void startAndSettle(GameWorld& w) {
    w.start();
    // The reply comes with the first frame after the start. Without this frame a request for a
    // Japanese name would meet an unanswered service and nothing would be heard.
    w.frame();
}

// Each spoken name leaves two records, set-language and then speak, so two requests give four: the
// pair for request i stands at 2 * i and 2 * i + 1. Ids count the requests from 1, so the second
// one is "speech_2".
TEST(PlayAnimalName, JapaneseIsSpokenWithFreshIdsAndNeverQueued) {
    GameWorld w(on(SystemLanguage::Japanese));
    startAndSettle(w);
    ASSERT_EQ(w.view().localeStrings, (std::vector<std::string>{"Chinese", "English", "Japanese"}));
    w.clearRecords();

    w.controller().playAnimalName(69);
    // The second request follows one frame after the first, so the queue flag is also checked on a
    // request that comes close behind another.
    w.frame();
    w.controller().playAnimalName(100);

    std::vector<Record> speech = w.withEv("speech");
    ASSERT_EQ(speech.size(), 4u);
    const char* const texts[] = {"ゾウ", "象"};
    for (int i = 0; i < 2; ++i) {
        const Record& set = speech[static_cast<size_t>(2 * i)];
        const Record& speak = speech[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ(set.text("op"), "set-language");
        EXPECT_EQ(set.text("name"), "Japanese");
        EXPECT_EQ(speak.text("op"), "speak");
        EXPECT_EQ(speak.text("text"), texts[i]);
        EXPECT_EQ(speak.text("id"), "speech_" + std::to_string(i + 1));
        EXPECT_EQ(speak.fields.find("stream")->asNumber(), 3);
        EXPECT_EQ(speak.fields.find("volume")->asNumber(), 2);
        EXPECT_EQ(speak.fields.find("pan")->asNumber(), 0);
        EXPECT_EQ(speak.fields.find("queue")->dump(), "false");
    }
    const auto& calls = w.simulated->calls();
    EXPECT_EQ(calls.back().request.callbackObject, "GameController");
    EXPECT_EQ(calls.back().request.callbackMethod, "OnSpeechCompleted");
    // GoogleTest evaluates the streamed part only when the expectation fails, so audioOps()[0] is
    // read only if there is an entry. Moved out of the message, it would index an empty list on
    // success.
    EXPECT_TRUE(w.audioOps().empty()) << "a spoken name plays no clip; got " << w.audioOps()[0];
    EXPECT_EQ(w.view().animalNumber, 100);
    // 2 is the position of "Japanese" in the voice list asserted above, counted from 0.
    EXPECT_EQ(w.view().selectedLocale, 2);

    // The completion message reaches the controller, which has no such operation.
    w.runUntil(w.engine.clock() + 2);
    EXPECT_TRUE(w.withEv("error").empty());
}

struct SpokenCase {
    SystemLanguage language;
    std::string speech;
    int animal;
    const char* voice;  // the entry set as the service's language
    const char* text;
};

class SpokenName : public ::testing::TestWithParam<SpokenCase> {};

// Each case runs in a world of its own, which is why the id is "speech_1" every time. The voice is
// checked twice: in the recorded call and in the language the simulated service ends up with.
TEST_P(SpokenName, FindsTheLanguageAmongTheServicesVoices) {
    const SpokenCase c = GetParam();
    GameWorld w(on(c.language, c.speech));
    startAndSettle(w);
    w.clearRecords();
    w.controller().playAnimalName(c.animal);
    const auto speech = w.withEv("speech");
    ASSERT_EQ(speech.size(), 2u) << engine::systemLanguageName(c.language);
    EXPECT_EQ(speech[0].text("name"), c.voice);
    EXPECT_EQ(speech[1].text("text"), c.text);
    EXPECT_EQ(speech[1].text("id"), "speech_1");
    EXPECT_EQ(w.simulated->language().name, c.voice);
}

// The three Chinese settings share the voice "Chinese" but not the text: simplified and plain
// Chinese say 骆驼, traditional says 駱駝. The third case puts "Chinese" last in the list, so a fixed
// position in place of a search by name would fail there.
INSTANTIATE_TEST_SUITE_P(
    Voices, SpokenName,
    ::testing::Values(
        SpokenCase{SystemLanguage::ChineseSimplified, "Chinese,English,Japanese", 0, "Chinese", "骆驼"},
        SpokenCase{SystemLanguage::ChineseTraditional, "Chinese,English,Japanese", 0, "Chinese", "駱駝"},
        SpokenCase{SystemLanguage::Chinese, "English,Japanese,Chinese", 0, "Chinese", "骆驼"},
        SpokenCase{SystemLanguage::Italian, "Chinese,English,French,German,Italian,Japanese,Korean", 0,
                   "Italian", "Cammello"},
        SpokenCase{SystemLanguage::Korean, "Chinese,English,French,German,Italian,Japanese,Korean", 0,
                   "Korean", "낙타"}));

struct ClipCase {
    const char* what;
    SystemLanguage language;
    std::string speech;
    int animal;
    std::string clip;
    // A further language the pack records (locale number and folder), or none.
    int recordedLocale = -1;
    // Also part of the clip names: folder "es" and animal 9 give "name/es/9".
    const char* recordedFolder = "";
};

class NameClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(NameClip, PlaysTheRecordingOrTheCall) {
    const ClipCase c = GetParam();
    GameWorld w(on(c.language, c.speech));
    if (c.recordedLocale >= 0) {
        app::RecordedNames& names = w.content->names[c.recordedLocale];
        names.folder = c.recordedFolder;
        // One clip for each animal number, so a case may ask for any animal below kAnimals and
        // still be told apart by its clip name.
        for (int i = 0; i < app::kAnimals; ++i)
            names.clips.push_back(engine::makeSimulatedClip(
                std::string("name/") + c.recordedFolder + "/" + std::to_string(i), 1.0));
    }
    startAndSettle(w);
    w.clearRecords();
    w.controller().playAnimalName(c.animal);
    // The whole list is compared, so an extra clip or a stop fails the case just as a wrong clip
    // does.
    EXPECT_EQ(w.audioOps(), Ops{"play " + c.clip}) << c.what;
    for (const Record& r : w.withEv("speech")) ADD_FAILURE() << c.what << ": speech call " << r.fields.dump();
}

// The cases fix the order of choice: a recording in the player's language, then a voice of the
// service, then the animal's call. Japanese plays name/ja/100 although the service offers
// Japanese; without a recording and with "none" it falls back to call/11. Recordings under another
// locale, here "nl" at 12, do not count for Spanish.
INSTANTIATE_TEST_SUITE_P(
    Languages, NameClip,
    ::testing::Values(
        ClipCase{"English recording", SystemLanguage::English, "Chinese,English,Japanese", 3, "name/en/3"},
        ClipCase{"German recording", SystemLanguage::German, "Chinese,English,Japanese", 0, "name/de/0"},
        ClipCase{"Russian recording, never spoken", SystemLanguage::Russian,
                 "Chinese,English,French,German,Italian,Japanese,Korean", 42, "name/ru/42"},
        ClipCase{"Hebrew has no recording: its call", SystemLanguage::Hebrew, "English", 7, "call/7"},
        ClipCase{"Spanish has no voice: the call", SystemLanguage::Spanish,
                 "Chinese,English,French,German,Italian,Japanese,Korean", 9, "call/9"},
        ClipCase{"Japanese without a service", SystemLanguage::Japanese, "none", 11, "call/11"},
        ClipCase{"Japanese when the service failed", SystemLanguage::Japanese, "fail", 12, "call/12"},
        ClipCase{"Korean not offered by the service", SystemLanguage::Korean, "Chinese,English,Japanese", 13,
                 "call/13"},
        ClipCase{"Spanish recorded by the pack", SystemLanguage::Spanish,
                 "Chinese,English,French,German,Italian,Japanese,Korean", 9, "name/es/9", 3, "es"},
        ClipCase{"a recording wins over the speech service", SystemLanguage::Japanese,
                 "Chinese,English,Japanese", 100, "name/ja/100", 10, "ja"},
        ClipCase{"another language's recordings do not serve Spanish", SystemLanguage::Spanish,
                 "Chinese,English,Japanese", 9, "call/9", 12, "nl"}));

// An unanswered service differs from a missing or failed one: there is no fallback to the call.
// The animal is still remembered as the current one.
TEST(PlayAnimalName, ARequestBeforeTheServiceHasAnsweredIsSilent) {
    GameWorld w(on(SystemLanguage::Japanese));
    w.start();  // the reply "0" arrives with the next frame
    w.clearRecords();
    w.controller().playAnimalName(5);
    EXPECT_TRUE(w.audioOps().empty());
    EXPECT_TRUE(w.withEv("speech").empty());
    EXPECT_EQ(w.view().animalNumber, 5);
}

TEST(PlayAnimalName, MinusOneStopsTheClipAndForgetsTheAnimal) {
    WorldOptions o = on(SystemLanguage::German);
    // Three seconds keep the clip sounding over the ten frames before the stop; a shorter one
    // could end by itself and leave nothing to stop.
    o.clipSeconds = 3;
    GameWorld w(o);
    startAndSettle(w);
    w.controller().playAnimalName(4);
    w.frames(10);
    ASSERT_TRUE(w.audio().isPlaying());
    w.clearRecords();

    w.controller().playAnimalName(-1);
    EXPECT_EQ(w.audioOps(), Ops{"stop name/de/4"});
    EXPECT_FALSE(w.audio().isPlaying());
    EXPECT_EQ(w.view().animalNumber, -1);
    // Four seconds reach past the point where the three-second clip would have ended, so a late
    // start would show up too.
    w.runUntil(w.engine.clock() + 4);
    EXPECT_EQ(w.audioOps(), Ops{"stop name/de/4"}) << "nothing new may be heard";
}

// When the call starts after a recorded name asked for at the same moment.
struct NameThenCall {
    double nameSeconds;
    double callAfter;  // seconds after the requests
    bool cutsOff;
};

class NameThenCallTiming : public ::testing::TestWithParam<NameThenCall> {};

TEST_P(NameThenCallTiming, TheCallWaitsForTheNameAtHalfSecondChecks) {
    const NameThenCall c = GetParam();
    WorldOptions o = on(SystemLanguage::English);
    o.clipSeconds = c.nameSeconds;
    GameWorld w(o);
    startAndSettle(w);
    w.clearRecords();
    const double asked = w.engine.clock();
    w.controller().playAnimalName(20);
    w.controller().playAnimalVoice(20);
    // Longer than the latest expected start, 2.5 s, so the call has been recorded in every case.
    w.runUntil(asked + 4);

    // A clip that ends by itself leaves no record; only one that is cut off adds a "stop".
    const Ops expected = c.cutsOff ? Ops{"play name/en/20", "stop name/en/20", "play call/20"}
                                   : Ops{"play name/en/20", "play call/20"};
    EXPECT_EQ(w.audioOps(), expected);
    const auto audio = w.withEv("audio");
    ASSERT_FALSE(audio.empty());
    EXPECT_DOUBLE_EQ(audio.back().t - asked, c.callAfter);
    EXPECT_EQ(w.view().animalNumber, 20) << "playAnimalVoice leaves the current animal alone";
}

// Checks fall at 0.5, 1.0, 1.5, 2.0 and 2.5 s. A name of 1.2 s is found finished at 1.5, and one
// of exactly 1.0 s already at 1.0. A name of 4 s still sounds at the fifth check, so the call cuts
// it off at 2.5.
INSTANTIATE_TEST_SUITE_P(Lengths, NameThenCallTiming,
                         ::testing::Values(NameThenCall{1.2, 1.5, false}, NameThenCall{1.0, 1.0, false},
                                           NameThenCall{0.25, 0.5, false}, NameThenCall{4.0, 2.5, true}));

// Speech does not go through the clip player, so the call finds nothing to wait for and starts
// before a frame has passed.
TEST(PlayAnimalVoice, WithASpokenNameTheCallStartsAtOnce) {
    GameWorld w(on(SystemLanguage::Japanese));
    startAndSettle(w);
    w.clearRecords();
    w.controller().playAnimalName(30);
    w.controller().playAnimalVoice(30);
    EXPECT_EQ(w.audioOps(), Ops{"play call/30"});
    EXPECT_EQ(w.withEv("speech").size(), 2u);
}

TEST(PlayAnimalVoice, TwoWaitingRequestsEachKeepTheirOwnFiveChecks) {
    WorldOptions o = on(SystemLanguage::English);
    o.clipSeconds = 2.0;
    // An eighth of a second is exact in binary, and 0.25, 0.375 and 2.875 are whole numbers of
    // frames, so the times can be compared with plain equality below.
    o.frameTime = 1.0 / 8;
    GameWorld w(o);
    startAndSettle(w);
    w.clearRecords();
    const double t0 = w.engine.clock();
    w.controller().playAnimalVoice(1);  // plays at once, until t0 + 2
    w.runUntil(t0 + 0.25);
    w.controller().playAnimalVoice(2);  // checks at +0.75, 1.25, 1.75, 2.25: plays at 2.25
    w.runUntil(t0 + 0.375);
    w.controller().playAnimalVoice(3);  // checks up to +2.875, then cuts call/2 off
    w.runUntil(t0 + 6);

    const auto audio = w.withEv("audio");
    std::vector<std::pair<std::string, double>> got;
    for (const Record& r : audio) got.emplace_back(r.text("op") + " " + r.text("clip"), r.t - t0);
    // The third request never finds a gap: call/1 still sounds at its check at 1.875, and by 2.375
    // call/2 has begun. Its fifth check, at 0.375 + 5 * 0.5 = 2.875, stops a clip that would have
    // run until 4.25.
    const std::vector<std::pair<std::string, double>> expected = {
        {"play call/1", 0}, {"play call/2", 2.25}, {"stop call/2", 2.875}, {"play call/3", 2.875}};
    EXPECT_EQ(got, expected);
}

TEST(OnTTSInit, MinusOneMarksTheFailureAndLeavesTheListEmpty) {
    GameWorld w(on(SystemLanguage::Japanese, "fail"));
    startAndSettle(w);
    EXPECT_TRUE(w.view().initializeError);
    EXPECT_TRUE(w.view().localeStrings.empty());
}

TEST(OnTTSInit, AReplyThatIsNotZeroOrMinusOneChangesNothing) {
    GameWorld w(on(SystemLanguage::Japanese));
    startAndSettle(w);
    const auto before = w.view();
    ASSERT_EQ(before.localeStrings.size(), 3u);
    // "0x" and "1.5" begin with a digit, so a reader that stops at the first odd character would
    // take them for 0 and 1. "- 1" has a space inside, and 99999999999 does not fit a 32-bit int.
    for (const char* reply : {"abc", "", "0x", "1.5", "1", "- 1", "99999999999"}) {
        w.engine.messages().post({"GameController", "OnTTSInit", reply});
        // The posted reply is delivered during a frame; without one the checks would pass with
        // nothing tested.
        w.frame();
        EXPECT_EQ(w.view().localeStrings, before.localeStrings) << "reply \"" << reply << "\"";
        EXPECT_FALSE(w.view().initializeError) << "reply \"" << reply << "\"";
    }
    EXPECT_TRUE(w.withEv("error").empty()) << w.withEv("error")[0].fields.dump();
}

}  // namespace
