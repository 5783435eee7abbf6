// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/line_breaker.h"

#include <vector>

#include "engine/text/thai_breaks.h"
#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

// Rounding slack, so a line measured exactly at the width still fits.
constexpr float kFitSlack = 0.01f;

bool isSpaceCluster(const ShapedCluster& cluster, std::u32string_view text) {
    for (int i = cluster.begin; i < cluster.end; ++i) {
        if (!isBreakingSpace(text[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

// Between two clusters that are not spaces: where a Thai word starts, and
// around Chinese/Japanese characters.
bool mayBreakBetween(const ShapedCluster& left, const ShapedCluster& right, std::u32string_view text,
                     const std::vector<bool>& thaiStarts) {
    if (thaiStarts[static_cast<std::size_t>(right.begin)]) return true;
    const char32_t before = text[static_cast<std::size_t>(left.end - 1)];
    const char32_t after = text[static_cast<std::size_t>(right.begin)];
    if (!isIdeographic(before) && !isIdeographic(after)) return false;
    return !forbidsBreakAfter(before) && !forbidsBreakBefore(after);
}

}  // namespace

std::vector<LineRange> breakLines(const ShapedParagraph& shaped, std::u32string_view text, float maxWidth,
                                  bool* wordBroken) {
    const auto& clusters = shaped.clusters;
    const int n = static_cast<int>(clusters.size());
    if (maxWidth <= 0 || n == 0) return {{0, n}};

    const auto cluster = [&](int k) -> const ShapedCluster& { return clusters[static_cast<std::size_t>(k)]; };
    const auto adv = [&](int k) { return cluster(k).advance; };
    std::vector<bool> spaceFlags(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) spaceFlags[static_cast<std::size_t>(k)] = isSpaceCluster(cluster(k), text);
    const auto space = [&](int k) { return spaceFlags[static_cast<std::size_t>(k)]; };
    const std::vector<bool> thaiStarts = thaiWordStarts(text);

    std::vector<LineRange> lines;
    int lineStart = 0;
    int lineEnd = 0;         // end of the line's content so far (its spaces at a break excluded)
    float lineWidth = 0;     // width of [lineStart, lineEnd)
    float pendingSpace = 0;  // spaces after lineEnd, counted only if another word follows

    int segment = 0;
    while (segment < n) {
        // A segment is a word and the spaces after it, up to the next break opportunity.
        int wordEnd = segment;
        while (wordEnd < n && !space(wordEnd)) {
            ++wordEnd;
            if (wordEnd < n && !space(wordEnd) &&
                mayBreakBetween(cluster(wordEnd - 1), cluster(wordEnd), text, thaiStarts)) {
                break;
            }
        }
        int segmentEnd = wordEnd;
        float spaceWidth = 0;
        if (wordEnd == n || space(wordEnd)) {
            while (segmentEnd < n && space(segmentEnd)) spaceWidth += adv(segmentEnd++);
        }
        float wordWidth = 0;
        for (int k = segment; k < wordEnd; ++k) wordWidth += adv(k);

        const bool lineHasContent = lineEnd > lineStart;
        if (lineHasContent && lineWidth + pendingSpace + wordWidth > maxWidth + kFitSlack) {
            lines.push_back({lineStart, lineEnd});
            lineStart = lineEnd = segment;
            lineWidth = pendingSpace = 0;
        }
        if (lineEnd == lineStart && lineWidth + pendingSpace + wordWidth > maxWidth + kFitSlack) {
            // The word alone is too wide: fill lines cluster by cluster, at least one per line.
            float width = lineWidth + pendingSpace;
            for (int k = segment; k < wordEnd; ++k) {
                if (k > lineStart && width + adv(k) > maxWidth + kFitSlack) {
                    if (wordBroken != nullptr && k > segment) *wordBroken = true;
                    lines.push_back({lineStart, k});
                    lineStart = k;
                    width = 0;
                }
                width += adv(k);
            }
            lineWidth = width;
        } else {
            lineWidth += pendingSpace + wordWidth;
        }
        lineEnd = wordEnd;
        pendingSpace = spaceWidth;
        segment = segmentEnd;
    }
    lines.push_back({lineStart, lineEnd});
    return lines;
}

}  // namespace engine::text
