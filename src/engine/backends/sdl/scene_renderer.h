// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the scene as its main camera sees it: the backdrops behind everything
// (copied from the sky as last drawn while the view stays the same), the globes
// as lit textured spheres, the glow around each globe as a ring, the cards back
// to front (those resting on the globe in one instanced draw from the card
// layers; a card large on screen alone from its own picture; those wholly
// behind the globe not at all), then the sparks of particle effects on top
// without a depth test.

#include <string>
#include <vector>

#include "engine/backends/sdl/card_layers.h"
#include "engine/backends/sdl/frame_damage.h"
#include "engine/backends/sdl/frame_signature.h"
#include "engine/backends/sdl/gl_objects.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/gui/draw_list.h"
#include "engine/math.h"
#include "engine/render_list.h"
#include "engine/texture.h"

namespace engine {
class Log;
class Scene;
}  // namespace engine

namespace engine::gl {

class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, Log& log);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Gathers what to draw this frame (the scene's render list), leaving out
    // what lies wholly under one of `covers` (window pixels, y down: opaque GUI
    // drawn over the scene) or outside the window.
    void prepare(const Scene& scene, const std::vector<GuiRect>& covers = {});
    // The render list of the last prepared frame.
    const RenderList& list() const { return list_; }
    // The uploads of the card pictures seen for the first time (done before draw()).
    void takeUploads(std::vector<PictureUpload>& uploads) { layers_.takeUploads(uploads); }
    // Adds what the prepared frame draws to `signature`: what stays while
    // only the globes, the cards and the sparks move (the camera, the clear
    // colour, the backdrops, the globes' places), then what moves.
    void signStill(FrameSignature& signature) const;
    void signMoving(FrameSignature& signature) const;
    // The window pixels the moving part of the prepared frame may touch (the
    // globes, the cards, the sparks), with a margin for filtering; the whole
    // viewport when one of them reaches behind the eye.
    PixelRect movingBounds(int viewportWidth, int viewportHeight) const;
    // Clears and draws the prepared frame into the current framebuffer (within
    // the scissor box, when its test is on; the cached sky is made whole).
    void draw(int viewportWidth, int viewportHeight) const;

private:
    struct QuadDraw {
        Mat4 model;
        GLuint texture;
        Color tint;  // premultiplied
        bool lit;
    };
    struct SphereDraw {
        Mat4 model;  // radius included
        GLuint texture;
        Color tint;  // straight alpha
        bool lit;
        float radius;  // in the world, from the scale (exact while the globe spins)
    };
    // One card as the batch's vertex attributes read it.
    struct CardInstance {
        float model[16];
        float tint[4];
        float layer, lit;
    };
    // A stretch of the back-to-front order: a batch of layered cards or one detailed card.
    struct CardRun {
        int firstInstance;
        int count;
        int detail;  // index into details_, or -1
    };
    struct ParticleRun {
        GLuint sprite;  // 0: soft dots
        int first;
        int count;
    };

    // A program the usual first frame does not draw with (a card drawn
    // large, sparks): built when first needed, which keeps its building out
    // of the start. One that does not build is logged once, and what needs
    // it is left out.
    struct LaterProgram {
        const char* name;
        const char* vertex;
        const char* fragment;
        Program program;
        bool tried = false;
    };
    // The programs of the first frame, built with the renderer: a driver that
    // cannot build them is found before the window shows.
    void buildPrograms();
    const Program& built(LaterProgram& p) const;
    void buildMeshes();
    void drawBackdrops() const;
    struct SkyKey;
    // What the sky shows (with the glow of opaque globes when `withHalos`).
    SkyKey skyKey(int viewportWidth, int viewportHeight, bool withHalos) const;
    // Makes the cached sky again when what it shows has changed.
    void updateSky(SkyKey key) const;
    // Copies the cached sky; behind what is drawn already when `behind`.
    void drawSky(bool behind, bool depthTested) const;
    void drawHalos(bool depthTested) const;
    void drawSpheres(bool depthTested) const;
    // behindGlobeTest: no depth buffer; the shaders leave out what the one globe hides.
    void drawCards(bool behindGlobeTest) const;
    void drawParticles() const;

    TextureCache& textures_;
    Log& log_;
    CardLayers layers_;
    std::string error_;

    Program globe_, halo_, backdrop_, sky_, cards_;
    mutable LaterProgram quad_{"quad", shaders::kQuadVertex, shaders::kQuadFragment, {}, false};
    mutable LaterProgram particles_{
        "particles", shaders::kParticleVertex, shaders::kParticleFragment, {}, false};
    VertexArray sphereVao_, quadVao_, ringVao_, cardVao_, particleVao_, skyVao_;
    Buffer sphereVertices_, sphereIndices_, quadCorners_, ring_, cardInstances_, particleInstances_;
    GLsizei ringVertexCount_ = 0;
    GLsizei sphereIndexCount_ = 0;

    // The sky (clear colour, backdrops and, around opaque globes, their glow) as
    // last drawn, at the viewport's size: it stays the same while the camera,
    // the globes' places and the window do, so a frame copies it where the
    // globes leave it visible instead of shading those pixels again.
    struct SkyKey {
        int width = 0, height = 0;
        bool halos = false;
        std::vector<float> parts;  // clear colour; per backdrop its transform, texture and tint; halos
        bool operator==(const SkyKey&) const = default;
    };
    mutable SkyKey skyKey_;
    // The sky a frame last drew straight into the window instead of the cache.
    mutable SkyKey drawnSky_;
    mutable bool skyValid_ = false;
    mutable TextureHandle skyTexture_;
    mutable Framebuffer skyFramebuffer_;

    // The prepared frame: what the list holds, as GL draws it.
    RenderList list_;
    bool hasCamera_ = false;
    Mat4 view_{1.0f}, projection_{1.0f};
    Color clear_{0, 0, 0, 1};
    std::vector<QuadDraw> backdrops_;
    std::vector<SphereDraw> globes_;   // every globe: its glow, and the cards it hides
    std::vector<SphereDraw> spheres_;  // the globes drawn: those not wholly under opaque GUI
    std::vector<CardInstance> instances_;
    std::vector<QuadDraw> details_;
    std::vector<CardRun> cardRuns_;
    std::vector<ParticleRun> particleRuns_;
};

}  // namespace engine::gl
