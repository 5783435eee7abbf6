// SPDX-License-Identifier: GPL-3.0-or-later
// No two cards share one picture: the silhouette of every animal's picture, as
// the card shows it, differs from every other one (and from its mirror image)
// by a perceptual hash, so that a recoloured or mirrored copy of another
// animal's picture cannot stand in for an animal of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>
#include <vector>

#include "card.h"
#include "emoji.h"
#include "icon_sets.h"
#include "manifest.h"
#include "picture_source.h"

namespace {

namespace fs = std::filesystem;

using Hash = std::bitset<256>;

// At least this many of the 256 bits differ between the silhouettes of two
// different animals. A recoloured or mirrored copy differs by none; the old
// copies that only had a ruff, horns, a muzzle or spots added differed by 1 to
// 30 (the antelope drawn over the deer: 30); the closest two animals drawn
// each its own differ by 41 (the wolf and the coyote).
constexpr size_t kMinDistance = 36;

// The difference hash of the silhouette: the alpha mask, cropped to its ink,
// centred on a square (so that a long animal stays long), scaled to 17 x 16;
// each bit says whether a pixel is more opaque than its left neighbour.
Hash silhouetteHash(const pack::Image& picture) {
    const pack::Rect ink = pack::opaqueBounds(picture, 0.5f);
    const pack::Image body = pack::crop(picture, ink);
    const int side = std::max(ink.w, ink.h);
    pack::Image square(side, side);
    pack::drawOver(square, body, (side - ink.w) / 2, (side - ink.h) / 2);
    const pack::Image small = pack::resize(square, 17, 16);
    Hash hash;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            hash[static_cast<size_t>(y * 16 + x)] = small.at(x + 1, y).a > small.at(x, y).a;
    }
    return hash;
}

// The hashes of a picture and of its mirror image.
struct Silhouette {
    Hash plain, mirror;
};

Silhouette silhouetteOf(const pack::Image& picture) {
    return {silhouetteHash(picture), silhouetteHash(pack::mirrored(picture))};
}

// How far apart two silhouettes are, the one either way round.
size_t distance(const Silhouette& a, const Silhouette& b) {
    return std::min((a.plain ^ b.plain).count(), (a.plain ^ b.mirror).count());
}

struct Sources {
    std::vector<pack::AnimalRow> animals;
    pack::EmojiFont emoji{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
    pack::IconSets icons;
    pack::PictureSources sources;

    explicit Sources(const fs::path& manifest, const fs::path& artDir)
        : animals(read(manifest)), icons(GLOBE_ICON_SETS_DIR, sets(animals)), sources{emoji, icons, artDir} {}

    static std::vector<pack::AnimalRow> read(const fs::path& manifest) {
        std::vector<std::string> errors;
        auto rows = pack::readAnimals(manifest, errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return rows;
    }
    static std::vector<std::string> sets(const std::vector<pack::AnimalRow>& animals) {
        std::vector<std::string> out;
        for (const auto& a : animals) {
            if (const auto icon = pack::parseIconName(a.picture)) out.push_back(icon->set);
        }
        return out;
    }
    // The picture as the card shows it: touched up as the row asks.
    pack::Image picture(const pack::AnimalRow& a) const {
        std::string error;
        const pack::Image source = pack::loadPicture(a.picture, sources, &error);
        EXPECT_FALSE(source.empty()) << a.index << " " << a.key << ": " << error;
        if (source.empty()) return source;
        return pack::applyTouch(source, a.touch, static_cast<uint64_t>(a.index) + 1);
    }
};

TEST(PictureHash, EveryCardsSilhouetteIsItsOwn) {
    const Sources s(fs::path(GLOBE_ASSETS_DIR) / "animals.tsv", GLOBE_ART_DIR);
    std::vector<Silhouette> hashes;
    for (const auto& a : s.animals) hashes.push_back(silhouetteOf(s.picture(a)));
    for (size_t i = 0; i < hashes.size(); ++i) {
        for (size_t j = i + 1; j < hashes.size(); ++j) {
            EXPECT_GE(distance(hashes[i], hashes[j]), kMinDistance)
                << s.animals[i].index << " " << s.animals[i].key << " (" << s.animals[i].picture << ") and "
                << s.animals[j].index << " " << s.animals[j].key << " (" << s.animals[j].picture
                << ") have nearly the same silhouette";
        }
    }
}

TEST(PictureHash, TellsACopyFromAnotherAnimal) {
    const Sources s(fs::path(GLOBE_ASSETS_DIR) / "animals.tsv", GLOBE_ART_DIR);
    auto load = [&](const std::string& picture) {
        std::string error;
        const pack::Image image = pack::loadPicture(picture, s.sources, &error);
        EXPECT_FALSE(image.empty()) << picture << ": " << error;
        return image;
    };
    const pack::Image leopard = load("iconify:fluent-emoji-flat/leopard");
    const pack::Image elephant = load("iconify:fluent-emoji-flat/elephant");
    const Silhouette original = silhouetteOf(leopard);
    // A recoloured or spotted copy, and a mirrored one, are the same picture.
    pack::Touch recoloured;
    recoloured.tint = "#c8905a";
    EXPECT_LT(distance(original, silhouetteOf(pack::applyTouch(leopard, recoloured, 1))), kMinDistance);
    pack::Touch spots;
    spots.spots = "#1c1c1c";
    EXPECT_LT(distance(original, silhouetteOf(pack::applyTouch(leopard, spots, 1))), kMinDistance);
    EXPECT_LT(distance(silhouetteOf(elephant), silhouetteOf(pack::mirrored(elephant))), kMinDistance);
    // Two emoji of different animals in the same pose are not.
    EXPECT_GE(distance(original, silhouetteOf(load("iconify:fluent-emoji-flat/dog"))), kMinDistance);
    EXPECT_GE(distance(silhouetteOf(elephant), silhouetteOf(load("iconify:fluent-emoji-flat/rhinoceros"))),
              kMinDistance);
}

}  // namespace
