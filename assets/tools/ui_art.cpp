// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_art.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw.h"
#include "synth.h"

namespace pack {

namespace {

Colour hex(const char* text) {
    return *parseColour(text);
}

const Colour kWhite{1, 1, 1, 1};

// A glossy round button face: drop shadow, white rim, gradient disc, soft highlight.
Image roundButton(Colour top, Colour bottom) {
    Image image(256, 256);
    const Sdf disc = circle(128, 124, 112);
    dropShadow(image, disc, Colour{0.05f, 0.08f, 0.2f, 0.45f}, 8, 0, 5);
    fill(image, disc, solid(kWhite));
    const Sdf face = circle(128, 124, 101);
    fill(image, face, linearGradient(0, 24, top, 0, 224, bottom));
    // Highlight: a pale ellipse-ish cap over the upper half.
    const Sdf cap = intersect(face, circle(128, 40, 118));
    fill(image, cap, linearGradient(0, 24, Colour{1, 1, 1, 0.35f}, 0, 120, Colour{1, 1, 1, 0.0f}));
    return image;
}

}  // namespace

bool drawText(Image& image, const std::filesystem::path& fontFile, const std::string& text, float cx,
              float cy, int pixels, Colour colour) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Face(library, fontFile.c_str(), 0, &face) == 0 &&
              FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
    if (ok) {
        // Lay the glyphs out on a scratch canvas, then centre the ink.
        Image scratch(pixels * static_cast<int>(text.size() + 1), pixels * 2);
        int penX = pixels / 4;
        const int baseline = pixels * 3 / 2;
        for (const char ch : text) {
            if (FT_Load_Char(face, static_cast<FT_ULong>(static_cast<unsigned char>(ch)), FT_LOAD_RENDER) !=
                0)
                continue;
            const FT_GlyphSlot g = face->glyph;
            for (unsigned int y = 0; y < g->bitmap.rows; ++y) {
                for (unsigned int x = 0; x < g->bitmap.width; ++x) {
                    const float a =
                        static_cast<float>(
                            g->bitmap.buffer[y * static_cast<unsigned int>(g->bitmap.pitch) + x]) /
                        255.0f * colour.a;
                    scratch.blend(penX + g->bitmap_left + static_cast<int>(x),
                                  baseline - g->bitmap_top + static_cast<int>(y),
                                  {colour.r * a, colour.g * a, colour.b * a, a});
                }
            }
            penX += static_cast<int>(g->advance.x >> 6);
        }
        const Rect ink = opaqueBounds(scratch);
        ok = ink.w > 0;
        if (ok)
            drawOver(image, crop(scratch, ink),
                     static_cast<int>(std::lround(cx - static_cast<float>(ink.w) / 2)),
                     static_cast<int>(std::lround(cy - static_cast<float>(ink.h) / 2)));
    }
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

Image makeBackground() {
    constexpr int kW = 2048, kH = 1024;
    Image sky(kW, kH);
    fill(
        sky, [](float, float) { return -1.0f; }, linearGradient(0, 0, hex("#050B24"), 0, kH, hex("#1A3A7A")));
    // Two faint glows of colour so the sky is not flat.
    fill(
        sky, [](float, float) { return -1.0f; },
        radialGradient(kW * 0.22f, kH * 0.3f, kH * 0.7f, Colour{0.35f, 0.3f, 0.8f, 0.18f},
                       Colour{0.35f, 0.3f, 0.8f, 0}));
    fill(
        sky, [](float, float) { return -1.0f; },
        radialGradient(kW * 0.8f, kH * 0.75f, kH * 0.6f, Colour{0.1f, 0.6f, 0.8f, 0.14f},
                       Colour{0.1f, 0.6f, 0.8f, 0}));
    Random rng(2024);
    for (int i = 0; i < 900; ++i) {
        const float x = static_cast<float>(rng.uniform(0, kW)), y = static_cast<float>(rng.uniform(0, kH));
        const float r = static_cast<float>(std::pow(rng.uniform(0.0, 1.0), 3.0) * 1.6 + 0.45);
        const float bright = static_cast<float>(rng.uniform(0.35, 1.0));
        const Colour c = mix(Colour{1, 1, 1, bright}, Colour{0.75f, 0.85f, 1, bright},
                             static_cast<float>(rng.uniform(0, 1)));
        const Rect box{static_cast<int>(x - r * 6), static_cast<int>(y - r * 6), static_cast<int>(r * 12) + 2,
                       static_cast<int>(r * 12) + 2};
        // A soft glow around each star, then its core.
        fill(sky, circle(x, y, r * 3.5f),
             radialGradient(x, y, r * 3.5f, Colour{c.r, c.g, c.b, c.a * 0.25f}, Colour{c.r, c.g, c.b, 0}),
             box);
        fill(sky, circle(x, y, r), solid(c), box);
    }
    // A few bigger twinkles with four rays.
    for (int i = 0; i < 14; ++i) {
        const float x = static_cast<float>(rng.uniform(40, kW - 40)),
                    y = static_cast<float>(rng.uniform(40, kH - 40));
        const float len = static_cast<float>(rng.uniform(9, 16));
        const Rect box{static_cast<int>(x - len) - 4, static_cast<int>(y - len) - 4,
                       static_cast<int>(len * 2) + 8, static_cast<int>(len * 2) + 8};
        const Colour ray{1, 1, 1, 0.7f};
        fill(sky, capsule(x - len, y, x + len, y, 0.9f), radialGradient(x, y, len, ray, Colour{1, 1, 1, 0}),
             box);
        fill(sky, capsule(x, y - len, x, y + len, 0.9f), radialGradient(x, y, len, ray, Colour{1, 1, 1, 0}),
             box);
        fill(sky, circle(x, y, 2.2f), solid(kWhite), box);
    }
    return sky;
}

// The picture buttons are drawn light with dark symbols: the app tints them with
// its content colour (blue over the open card and the boxes), which multiplies,
// so a light face becomes a clean blue disc and the symbol stays dark.
const Colour kFaceTop = hex("#FFFFFF");
const Colour kFaceBottom = hex("#B4B8CC");
const Colour kSymbol = hex("#14193A");

Image makeNameButton(const std::filesystem::path& letterFont) {
    Image image = roundButton(kFaceTop, kFaceBottom);
    // A dark speech bubble with a tail at its lower left, and light letters in it.
    const Sdf bubble = unite(roundedRect(58, 62, 198, 162, 34), polygon({{86, 150}, {120, 150}, {72, 196}}));
    fill(image, grown(bubble, 3), solid(Colour{0.05f, 0.08f, 0.2f, 0.25f}));
    fill(image, bubble, solid(kSymbol));
    const Colour ink = kWhite;
    if (!drawText(image, letterFont, "Aa", 128, 111, 74, ink)) {
        for (int i = 0; i < 3; ++i)
            fill(image, circle(92 + 36.0f * static_cast<float>(i), 112, 11), solid(ink));
    }
    return image;
}

Image makeVoiceButton() {
    Image image = roundButton(kFaceTop, kFaceBottom);
    // Loudspeaker: a box and a cone, then three sound waves.
    const Sdf speaker =
        unite(roundedRect(54, 98, 92, 150, 6), polygon({{86, 100}, {128, 66}, {128, 182}, {86, 148}}));
    fill(image, grown(speaker, 3), solid(Colour{0.05f, 0.08f, 0.2f, 0.25f}));
    fill(image, speaker, solid(kSymbol));
    for (int i = 0; i < 3; ++i) {
        const float r = 26.0f + 24.0f * static_cast<float>(i);
        // The right-hand part of a ring, with rounded ends.
        const Sdf ring = outline(circle(128, 124, r), 12);
        const Sdf arc =
            intersect(ring, polygon({{128, 124}, {260, 124 - 1.25f * 132}, {260, 124 + 1.25f * 132}}));
        const float a = 0.895f;  // the wedge's half angle, about 51 degrees
        const float ex = 128 + r * std::cos(a), ey = r * std::sin(a);
        const Sdf wave = unite(arc, unite(circle(ex, 124 - ey, 6), circle(ex, 124 + ey, 6)));
        fill(image, wave, solid(kSymbol));
    }
    return image;
}

Image makeExitButton() {
    Image image = roundButton(kFaceTop, kFaceBottom);
    const Sdf cross = unite(capsule(88, 84, 168, 164, 14), capsule(168, 84, 88, 164, 14));
    fill(image, grown(cross, 3), solid(Colour{0.05f, 0.08f, 0.2f, 0.25f}));
    fill(image, cross, solid(kSymbol));
    return image;
}

Image makeFindButton() {
    Image image = roundButton(kFaceTop, kFaceBottom);
    // A magnifying glass tilted to the lower right: a thick dark ring, light
    // glass with a shine, and a rounded handle.
    const float cx = 112, cy = 108, r = 50;
    const Sdf ring = outline(circle(cx, cy, r), 20);
    const Sdf handle = capsule(cx + 0.72f * (r + 8), cy + 0.72f * (r + 8), 188, 186, 17);
    const Sdf glass = circle(cx, cy, r - 9);
    fill(image, grown(unite(ring, handle), 3), solid(Colour{0.05f, 0.08f, 0.2f, 0.25f}));
    fill(image, glass, radialGradient(cx - 12, cy - 14, r, hex("#E8F6FF"), hex("#8CC8F0")));
    fill(image, capsule(cx - 24, cy - 6, cx - 8, cy - 26, 6), solid(Colour{1, 1, 1, 0.85f}));
    fill(image, ring, solid(kSymbol));
    fill(image, handle, solid(kSymbol));
    return image;
}

Image makeUnfoundSticker() {
    Image image(256, 256);
    const Sdf card = roundedRect(12, 12, 244, 244, 34);
    dropShadow(image, card, Colour{0.05f, 0.08f, 0.2f, 0.3f}, 6, 0, 3);
    fill(image, card, linearGradient(0, 12, hex("#E4E6EC"), 0, 244, hex("#CDD0D8")));
    fill(image, outline(grown(card, -5), 6), solid(hex("#B8BCC6")));
    // A paw print: an animal is waiting here, not which one.
    const Colour paw = hex("#A4A9B5");
    const Sdf pad = unite(circle(128, 160, 40), roundedRect(92, 150, 164, 196, 26));
    Sdf toes = circle(80, 112, 17);
    toes = unite(toes, circle(108, 84, 18));
    toes = unite(toes, circle(148, 84, 18));
    toes = unite(toes, circle(176, 112, 17));
    fill(image, unite(pad, toes), solid(paw));
    return image;
}

Image makeCreditsBox() {
    // The boxes stretch this picture over the whole screen and put their text
    // 5 px from its left edge, so the face reaches the picture's edges and the
    // border stays thin; small corners keep their roundness when stretched.
    Image image(512, 512);
    const Sdf box = roundedRect(0, 0, 512, 512, 14);
    fill(image, box, linearGradient(0, 0, hex("#FFFDF6"), 0, 512, hex("#EEF5FF")));
    fill(image, outline(grown(box, -2), 2), solid(hex("#A9CBF2")));
    return image;
}

Image makeNameBox() {
    Image image(512, 160);
    const Sdf box = roundedRect(8, 8, 504, 152, 40);
    dropShadow(image, box, Colour{0.05f, 0.08f, 0.2f, 0.35f}, 6, 0, 3);
    fill(image, box, linearGradient(0, 8, hex("#FFFFFF"), 0, 152, hex("#EAF2FF")));
    fill(image, outline(grown(box, -4), 4), solid(hex("#7FB2EE")));
    return image;
}

Image makeSparkle() {
    // White, so that each effect tints it its own colour: a soft glow, four long
    // tapering rays and four short diagonal ones around a bright core. A grey rim
    // becomes a deeper shade of the tint, so the star also shows on bright land.
    constexpr float c = 64;
    constexpr float quarter = std::numbers::pi_v<float> / 4;
    Image image(128, 128);
    fill(image, circle(c, c, 60), radialGradient(c, c, 60, Colour{1, 1, 1, 0.4f}, Colour{1, 1, 1, 0}));
    const auto rays = [&](float length, float waist, float turn) {
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < 8; ++i) {
            const float angle = turn + static_cast<float>(i) * quarter;
            const float r = i % 2 == 0 ? length : waist;
            points.emplace_back(c + r * std::cos(angle), c + r * std::sin(angle));
        }
        return polygon(points);
    };
    const Sdf star = unite(rays(62, 10, 0), rays(36, 9, quarter));
    fill(image, grown(star, 3), solid(Colour{0.5f, 0.5f, 0.5f, 0.9f}));
    fill(image, star, radialGradient(c, c, 62, kWhite, Colour{0.9f, 0.9f, 0.9f, 1}));
    fill(image, circle(c, c, 10), solid(kWhite));
    return image;
}

Image makeUiPicture(const std::string& kind, const std::filesystem::path& letterFont) {
    if (kind == "starry-sky") return makeBackground();
    if (kind == "speech-bubble") return makeNameButton(letterFont);
    if (kind == "loudspeaker") return makeVoiceButton();
    if (kind == "close-button") return makeExitButton();
    if (kind == "soft-panel") return makeCreditsBox();
    if (kind == "rounded-box") return makeNameBox();
    if (kind == "sparkle") return makeSparkle();
    if (kind == "magnifier") return makeFindButton();
    if (kind == "sticker-shape") return makeUnfoundSticker();
    return {};
}

}  // namespace pack
