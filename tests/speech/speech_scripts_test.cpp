// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/speech_scripts.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Tabulates which language codes can read which texts, with one voiceReadsScript call for each
// row. A single foreign character spoils a text: ja reads ラクダ but not ラクダ象. Spaces and punctuation
// do no harm, en accepts an empty text, and an unknown code or malformed UTF-8 is refused.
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

}  // namespace
}  // namespace engine
