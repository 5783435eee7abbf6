#include "engine/speech/speech_scripts.h"

#include <gtest/gtest.h>

#include "engine/speech/utf8.h"

namespace engine {
namespace {

TEST(SpeechScripts, EachVoiceReadsOnlyItsOwnScript) {
    const struct {
        const char* code;
        const char* text;
        bool reads;
    } cases[] = {
        {"zh", "骆驼", true},         {"zh", "駱駝", true},       {"zh", "Camel", false},
        {"ja", "ラクダ", true},       {"ja", "ゾウ", true},       {"ja", "らくだ", true},
        {"ja", "象", false},          {"ja", "ラクダ象", false},  {"ko", "낙타", true},
        {"ko", "骆驼", false},        {"en", "Sea Turtle", true}, {"en", "骆驼", false},
        {"de", "Eichhörnchen", true}, {"fr", "hérisson", true},   {"it", "Cammello!", true},
        {"en", "верблюд", false},     {"en", "", true},           {"xx", "Camel", false},
        {"en", "Camel\xff", false},  // not UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(voiceReadsScript(c.code, c.text), c.reads) << c.code << " \"" << c.text << "\"";
    }
}

TEST(Utf8, DecodesValidTextAndRefusesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aé象🐘"), std::u32string(U"aé象🐘"));
    const char* invalid[] = {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe8\xb1", "\x80", "abc\xe8"};
    for (const char* text : invalid) EXPECT_FALSE(decodeUtf8(text).has_value()) << "accepted " << text;
    EXPECT_EQ(countCodePoints("ラクダ"), 3u);
    EXPECT_EQ(countCodePoints("ab\xff"), 3u);
}

}  // namespace
}  // namespace engine
