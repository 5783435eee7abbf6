// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole picture of a frame: the scene through its main camera, then the GUI
// on top. Each frame is prepared once (pictures uploaded, text laid out) and
// can be drawn again unchanged, which is how a screenshot reads back the last
// frame after it was shown.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backends/sdl/frame_damage.h"
#include "engine/backends/sdl/gui_renderer.h"
#include "engine/backends/sdl/scene_renderer.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Log;
class Scene;
struct GuiDrawList;
}  // namespace engine

namespace engine::gl {

class Renderer {
public:
    // Needs a current ES 3.0 context; null with the shader compiler's words when it cannot start.
    static std::unique_ptr<Renderer> create(Log& log, std::string* error);

    // Prepares a frame and draws it unless it would put on the screen exactly
    // what the last frame drawn did (and `force` is off): GUI pixels `guiSize`
    // fill a viewport of `viewport` pixels. True when it drew.
    // `backBufferAge` tells what the framebuffer holds: the frame drawn that
    // many frames ago (1: the last one), or nothing known (0). Where it holds
    // an earlier frame, only what changed since is drawn again (drawnRect()).
    bool render(const Scene& scene, const GuiDrawList& gui, Vec2 guiSize, int viewportWidth,
                int viewportHeight, bool force = false, int backBufferAge = 0);
    // Draws the last rendered frame again, whole; false before the first frame.
    bool redraw() const;
    // The part of the viewport the last frame drawn went over (all of it
    // unless the framebuffer held an earlier frame).
    const PixelRect& drawnRect() const { return drawnRect_; }

    // Where the last render's time went on this thread, in seconds (for benchmarks;
    // the GPU may still be drawing when it returns).
    struct Timings {
        double prepare = 0;  // gathering the scene and laying out the GUI
        double uploads = 0;  // reading and uploading the pictures seen for the first time
        double draw = 0;     // issuing the draws
    };
    const Timings& lastTimings() const { return timings_; }
    // What the last rendered frame drew of the scene; null before the first.
    const RenderList* renderList() const { return frames_ > 0 ? &scene_->list() : nullptr; }
    // How many frames render() has drawn (the others were the same as the one before).
    long long drawnFrames() const { return drawn_; }
    // How many of those were drawn over only part of the viewport.
    long long partlyDrawnFrames() const { return partlyDrawn_; }

private:
    explicit Renderer(Log& log);

    TextureCache textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<GuiRenderer> gui_;
    int viewportWidth_ = 0, viewportHeight_ = 0;
    long long frames_ = 0;
    long long drawn_ = 0;
    long long partlyDrawn_ = 0;
    std::uint64_t drawnSignature_ = 0;  // of the last frame drawn
    FrameDamage damage_;
    PixelRect drawnRect_;
    Timings timings_;
};

}  // namespace engine::gl
