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

void Renderer::render(const Scene& scene, const GuiDrawList& gui, Vec2 guiSize, int viewportWidth,
                      int viewportHeight) {
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    const auto start = Clock::now();
    textures_.setFrame(++frames_);
    scene_->prepare(scene);
    if (guiSize.y > 0) gui_->setPixelScale(static_cast<float>(viewportHeight) / guiSize.y);
    gui_->prepare(gui, guiSize);
    const auto prepared = Clock::now();
    // Pictures first seen this frame are read together, on worker threads.
    std::vector<PictureUpload> uploads;
    textures_.takeUploads(uploads);
    scene_->takeUploads(uploads);
    if (!uploads.empty()) runUploads(uploads);
    if (frames_ % kSweepInterval == 0) textures_.sweep(frames_, kSweepInterval);
    const auto uploaded = Clock::now();
    redraw();
    timings_ = {seconds(start, prepared), seconds(prepared, uploaded), seconds(uploaded, Clock::now())};
}

bool Renderer::redraw() const {
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) return false;
    scene_->draw(viewportWidth_, viewportHeight_);
    gui_->draw();
    return true;
}

}  // namespace engine::gl
