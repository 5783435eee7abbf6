// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact_sheet.h"

#include <algorithm>

#include "card.h"
#include "ui_art.h"

namespace pack {

namespace {

// Lays out one tall image in two bands that share a width: labelled cards in a grid on top, and
// the same cards shrunk in a denser grid below. All sizes are worked out from the card count
// before the image is made, and one loop then places each card in both bands.
constexpr int kColumns = 10;
constexpr int kLabelHeight = 34;
constexpr int kLabelPixels = 20;
// About the size of a card on the globe at the app's starting view.
constexpr int kGlobeCardSize = 60;
constexpr int kGlobeCell = 68;
constexpr int kGap = 24;

const Colour kPaper{0.95f, 0.95f, 0.97f, 1};
const Colour kInk{0.12f, 0.14f, 0.22f, 1};
const Colour kSky{0.04f, 0.07f, 0.2f, 1};

void fillRect(Image& image, const Rect& r, const Colour& c) {
    // Overwrites pixels instead of blending, and does not clip, so the rectangle must lie within
    // the image.
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) image.at(x, y) = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
}

}  // namespace

Image makeContactSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                       const std::filesystem::path& font) {
    // The shorter list decides, so both can be indexed by the same i.
    const int count = static_cast<int>(std::min(animals.size(), cards.size()));
    // Rounds up to whole rows: 23 cards need 3 rows above, and 1 below, where 3200 / 68 gives 47
    // columns.
    const int rows = (count + kColumns - 1) / kColumns;
    const int width = kColumns * kCardSize;
    const int globeColumns = width / kGlobeCell;
    const int globeRows = (count + globeColumns - 1) / globeColumns;
    const int cardsHeight = rows * (kCardSize + kLabelHeight);
    const int height = cardsHeight + kGap + globeRows * kGlobeCell;
    Image sheet(width, height);
    fillRect(sheet, {0, 0, width, cardsHeight + kGap}, kPaper);
    fillRect(sheet, {0, cardsHeight + kGap, width, height - cardsHeight - kGap}, kSky);
    for (int i = 0; i < count; ++i) {
        const int x = (i % kColumns) * kCardSize, y = (i / kColumns) * (kCardSize + kLabelHeight);
        drawOver(sheet, cards[static_cast<size_t>(i)], x, y);
        const std::string label =
            std::to_string(animals[static_cast<size_t>(i)].index) + " " + animals[static_cast<size_t>(i)].key;
        drawText(sheet, font, label, static_cast<float>(x + kCardSize / 2),
                 static_cast<float>(y + kCardSize + kLabelHeight / 2 - 4), kLabelPixels, kInk);
        const Image small = resize(cards[static_cast<size_t>(i)], kGlobeCardSize, kGlobeCardSize);
        // Centres the 60 pixel card in its 68 pixel cell, 4 pixels from each side.
        const int margin = (kGlobeCell - kGlobeCardSize) / 2;
        drawOver(sheet, small, (i % globeColumns) * kGlobeCell + margin,
                 cardsHeight + kGap + (i / globeColumns) * kGlobeCell + margin);
    }
    return sheet;
}

}  // namespace pack
