// SPDX-License-Identifier: GPL-3.0-or-later
// The animal cards: the source picture, touched up as the manifest asks,
// centred large on a rounded white card whose border colour tells the habitat.
#pragma once

#include <cstdint>

#include "image.h"
#include "manifest.h"

namespace pack {

inline constexpr int kCardSize = 320;

// Recolours the picture to `tint` keeping its light and shade.
Image tinted(const Image& picture, const Colour& tint);
// Sprinkles round spots over the opaque body of the picture (not its outline);
// `seed` picks where.
Image spotted(const Image& picture, const Colour& spots, uint64_t seed);
// Applies tint, then spots, then mirror.
Image applyTouch(const Image& picture, const Touch& touch, uint64_t seed);

Colour habitatColour(Habitat habitat);
// The card: kCardSize square, transparent outside its rounded body.
Image makeCard(const Image& picture, Habitat habitat);

}  // namespace pack
