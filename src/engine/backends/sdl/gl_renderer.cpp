// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/gl_renderer.h"

#include <chrono>

namespace engine::gl {
namespace {

// Pictures whose owners let them go, or that were not drawn for as long, are
// freed this often (frames).
constexpr long long kSweepInterval = 600;

}  // namespace

Renderer::Renderer(Log& log) : textures_(log) {
    scene_ = std::make_unique<SceneRenderer>(textures_, log);
    gui_ = std::make_unique<GuiRenderer>(textures_, log);
}

std::unique_ptr<Renderer> Renderer::create(Log& log, std::string* error) {
    std::unique_ptr<Renderer> renderer(new Renderer(log));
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
                      int viewportHeight, bool force) {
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
    FrameSignature signature;
    signature.add(viewportWidth);
    signature.add(viewportHeight);
    scene_->sign(signature);
    gui_->sign(signature);
    const std::uint64_t value = signature.value();
    const bool draw = force || drawn_ == 0 || !uploads.empty() || value != drawnSignature_;
    if (draw) {
        redraw();
        drawnSignature_ = value;
        ++drawn_;
    }
    timings_ = {seconds(start, prepared), seconds(prepared, uploaded), seconds(uploaded, Clock::now())};
    return draw;
}

bool Renderer::redraw() const {
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) return false;
    scene_->draw(viewportWidth_, viewportHeight_);
    gui_->draw();
    return true;
}

}  // namespace engine::gl
