// SPDX-License-Identifier: GPL-3.0-or-later
#include "card.h"

#include <algorithm>
#include <cmath>

#include "draw.h"
#include "synth.h"

namespace pack {

namespace {

// Turns a source picture into a finished card in two independent stages. applyTouch runs the
// optional recolouring, spotting and mirroring, each step taking the previous result and returning
// a new image. makeCard then paints shadow, border, face and picture from back to front, so the
// order of its calls is the layering. Pixels are premultiplied here: the colour channels already
// carry the alpha, so code that needs the true lightness divides by alpha, and code that stores a
// colour multiplies by it again.
float luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

// True when the picture is opaque all around (x, y) out to `radius` pixels.
bool wellInside(const Image& image, int x, int y, int radius) {
    // Probes a square grid, not a disc, with a step of a third of the radius but at least 1.
    // Radius 9 gives step 3 and 49 probes; radius 0 probes just the centre. A probe beyond the
    // picture's edge counts as not opaque.
    for (int dy = -radius; dy <= radius; dy += std::max(1, radius / 3)) {
        for (int dx = -radius; dx <= radius; dx += std::max(1, radius / 3)) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return false;
            if (image.at(px, py).a < 0.9f) return false;
        }
    }
    return true;
}

}  // namespace

Image tinted(const Image& picture, const Colour& tint) {
    // The picture's mean lightness becomes the tint; lighter and darker parts keep their distance from it.
    double sum = 0, weight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel& p = picture.at(x, y);
            // Clear pixels have no colour of their own, and skipping them avoids dividing by a
            // zero alpha.
            if (p.a <= 0) continue;
            // Weighting by alpha makes soft edge pixels count for less in the mean.
            sum += luminance(p.r / p.a, p.g / p.a, p.b / p.a) * p.a;
            weight += p.a;
        }
    }
    // A wholly clear picture has no weight, so the middle value stands in for 0 / 0.
    const float mean = weight > 0 ? static_cast<float>(sum / weight) : 0.5f;
    Image out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel& p = picture.at(x, y);
            if (p.a <= 0) continue;
            // Shifts the lightness so that the mean lands on 0.5. With mean 0.6, a pixel at 0.6
            // gets the pure tint, one at 0.8 becomes 0.7 and goes 0.4 of the way to white, and one
            // at 0.35 becomes 0.25, halfway between black and the tint.
            const float l =
                std::clamp(0.5f + (luminance(p.r / p.a, p.g / p.a, p.b / p.a) - mean), 0.0f, 1.0f);
            // Dark parts go toward black, light parts toward white, the middle is the tint.
            const Colour c = l < 0.5f ? mix(Colour{0, 0, 0, 1}, tint, l * 2.0f)
                                      : mix(tint, Colour{1, 1, 1, 1}, (l - 0.5f) * 2.0f);
            out.at(x, y) = {c.r * p.a, c.g * p.a, c.b * p.a, p.a};
        }
    }
    return out;
}

Image spotted(const Image& picture, const Colour& spots, uint64_t seed) {
    Image out = picture;
    const Rect body = opaqueBounds(picture, 0.5f);
    // With no sufficiently opaque pixel there is nothing to spot, and the cell size below would be
    // 0, so the loops would not advance.
    if (body.w == 0) return out;
    // The longer side is split into 14 cells with at most one spot each: a body 280 pixels long
    // has cells of 20 and a base radius of 5.2.
    const float cell = static_cast<float>(std::max(body.w, body.h)) / 14.0f;
    const float radius = cell * 0.26f;
    Random rng(seed);
    Image dots(picture.width(), picture.height());
    for (float cy = static_cast<float>(body.y); cy < static_cast<float>(body.y + body.h); cy += cell) {
        for (float cx = static_cast<float>(body.x); cx < static_cast<float>(body.x + body.w); cx += cell) {
            // All three random values are drawn before any test, so a rejected spot does not shift
            // the sequence for later cells.
            const float x = cx + static_cast<float>(rng.uniform(0.2, 0.8)) * cell;
            const float y = cy + static_cast<float>(rng.uniform(0.2, 0.8)) * cell;
            const float r = radius * static_cast<float>(rng.uniform(0.75, 1.2));
            // The extra 30% keeps spots off the outline. A pass also proves that the centre lies
            // in the picture, which the pixel read below relies on.
            if (!wellInside(picture, static_cast<int>(x), static_cast<int>(y), static_cast<int>(r * 1.3f)))
                continue;
            // Skip the darkest spots of the picture (eyes, outlines).
            const Pixel& under = picture.at(static_cast<int>(x), static_cast<int>(y));
            // Both sides carry the alpha, so this compares the true lightness with 0.2 without a
            // division.
            if (luminance(under.r, under.g, under.b) < 0.2f * under.a) continue;
            // The box leaves room for the soft edge: x = 100 and r = 5 cover columns 93 to 107,
            // while the circle spans 95 to 105.
            fill(dots, circle(x, y, r), solid(spots),
                 Rect{static_cast<int>(x - r) - 2, static_cast<int>(y - r) - 2, static_cast<int>(2 * r) + 5,
                      static_cast<int>(2 * r) + 5});
        }
    }
    // Spots only where the picture itself is opaque.
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            Pixel d = dots.at(x, y);
            const float k = picture.at(x, y).a;
            // All four channels are scaled together to keep the pixel premultiplied; a solid spot
            // over alpha 0.5 is blended at half strength.
            out.blend(x, y, {d.r * k, d.g * k, d.b * k, d.a * k});
        }
    }
    return out;
}

Image applyTouch(const Image& picture, const Touch& touch, uint64_t seed) {
    Image out = picture;
    // Tinting first keeps the spots in their own colour, and mirroring last flips them with the
    // picture. The colour strings must parse, as the results are dereferenced directly.
    if (touch.tint) out = tinted(out, *parseColour(*touch.tint));
    if (touch.spots) out = spotted(out, *parseColour(*touch.spots), seed);
    if (touch.mirror) out = mirrored(out);
    return out;
}

Colour habitatColour(Habitat habitat) {
    switch (habitat) {
        case Habitat::Desert:
            return *parseColour("#E8863A");
        case Habitat::Sea:
            return *parseColour("#2E86DE");
        case Habitat::Polar:
            return *parseColour("#6CC4EE");
        case Habitat::Farm:
            return *parseColour("#8BC34A");
        case Habitat::Forest:
            return *parseColour("#2E7D32");
        case Habitat::Jungle:
            return *parseColour("#00A88F");
        case Habitat::Savanna:
            return *parseColour("#F2B41B");
    }
    // Reached only by a value outside the cases above.
    return Colour{};
}

Image makeCard(const Image& picture, Habitat habitat) {
    constexpr float kSize = kCardSize;
    constexpr float kMargin = 8, kBorder = 15, kRadius = 46, kPadding = 12;
    Image card(kCardSize, kCardSize);
    const Colour frame = habitatColour(habitat);
    const Colour white{1, 1, 1, 1};
    const Sdf body = roundedRect(kMargin, kMargin, kSize - kMargin, kSize - kMargin, kRadius);
    // Drawn before the body, which then covers all of the shadow but its outer fringe.
    dropShadow(card, body, Colour{0.05f, 0.08f, 0.15f, 0.45f}, 6, 0, 3);
    // The border: the habitat colour, lighter at the top as if lit from above.
    fill(card, body,
         linearGradient(0, kMargin, mix(frame, white, 0.3f), 0, kSize - kMargin,
                        mix(frame, Colour{0, 0, 0, 1}, 0.12f)));
    // The face starts 23 pixels in, and its corner radius drops from 46 to 37 so that its corners
    // follow the border's.
    const float inset = kMargin + kBorder;
    const Sdf inner = roundedRect(inset, inset, kSize - inset, kSize - inset, kRadius - kBorder * 0.6f);
    fill(card, inner,
         radialGradient(kSize * 0.5f, kSize * 0.42f, kSize * 0.6f, white, mix(white, frame, 0.26f)));
    // A thin white line between border and face keeps dark frames friendly.
    fill(card, outline(inner, 2.0f), solid(Colour{1, 1, 1, 0.85f}));

    const Rect bounds = opaqueBounds(picture);
    // A picture with nothing to show leaves a blank card.
    if (bounds.w == 0) return card;
    const Image cropped = crop(picture, bounds);
    // The picture's box is 320 - 2 * (23 + 12) = 250 pixels. A 500x300 crop scales by 0.5 to
    // 250x150 and lands at (35, 85).
    const float box = kSize - 2 * (inset + kPadding);
    const float scale = box / static_cast<float>(std::max(cropped.width(), cropped.height()));
    // A very thin crop could round to 0, so each side keeps at least one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(cropped.width()) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(cropped.height()) * scale)));
    const Image sized = resize(cropped, w, h);
    const int x = (kCardSize - w) / 2, y = (kCardSize - h) / 2;
    // A soft dark rim and a faint shadow lift the animal off the card, even a white one.
    const Image rim = blur(silhouette(sized, Colour{0.1f, 0.12f, 0.22f, 0.8f}), 2);
    // Shadow, rim, picture, in that order: each layer leaves only the spill of the one below in
    // sight.
    drawOver(card, blur(silhouette(sized, Colour{0.1f, 0.1f, 0.2f, 0.25f}), 4), x + 2, y + 4);
    drawOver(card, rim, x, y);
    drawOver(card, sized, x, y);
    return card;
}

}  // namespace pack
