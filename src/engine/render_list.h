// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main camera sees of the scene in one frame, decided once for every
// backend: the backdrops, the globes, the cards far to near and the sparks of
// particle effects, each with its transform, picture and fade, and the cards
// left out with the reason. The GL backend draws this list; the headless one
// keeps it, so traces and tests see what a frame draws without a GPU.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/camera.h"
#include "engine/gui/draw_list.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

class Object;
class Scene;

// Why a thing the scene holds is not drawn this frame.
enum class LeftOut : std::uint8_t {
    None,         // drawn
    BehindGlobe,  // a card whose four corners all lie behind an opaque globe
    OffWindow,    // wholly outside the window
    UnderCover,   // wholly under opaque GUI drawn over the scene
    Clear,        // a card faded so far that no pixel of it is drawn
};

// A card whose fade (its tint's alpha) is below this draws no pixel: the
// renderers drop every pixel whose alpha, the picture's times the fade,
// falls below it.
constexpr float kLeastVisibleFade = 0.02f;

// "behind-globe", "off-window", "under-cover", "clear" ("" for None), as traces write them.
const char* leftOutName(LeftOut why);

struct RenderItem {
    enum class Kind : std::uint8_t { Backdrop, Globe, Card };
    Kind kind = Kind::Card;
    LeftOut leftOut = LeftOut::None;
    bool lit = true;
    // The scene's object and its place in the scene's creation order. It lives
    // at least until the next frame's end-of-frame sweep: an object marked for
    // removal is not in the list, so the sweep of its own frame keeps it.
    const Object* object = nullptr;
    int sceneIndex = 0;
    const TexturePtr* picture = nullptr;  // its visual's picture (which may be null)
    Mat4 model{1.0f};                     // local to world; a globe's includes its radius
    Color tint = kWhite;                  // straight alpha: the alpha is its fade
    float depth = 0;                      // of its centre along the camera's view
    float radius = 0;                     // a globe's, in the world
    float pixelHeight = 0;                // a card's height on the window, in pixels
};

// An opaque globe, as the tests of what it hides see it.
struct OpaqueSphere {
    Vec3 viewCentre;   // in view space
    Vec3 worldCentre;  // in the world
    float radius;
};

// One live particle, faded and shrunk by its age; laid out as a renderer's
// instance data (eight floats, no padding).
struct RenderSpark {
    float x, y, z, size;
    float r, g, b, a;
};

// Consecutive sparks drawn with one sprite.
struct SparkRun {
    const TexturePtr* sprite = nullptr;  // null, or pointing to null: soft round dots
    int first = 0;
    int count = 0;
};

struct RenderList {
    bool hasCamera = false;  // without a main camera nothing is drawn
    Vec2 screen{0, 0};
    Mat4 view{1.0f}, projection{1.0f};
    Color clear{0, 0, 0, 1};
    std::vector<RenderItem> backdrops;  // behind everything, in scene order
    // Every globe in scene order: each has its glow and hides the cards behind
    // it; the sphere itself is drawn unless `leftOut` says why not.
    std::vector<RenderItem> globes;
    std::vector<RenderItem> cards;    // the cards drawn, far to near
    std::vector<RenderItem> leftOut;  // the cards not drawn, in scene order
    std::vector<RenderSpark> sparks;  // on top of everything, in scene order
    std::vector<SparkRun> sparkRuns;
    std::vector<OpaqueSphere> opaqueGlobes;
    Vec3 eye{0, 0, 0};  // the camera's place in the world
    ScreenProjector toScreen;

    // Where a card's centre lies as a tap would find it: the screen pixel (y
    // up) and its depth, when its face is toward the camera, it is on the
    // window and no opaque globe stands between it and the eye, whether or
    // not the card is drawn; nothing otherwise. Worked out when asked, from
    // the card's object as it stands (between frames, as the frame left it).
    std::optional<Vec3> seenCentre(const RenderItem& card) const;

    // The item of a backdrop, globe or card object (drawn or left out); null for another.
    const RenderItem* find(const Object& object) const;
};

// Fills `list` (reusing its storage) with what the scene's main camera sees,
// leaving out what lies wholly under one of `covers` (window pixels, y down:
// opaque GUI drawn over the scene) or outside the window.
void buildRenderList(const Scene& scene, std::span<const GuiRect> covers, RenderList& list);

}  // namespace engine
