// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/shaper.h"

#include <algorithm>
#include <cassert>

#include "engine/text/bidi.h"
#include "engine/text/face_set.h"
#include "engine/text/text_runs.h"
#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

// Code points of one directional run in reading order, as HarfBuzz takes them.
using RunText = std::vector<std::uint32_t>;

// A stretch of one script and one face, [begin, end) of its run's text.
struct SubRun {
    int begin;
    int end;
    int face;
    hb_script_t script;
    bool vietnamese;
    bool japanese;  // Han among kana: Japanese glyph forms
};

char32_t at(const RunText& text, int i) {
    return static_cast<char32_t>(text[static_cast<std::size_t>(i)]);
}

// Starts of the character clusters (a base and the marks and joiners after it) in [begin, end).
std::vector<int> clusterStarts(const RunText& text, int begin, int end) {
    std::vector<int> starts;
    for (int i = begin; i < end; ++i) {
        if (i == begin || !extendsCluster(at(text, i))) starts.push_back(i);
    }
    return starts;
}

bool covers(const FaceSet& faces, int face, const RunText& text, int begin, int end) {
    for (int i = begin; i < end; ++i) {
        const char32_t cp = at(text, i);
        if (!isDefaultIgnorable(cp) && !faces.hasCodepoint(face, cp)) return false;
    }
    return true;
}

// The first face with the whole cluster, else the first with its base, else the first face.
int firstCovering(const FaceSet& faces, const RunText& text, int begin, int end) {
    for (int f = 0; f < faces.count(); ++f) {
        if (covers(faces, f, text, begin, end)) return f;
    }
    for (int f = 0; f < faces.count(); ++f) {
        if (faces.hasCodepoint(f, at(text, begin))) return f;
    }
    return 0;
}

// Chooses a face per cluster of one script item and groups equal faces into sub-runs.
// Letters of the item all come from the first face that has every one of them,
// when there is one, so a word does not mix the designs of two faces (Droid Sans
// Fallback has a few Hangul syllables; the Korean face has them all). Spaces and
// punctuation take the face of the letters next to them when it has them.
void splitByFace(const FaceSet& faces, const RunText& text, const ScriptItem& item,
                 std::vector<SubRun>* out) {
    const std::vector<int> starts = clusterStarts(text, item.begin, item.end);
    const std::size_t m = starts.size();
    const auto clusterEnd = [&](std::size_t k) { return k + 1 < m ? starts[k + 1] : item.end; };

    std::vector<bool> strong(m);
    bool anyStrong = false;
    for (std::size_t k = 0; k < m; ++k) {
        strong[k] = !isNeutralScript(scriptOf(at(text, starts[k])));
        anyStrong = anyStrong || strong[k];
    }

    int shared = -1;
    for (int f = 0; anyStrong && f < faces.count() && shared < 0; ++f) {
        bool all = true;
        for (std::size_t k = 0; k < m && all; ++k) {
            all = !strong[k] || covers(faces, f, text, starts[k], clusterEnd(k));
        }
        if (all) shared = f;
    }

    std::vector<int> faceOf(m, -1);
    for (std::size_t k = 0; k < m; ++k) {
        if (strong[k])
            faceOf[k] = shared >= 0 ? shared : firstCovering(faces, text, starts[k], clusterEnd(k));
    }
    std::vector<int> nextStrongFace(m, -1);
    for (std::size_t k = m; k-- > 0;) {
        nextStrongFace[k] = strong[k] ? faceOf[k] : (k + 1 < m ? nextStrongFace[k + 1] : -1);
    }
    int previousStrongFace = -1;
    for (std::size_t k = 0; k < m; ++k) {
        if (strong[k]) {
            previousStrongFace = faceOf[k];
            continue;
        }
        const int begin = starts[k];
        const int end = clusterEnd(k);
        if (previousStrongFace >= 0 && covers(faces, previousStrongFace, text, begin, end)) {
            faceOf[k] = previousStrongFace;
        } else if (nextStrongFace[k] >= 0 && covers(faces, nextStrongFace[k], text, begin, end)) {
            faceOf[k] = nextStrongFace[k];
        } else {
            faceOf[k] = firstCovering(faces, text, begin, end);
        }
    }

    bool vietnamese = false;
    if (item.script == HB_SCRIPT_LATIN) {
        for (int i = item.begin; i < item.end && !vietnamese; ++i)
            vietnamese = isVietnameseLetter(at(text, i));
    }
    // Chinese characters take Japanese forms in a text that also has kana.
    bool japanese = false;
    if (item.script == HB_SCRIPT_HAN) {
        for (std::size_t i = 0; i < text.size() && !japanese; ++i) {
            const hb_script_t s = scriptOf(static_cast<char32_t>(text[i]));
            japanese = s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA;
        }
    }
    for (std::size_t k = 0; k < m; ++k) {
        if (!out->empty() && out->back().face == faceOf[k] && out->back().end == starts[k] &&
            out->back().script == item.script) {
            out->back().end = clusterEnd(k);
        } else {
            out->push_back({starts[k], clusterEnd(k), faceOf[k], item.script, vietnamese, japanese});
        }
    }
}

// Shapes one sub-run with the whole paragraph as context and appends its
// clusters in logical order, each with its glyphs left to right.
void shapeSubRun(FaceSet& faces, const RunText& text, const SubRun& sub, std::uint8_t level, int pixelSize,
                 ShapedParagraph* out) {
    const bool rightToLeft = level % 2 == 1;
    hb_buffer_t* buffer = faces.scratchBuffer();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(sub.begin),
                        sub.end - sub.begin);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, sub.script);
    hb_buffer_set_language(buffer,
                           languageFor(sub.japanese ? HB_SCRIPT_HIRAGANA : sub.script, sub.vietnamese));
    hb_shape(faces.shapingFont(sub.face, pixelSize), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // HarfBuzz gives the glyphs left to right; right to left, the clusters come
    // last character first, so they are gathered and then put in logical order.
    struct Group {
        int begin;
        int end;
        unsigned firstGlyph;
        unsigned glyphEnd;
    };
    std::vector<Group> groups;
    int previousCluster = sub.end;  // right to left: where the cluster to the left began
    for (unsigned g = 0; g < count;) {
        const int cluster = static_cast<int>(infos[g].cluster);
        unsigned groupEnd = g;
        while (groupEnd < count && static_cast<int>(infos[groupEnd].cluster) == cluster) ++groupEnd;
        const int nextCluster = groupEnd < count ? static_cast<int>(infos[groupEnd].cluster) : sub.end;
        groups.push_back({cluster, rightToLeft ? previousCluster : nextCluster, g, groupEnd});
        previousCluster = cluster;
        g = groupEnd;
    }
    if (rightToLeft) std::reverse(groups.begin(), groups.end());
    for (const Group& group : groups) {
        ShapedCluster shaped{};
        shaped.begin = group.begin;
        shaped.end = group.end;
        shaped.level = level;
        shaped.firstGlyph = static_cast<int>(out->glyphs.size());
        shaped.glyphCount = static_cast<int>(group.glyphEnd - group.firstGlyph);
        for (unsigned k = group.firstGlyph; k < group.glyphEnd; ++k) {
            const ShapedGlyph glyph{sub.face, infos[k].codepoint,
                                    static_cast<float>(positions[k].x_advance) / 64.0f,
                                    static_cast<float>(positions[k].x_offset) / 64.0f,
                                    static_cast<float>(positions[k].y_offset) / 64.0f};
            shaped.advance += glyph.advance;
            out->glyphs.push_back(glyph);
        }
        out->clusters.push_back(shaped);
    }
}

}  // namespace

ShapedParagraph shapeParagraph(FaceSet& faces, std::u32string_view text, int pixelSize) {
    ShapedParagraph result;
    if (faces.count() == 0 || pixelSize <= 0) return result;
    const BidiParagraph bidi = resolveBidi(text);
    result.rightToLeft = bidi.rightToLeft;
    const RunText all(text.begin(), text.end());
    const int n = static_cast<int>(text.size());
    // Each stretch of one embedding level is itemised by script and face and
    // shaped in its own direction; the line layout orders the stretches visually.
    for (int begin = 0; begin < n;) {
        const std::uint8_t level = bidi.levels[static_cast<std::size_t>(begin)];
        int end = begin + 1;
        while (end < n && bidi.levels[static_cast<std::size_t>(end)] == level) ++end;
        std::vector<SubRun> subRuns;
        const std::u32string_view run =
            text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
        for (ScriptItem item : itemizeScripts(run)) {
            item.begin += begin;
            item.end += begin;
            splitByFace(faces, all, item, &subRuns);
        }
        for (const SubRun& sub : subRuns) shapeSubRun(faces, all, sub, level, pixelSize, &result);
        begin = end;
    }
#ifndef NDEBUG
    int expectedBegin = 0;
    for (const ShapedCluster& c : result.clusters) {
        assert(c.begin == expectedBegin && c.end > c.begin);
        expectedBegin = c.end;
    }
    assert(expectedBegin == n);
#endif
    return result;
}

}  // namespace engine::text
