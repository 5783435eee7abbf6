// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer's ES 3.0 shader sources. Every fragment shader writes
// premultiplied colour; the renderer blends with (ONE, ONE_MINUS_SRC_ALPHA), so
// an alpha of 0 adds light (the glow of the globe, the cores of sparks).

namespace engine::gl::shaders {

// The globe: a textured sphere lit softly from the upper left front of the
// view, with a sheen on the oceans and a bright rim toward its edge.
extern const char* const kGlobeVertex;
extern const char* const kGlobeFragment;

// The atmosphere's glow just outside the globe's silhouette: a view-facing ring.
extern const char* const kHaloVertex;
extern const char* const kHaloFragment;

// A backdrop: an unlit picture on the far plane.
extern const char* const kBackdropVertex;
extern const char* const kBackdropFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// One textured quad (a card drawn alone from its own picture).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// Many cards in one instanced draw, their pictures in a texture array.
extern const char* const kCardBatchVertex;
extern const char* const kCardBatchFragment;

// Camera-facing sparks: soft dots or a sprite.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

// The GUI in window pixels: pictures, glyphs from the atlas, and the rounded
// skin, each its own program (a software rasteriser runs every branch of a shader).
extern const char* const kGuiVertex;
extern const char* const kGuiPictureFragment;
extern const char* const kGuiGlyphFragment;
extern const char* const kGuiSkinFragment;

}  // namespace engine::gl::shaders
