// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/gl_renderer.h"

#include <chrono>
#include <optional>

namespace engine::gl {
namespace {

// Pictures whose owners let them go, or that were not drawn for as long, are
// freed this often (frames).
constexpr long long kSweepInterval = 600;

}  // namespace

// Both renderers are handed textures_, which is declared before them and so is built earlier and
// destroyed later. Keep that member order.
Renderer::Renderer(Log& log) : textures_(log) {
    scene_ = std::make_unique<SceneRenderer>(textures_, log);
    gui_ = std::make_unique<GuiRenderer>(textures_, log);
}

std::unique_ptr<Renderer> Renderer::create(Log& log, std::string* error) {
    std::unique_ptr<Renderer> renderer(new Renderer(log));
    // The constructors report shader failures through ok() and error(), so a half-built renderer
    // is dropped here and never reaches the caller.
    if (!renderer->scene_->ok()) {
        *error = "cannot build the renderer's shaders: " + renderer->scene_->error();
        return nullptr;
    }
    if (!renderer->gui_->ok()) {
        *error = "cannot build the renderer's shaders: " + renderer->gui_->error();
        return nullptr;
    }
    return renderer;
}

bool Renderer::render(const Scene& scene, const GuiDrawList& gui, Vec2 guiSize, int viewportWidth,
                      int viewportHeight, bool force, int backBufferAge) {
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    const auto start = Clock::now();
    textures_.setFrame(++frames_);
    if (guiSize.y > 0) gui_->setPixelScale(static_cast<float>(viewportHeight) / guiSize.y);
    // The GUI first: the scene leaves out what lies under its opaque boxes.
    gui_->prepare(gui, guiSize);
    scene_->prepare(scene, gui_->covers());
    const auto prepared = Clock::now();
    // Pictures first seen this frame are read together, on worker threads.
    std::vector<PictureUpload> uploads;
    textures_.takeUploads(uploads);
    scene_->takeUploads(uploads);
    if (!uploads.empty()) runUploads(uploads);
    if (frames_ % kSweepInterval == 0) textures_.sweep(frames_, kSweepInterval);
    const auto uploaded = Clock::now();
    // A picture uploaded this frame may fill a texture name drawn before (a
    // card's layer), so such a frame is always drawn.
    FrameSignature still, moving, signature;
    still.add(viewportWidth);
    still.add(viewportHeight);
    scene_->signStill(still);
    gui_->sign(still);
    scene_->signMoving(moving);
    signature.add(still.value());
    signature.add(moving.value());
    const std::uint64_t value = signature.value();
    const bool draw = force || drawn_ == 0 || !uploads.empty() || value != drawnSignature_;
    if (draw) {
        // Where the framebuffer still holds an earlier frame and only the
        // globes, cards and sparks moved since, only the pixels they covered
        // then or cover now are drawn again. A picture uploaded this frame may
        // show anywhere.
        const PixelRect movingRect = scene_->movingBounds(viewportWidth, viewportHeight);
        const std::optional<PixelRect> part =
            uploads.empty()
                ? damage_.redraw(backBufferAge, viewportWidth, viewportHeight, still.value(), movingRect)
                : std::nullopt;
        drawnRect_ = part.value_or(PixelRect{0, 0, viewportWidth, viewportHeight});
        if (part) {
            ++partlyDrawn_;
            glEnable(GL_SCISSOR_TEST);
            glScissor(part->x0, part->y0, part->width(), part->height());
        }
        redraw();
        glDisable(GL_SCISSOR_TEST);
        damage_.drawn(viewportWidth, viewportHeight, still.value(), movingRect);
        drawnSignature_ = value;
        ++drawn_;
    }
    timings_ = {seconds(start, prepared), seconds(prepared, uploaded), seconds(uploaded, Clock::now())};
    return draw;
}

// The viewport is 0 x 0 until render() stores one, which makes an early call return false; an
// empty viewport does the same. The GUI blends over the scene, so it is drawn second.
bool Renderer::redraw() const {
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) return false;
    scene_->draw(viewportWidth_, viewportHeight_);
    gui_->draw();
    return true;
}

}  // namespace engine::gl
