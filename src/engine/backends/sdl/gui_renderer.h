// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a repaint pass's GUI draw list in window pixels, on top of the scene:
// boxes and labels with their style backgrounds, buttons in the app's own
// rounded skin, pictures fitted into their rectangles, and text shaped by the
// text layer and drawn from the glyph atlas. The whole list becomes one vertex
// buffer and a few draws (one per change of picture).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/frame_signature.h"
#include "engine/backends/sdl/gl_objects.h"
#include "engine/backends/sdl/glyph_atlas.h"
#include "engine/gui/draw_list.h"

namespace engine {
class Log;
}

namespace engine::gl {

class TextureCache;

class GuiRenderer {
public:
    GuiRenderer(TextureCache& textures, Log& log);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Turns the draw list into vertices (text laid out, glyphs rasterised).
    void prepare(const GuiDrawList& list, Vec2 screenSize);
    // Rectangles (window pixels, y down) that the prepared GUI paints wholly
    // opaque: a scene's pixels under one of them never show.
    const std::vector<GuiRect>& covers() const { return covers_; }
    // Adds what the last prepare() made (and each change of the glyph atlas) to `signature`.
    void sign(FrameSignature& signature) const;
    // Draws what the last prepare() made, over the current framebuffer.
    void draw() const;
    // Device pixels per GUI pixel (2 or 3 on a high-density screen): text is
    // rasterised at that many times its size, so that it stays sharp.
    void setPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1.0f; }
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    // What a quad is, and so which program draws it.
    enum Mode { kPicture, kGlyph, kSkin, kModes };
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float p0, p1, p2, p3;
    };
    // Quads drawn together: one mode, one texture (none for the skin).
    struct Batch {
        Mode mode;
        GLuint texture;
        int firstQuad;
        int quadCount;
    };
    struct PlacedGlyph {
        float penX, penY;  // from the rectangle's top-left corner
        AtlasGlyph glyph;
    };
    // A text laid out and placed in a rectangle of a given size.
    struct TextRun {
        std::uint32_t atlasGeneration;
        std::vector<PlacedGlyph> glyphs;
    };
    struct TextKey {
        const void* chain;
        int pixelSize;
        int placementSize;  // 0: placed at pixelSize
        float wrapWidth, rectWidth, rectHeight;
        text::TextAnchor anchor;
        std::string text;
    };
    struct TextKeyView {
        const void* chain;
        int pixelSize;
        int placementSize;
        float wrapWidth, rectWidth, rectHeight;
        text::TextAnchor anchor;
        std::string_view text;
    };
    struct TextKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& k) const;
        std::size_t operator()(const TextKey& k) const;
    };
    struct TextKeyEqual {
        using is_transparent = void;
        static TextKeyView view(const TextKey& k);
        static const TextKeyView& view(const TextKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const TextKeyView& x = view(a);
            const TextKeyView& y = view(b);
            return x.chain == y.chain && x.pixelSize == y.pixelSize && x.placementSize == y.placementSize &&
                   x.wrapWidth == y.wrapWidth && x.rectWidth == y.rectWidth && x.rectHeight == y.rectHeight &&
                   x.anchor == y.anchor && x.text == y.text;
        }
    };

    bool build(const GuiDrawList& list);
    void addCommand(const GuiDrawCommand& c);
    void addText(const GuiDrawCommand& c, GuiRect rect);
    void addPicture(const TexturePtr& picture, GuiRect rect, Color color, bool fit);
    // A style background, stretched over its rectangle.
    void addBackground(const TexturePtr& picture, GuiRect r);
    // Notes where a style background drawn over `place` is opaque.
    void addCover(GLuint texture, GuiRect place);
    void addSkin(GuiRect rect, float radius, bool light, bool pressed);
    // A frame of `thickness` pixels just inside `rect`, in one colour.
    void addFrame(GuiRect rect, float thickness, Color color);
    void addQuad(Mode mode, GLuint texture, float x0, float y0, float x1, float y1, float u0, float v0,
                 float u1, float v1, Color premultiplied, const float params[4]);
    const TextRun* textRun(const text::FontChain& chain, const TextKeyView& key);
    const text::FontChain* resolveFont(const text::FontChain* font);
    void uploadAtlas();

    TextureCache& textures_;
    Log& log_;
    std::string error_;
    Program programs_[kModes];
    GLint screenLocations_[kModes] = {-1, -1, -1};
    VertexArray vao_;
    Buffer vertexBuffer_;
    Buffer indexBuffer_;
    int indexQuads_ = 0;  // quads the index buffer covers
    gl::TextureHandle atlasTexture_;
    gl::TextureHandle solidTexture_;  // one full texel: plain colour through the glyph program
    GlyphAtlas atlas_;
    bool atlasFull_ = false;
    std::uint32_t atlasUploads_ = 0;  // counts the atlas texture's changes

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<GuiRect> covers_;
    Vec2 screen_{1, 1};
    float pixelScale_ = 1.0f;
    std::unordered_map<TextKey, TextRun, TextKeyHash, TextKeyEqual> textRuns_;

    bool defaultFontTried_ = false;  // the missing default font was reported
};

}  // namespace engine::gl
