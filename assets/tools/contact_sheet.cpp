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

void drawLabel(Image& sheet, const std::filesystem::path& font, const AnimalRow& animal, int x, int y) {
    drawText(sheet, font, std::to_string(animal.index) + " " + animal.key,
             static_cast<float>(x + kCardSize / 2), static_cast<float>(y + kCardSize + kLabelHeight / 2 - 4),
             kLabelPixels, kInk);
}

}  // namespace

Image makeContactSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                       const std::filesystem::path& font) {
    const int count = static_cast<int>(std::min(animals.size(), cards.size()));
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
        drawLabel(sheet, font, animals[static_cast<size_t>(i)], x, y);
        const Image small = resize(cards[static_cast<size_t>(i)], kGlobeCardSize, kGlobeCardSize);
        const int margin = (kGlobeCell - kGlobeCardSize) / 2;
        drawOver(sheet, small, (i % globeColumns) * kGlobeCell + margin,
                 cardsHeight + kGap + (i / globeColumns) * kGlobeCell + margin);
    }
    return sheet;
}

const std::vector<LookAlikeGroup>& lookAlikeGroups() {
    static const std::vector<LookAlikeGroup> groups = {
        {"big cats", {"Leopard", "Jaguar", "Cheetah", "Cougar", "Lion", "Tiger"}},
        {"birds of prey", {"Eagle", "Condor", "Vulture", "Hawk", "Crow"}},
        {"horses", {"Donkey", "Wild ass", "Horse", "Zebra"}},
        {"horned and antlered", {"Deer", "Antelope", "Oryx", "Goat", "Gnu"}},
        {"cattle", {"Cow", "Gnu", "Lama", "Camel"}},
        {"monkeys and apes", {"Monkey", "Baboon", "Chimpanzee", "Gorilla"}},
        {"dogs", {"Dog", "Wolf", "Coyote", "Fox", "Hyena"}},
        {"bears", {"Bear", "Polar bear", "Panda"}},
        {"heavy and grey", {"Asian elephant", "African elephant", "Rhino", "Hippo", "Tapir"}},
        {"small and furry", {"Hyrax", "Mongoose", "Mouse", "Squirrel", "Beaver", "Badger"}},
        {"frogs and snakes", {"Frog", "Tree frog", "King snake", "Anaconda"}},
        {"farm and garden birds", {"Chicken", "Rooster", "Turkey", "Cardinal", "Sunbird"}},
    };
    return groups;
}

Image makeLookAlikeSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                         const std::filesystem::path& font) {
    const size_t count = std::min(animals.size(), cards.size());
    std::vector<std::vector<size_t>> rows;
    size_t widest = 1;
    for (const LookAlikeGroup& group : lookAlikeGroups()) {
        std::vector<size_t> row;
        for (const std::string& key : group.keys) {
            for (size_t i = 0; i < count; ++i) {
                if (animals[i].key == key) row.push_back(i);
            }
        }
        if (row.empty()) continue;
        widest = std::max(widest, row.size());
        rows.push_back(std::move(row));
    }
    const int cardsWidth = static_cast<int>(widest) * kCardSize;
    const int globeWidth = kGap + static_cast<int>(widest) * kGlobeCell + kGap;
    const int rowHeight = kCardSize + kLabelHeight;
    const int height = std::max(1, static_cast<int>(rows.size()) * rowHeight);
    Image sheet(cardsWidth + globeWidth, height);
    fillRect(sheet, {0, 0, cardsWidth, height}, kPaper);
    fillRect(sheet, {cardsWidth, 0, globeWidth, height}, kSky);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = static_cast<int>(r) * rowHeight;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const size_t i = rows[r][c];
            const int x = static_cast<int>(c) * kCardSize;
            drawOver(sheet, cards[i], x, y);
            drawLabel(sheet, font, animals[i], x, y);
            const int margin = (kGlobeCell - kGlobeCardSize) / 2;
            drawOver(sheet, resize(cards[i], kGlobeCardSize, kGlobeCardSize),
                     cardsWidth + kGap + static_cast<int>(c) * kGlobeCell + margin,
                     y + rowHeight / 2 - kGlobeCell / 2);
        }
    }
    return sheet;
}

}  // namespace pack
