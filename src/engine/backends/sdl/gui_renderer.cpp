// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/gui_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/backends/sdl/gl_program.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/gui/gui_text.h"
#include "engine/services/log.h"
#include "engine/text/layout.h"
#include "engine/text/placement.h"

namespace engine::gl {
namespace {

// Laid-out texts kept between frames; past this many the cache starts over.
constexpr std::size_t kMaxTextRuns = 1024;
// Room around a skin's quad for its drop shadow.
constexpr float kShadowMargin = 6;

// The skin's top colours: a bold violet-blue under light content (white text),
// near-white under dark content (the menu's blue text and icons).
constexpr Color kBoldTop{0.47f, 0.53f, 1.0f, 1};
constexpr Color kLightTop{1.0f, 1.0f, 1.0f, 1};

// The blend function adds the source colour unscaled, so alpha has to be applied first: (1, 0.5,
// 0) at alpha 0.5 becomes (0.5, 0.25, 0).
Color premultiply(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Light content wants the bold skin; dark content the light one.
bool wantsLightSkin(Color content) {
    // A weighted brightness: white gives 1.0 and takes the bold skin, while a blue of (0.2, 0.4,
    // 0.9) gives about 0.40 and takes the light one.
    return 0.299f * content.r + 0.587f * content.g + 0.114f * content.b < 0.55f;
}

// Gap between neighbouring buttons (the language grid's cells touch).
float skinInset(GuiRect r) {
    // 8% of the shorter side, held between 1 and 4 pixels: 3.2 for a 100 x 40 rectangle.
    return std::clamp(std::min(r.width, r.height) * 0.08f, 1.0f, 4.0f);
}

std::size_t mix(std::size_t h, std::size_t v) {
    return (h ^ v) * 1099511628211ull;
}

}  // namespace

std::size_t GuiRenderer::TextKeyHash::operator()(const TextKeyView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.text);
    h = mix(h, std::hash<const void*>()(k.chain));
    h = mix(h, static_cast<std::size_t>(k.pixelSize));
    h = mix(h, static_cast<std::size_t>(k.placementSize));
    // Floats are hashed by their bits, because a cast to an integer would give widths such as
    // 100.25 and 100.75 the same hash.
    h = mix(h, std::bit_cast<std::uint32_t>(k.wrapWidth));
    h = mix(h, std::bit_cast<std::uint32_t>(k.rectWidth));
    h = mix(h, std::bit_cast<std::uint32_t>(k.rectHeight));
    return mix(h, static_cast<std::size_t>(k.anchor));
}

// Goes through the view so that a stored key and a lookup view of the same text hash alike; if
// they differed, textRun would miss its own entries.
std::size_t GuiRenderer::TextKeyHash::operator()(const TextKey& k) const {
    return (*this)(TextKeyEqual::view(k));
}

// Borrows the key's text, so the view must not outlive the key.
GuiRenderer::TextKeyView GuiRenderer::TextKeyEqual::view(const TextKey& k) {
    return {k.chain, k.pixelSize, k.placementSize, k.wrapWidth, k.rectWidth, k.rectHeight, k.anchor, k.text};
}

GuiRenderer::GuiRenderer(TextureCache& textures, Log& log)
    : textures_(textures), log_(log), atlasTexture_(makeTexture()), solidTexture_(makeTexture()) {
    const char* const fragments[kModes] = {shaders::kGuiPictureFragment, shaders::kGuiGlyphFragment,
                                           shaders::kGuiSkinFragment};
    const char* const names[kModes] = {"gui pictures", "gui glyphs", "gui skin"};
    for (int m = 0; m < kModes; ++m) {
        programs_[m] = buildProgram(names[m], shaders::kGuiVertex, fragments[m], &error_);
        if (!programs_[m]) return;
        screenLocations_[m] = uniform(programs_[m], "uScreen");
        glUseProgram(programs_[m].id());
        glUniform1i(uniform(programs_[m], "uTexture"), 0);
    }

    vao_ = makeVertexArray();
    vertexBuffer_ = makeBuffer();
    indexBuffer_ = makeBuffer();
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(Vertex, p0)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    glBindVertexArray(0);

    const unsigned char full = 255;
    glBindTexture(GL_TEXTURE_2D, solidTexture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glBindTexture(GL_TEXTURE_2D, atlasTexture_.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const text::FontChain* GuiRenderer::resolveFont(const text::FontChain* font) {
    const text::FontChain* chain = fontForText(font);
    // The default chain is asked for again only to learn the reason for the failure. The flag
    // keeps the error from being logged for every text in every frame.
    if (!chain && !defaultFontTried_) {
        defaultFontTried_ = true;
        std::string why;
        text::defaultFontChain(&why);
        log_.error("no default font for the GUI (" + why + "); texts without a font are not drawn");
    }
    return chain;
}

// Turns the command list into vertices, batches and GL buffers that draw() can use repeatedly. The
// atlas is uploaded after the build because laying out text is what adds glyphs to it.
void GuiRenderer::prepare(const GuiDrawList& list, Vec2 screenSize) {
    screen_ = screenSize;
    if (!ok()) return;
    if (!build(list)) {
        // The atlas ran out of room: start it afresh with only this frame's glyphs.
        atlas_.clear();
        // Cached runs hold places in the atlas that was just emptied.
        textRuns_.clear();
        if (!build(list)) log_.error("the glyph atlas cannot hold one frame's text; some glyphs are missing");
    }
    uploadAtlas();

    const int quads = static_cast<int>(vertices_.size() / 4);
    // Bound before the index upload, because the element buffer binding belongs to the vertex
    // array.
    glBindVertexArray(vao_.id());
    if (quads > indexQuads_) {
        // The index pattern depends only on the number of quads, so the buffer is rewritten only
        // when it is too small. It grows ahead of need: 10 quads at first make room for 256, and
        // 300 later make room for 512.
        indexQuads_ = std::max(quads, std::max(256, indexQuads_ * 2));
        std::vector<std::uint32_t> indices;
        indices.reserve(static_cast<std::size_t>(indexQuads_) * 6);
        // Two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6 and 6, 5, 7.
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(indexQuads_); ++q)
            indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 2, 4 * q + 1, 4 * q + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void GuiRenderer::sign(FrameSignature& signature) const {
    signature.add(screen_);
    signature.add(atlasUploads_);
    signature.addArray(vertices_);
    signature.addArray(batches_);
}

bool GuiRenderer::build(const GuiDrawList& list) {
    vertices_.clear();
    batches_.clear();
    covers_.clear();
    atlasFull_ = false;
    for (const GuiDrawCommand& c : list.commands) addCommand(c);
    return !atlasFull_;
}

void GuiRenderer::addCommand(const GuiDrawCommand& c) {
    using Kind = GuiDrawCommand::Kind;
    const GuiRect r = c.rect;
    if (r.width <= 0 || r.height <= 0) return;
    switch (c.kind) {
        case Kind::Box:
        case Kind::Label:
            // Style backgrounds are not tinted by the content colour.
            if (c.background) addBackground(c.background, r);
            if (c.picture) addPicture(c.picture, r, c.color, true);
            addText(c, r);
            break;
        case Kind::Button: {
            const float dy = c.pressed ? 1.0f : 0.0f;
            if (c.background) {
                addBackground(c.background, r);
            } else {
                const float inset = skinInset(r);
                const GuiRect body{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
                addSkin(body, std::min(std::min(body.width, body.height) * 0.5f, 22.0f),
                        wantsLightSkin(c.color), c.pressed);
            }
            if (c.picture) addPicture(c.picture, {r.x, r.y + dy, r.width, r.height}, c.color, true);
            addText(c, {r.x, r.y + dy, r.width, r.height});
            break;
        }
        case Kind::PictureButton: {
            // The picture is the whole button (the pack draws them round); a
            // press shrinks and darkens it a little.
            if (c.background) addBackground(c.background, r);
            if (!c.picture) break;
            GuiRect place = r;
            Color color = c.color;
            if (c.pressed) {
                const float shrink = std::min(r.width, r.height) * 0.04f;
                place = {r.x + shrink, r.y + shrink, r.width - 2 * shrink, r.height - 2 * shrink};
                color = {color.r * 0.82f, color.g * 0.82f, color.b * 0.82f, color.a};
            }
            addPicture(c.picture, place, color, true);
            break;
        }
        case Kind::FocusRing: {
            // Dark rims on both sides of the bright frame keep it plain on any ground.
            const float band = std::clamp(std::min(r.width, r.height) * 0.06f, 4.0f, 8.0f);
            const Color dark{0.05f, 0.05f, 0.1f, 1};
            addFrame({r.x - 2, r.y - 2, r.width + 4, r.height + 4}, band + 4, dark);
            addFrame(r, band, c.color);
            break;
        }
    }
}

void GuiRenderer::addFrame(GuiRect r, float t, Color color) {
    const Color pc = premultiply(color);
    const GLuint solid = solidTexture_.id();
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    addQuad(kGlyph, solid, x0, y0, x1, y0 + t, 0, 0, 1, 1, pc, nullptr);
    addQuad(kGlyph, solid, x0, y1 - t, x1, y1, 0, 0, 1, 1, pc, nullptr);
    addQuad(kGlyph, solid, x0, y0 + t, x0 + t, y1 - t, 0, 0, 1, 1, pc, nullptr);
    addQuad(kGlyph, solid, x1 - t, y0 + t, x1, y1 - t, 0, 0, 1, 1, pc, nullptr);
}

void GuiRenderer::addQuad(Mode mode, GLuint texture, float x0, float y0, float x1, float y1, float u0,
                          float v0, float u1, float v1, Color c, const float params[4]) {
    // Only neighbouring quads with the same mode and texture are merged. Quads blend over earlier
    // ones, so sorting them to save draw calls would change what lies on top.
    if (batches_.empty() || batches_.back().mode != mode || batches_.back().texture != texture)
        batches_.push_back({mode, texture, static_cast<int>(vertices_.size() / 4), 0});
    ++batches_.back().quadCount;
    const float p[4] = {params ? params[0] : 0, params ? params[1] : 0, params ? params[2] : 0,
                        params ? params[3] : 0};
    // Top left, top right, bottom left, bottom right: the order the index pattern in prepare()
    // counts on.
    vertices_.push_back({x0, y0, u0, v0, c.r, c.g, c.b, c.a, p[0], p[1], p[2], p[3]});
    vertices_.push_back({x1, y0, u1, v0, c.r, c.g, c.b, c.a, p[0], p[1], p[2], p[3]});
    vertices_.push_back({x0, y1, u0, v1, c.r, c.g, c.b, c.a, p[0], p[1], p[2], p[3]});
    vertices_.push_back({x1, y1, u1, v1, c.r, c.g, c.b, c.a, p[0], p[1], p[2], p[3]});
}

void GuiRenderer::addPicture(const TexturePtr& picture, GuiRect r, Color color, bool fit) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    GuiRect place = r;
    if (fit) {
        // The smaller ratio keeps the whole picture inside: 200 x 100 in a 100 x 100 rectangle
        // scales by 0.5 to 100 x 50, centred 25 pixels down.
        const float scale = std::min(r.width / static_cast<float>(picture->width),
                                     r.height / static_cast<float>(picture->height));
        place.width = static_cast<float>(picture->width) * scale;
        place.height = static_cast<float>(picture->height) * scale;
        place.x = r.x + (r.width - place.width) / 2;
        place.y = r.y + (r.height - place.height) / 2;
    }
    addQuad(kPicture, textures_.get(picture), place.x, place.y, place.x + place.width, place.y + place.height,
            0, 0, 1, 1, premultiply(color), nullptr);
}

void GuiRenderer::addBackground(const TexturePtr& picture, GuiRect r) {
    addPicture(picture, r, kWhite, false);
    if (picture && picture->width > 0 && picture->height > 0) addCover(textures_.get(picture), r);
}

void GuiRenderer::addCover(GLuint texture, GuiRect place) {
    const std::vector<OpaqueBands>* levels = textures_.opaque(texture);
    if (!levels || levels->empty() || place.width <= 0 || place.height <= 0) return;
    // The levels that filtering reads at this size: the one whose texels are
    // no smaller than a pixel and the next (trilinear filtering mixes two).
    const OpaqueBands& base = levels->front();
    const float texels = std::max(static_cast<float>(base.width) / place.width,
                                  static_cast<float>(base.height) / place.height);
    const int finest = texels > 1.0f ? static_cast<int>(std::ceil(std::log2(texels))) : 0;
    const int last = std::min(finest + 1, static_cast<int>(levels->size()) - 1);
    OpaqueBands band{base.width, base.height, 0, 1, 0, 1};
    for (int i = 0; i <= last; ++i) {
        const OpaqueBands& b = (*levels)[static_cast<std::size_t>(i)];
        band.rowFrom = std::max(band.rowFrom, b.rowFrom);
        band.rowTo = std::min(band.rowTo, b.rowTo);
        band.colFrom = std::max(band.colFrom, b.colFrom);
        band.colTo = std::min(band.colTo, b.colTo);
    }
    if (band.rowTo > band.rowFrom)
        covers_.push_back({place.x, place.y + band.rowFrom * place.height, place.width,
                           (band.rowTo - band.rowFrom) * place.height});
    if (band.colTo > band.colFrom)
        covers_.push_back({place.x + band.colFrom * place.width, place.y,
                           (band.colTo - band.colFrom) * place.width, place.height});
}

void GuiRenderer::addSkin(GuiRect r, float radius, bool light, bool pressed) {
    if (r.width <= 0 || r.height <= 0) return;
    const float hw = r.width / 2, hh = r.height / 2;
    const float params[4] = {hw, hh, radius, light ? 1.0f : 0.0f};
    const Color top = light ? kLightTop : kBoldTop;
    const float m = kShadowMargin;
    // The texture coordinates carry pixel offsets from the centre, and the quad is larger than the
    // button to leave room for the shadow. A 100 x 40 button gets a 112 x 52 quad with offsets
    // from -56 to 56 and -26 to 26. The colour is not premultiplied, since its alpha holds the
    // pressed flag.
    addQuad(kSkin, 0, r.x - m, r.y - m, r.x + r.width + m, r.y + r.height + m, -hw - m, -hh - m, hw + m,
            hh + m, {top.r, top.g, top.b, pressed ? 1.0f : 0.0f}, params);
}

// Lays a text out relative to the corner of its rectangle and caches the result. Null means the
// atlas is full; atlasFull_ then makes prepare() start again. The pointer is good only until the
// next call, which may empty the cache.
const GuiRenderer::TextRun* GuiRenderer::textRun(const text::FontChain& chain, const TextKeyView& key) {
    if (auto it = textRuns_.find(key);
        it != textRuns_.end() && it->second.atlasGeneration == atlas_.generation())
        return &it->second;
    if (textRuns_.size() >= kMaxTextRuns) textRuns_.clear();
    TextRun run{atlas_.generation(), {}};
    // Text can be laid out at one size and drawn at another; a placement size of 0 means both are
    // the same.
    const int placedAt = key.placementSize > 0 ? key.placementSize : key.pixelSize;
    const text::TextBlock block = text::layoutText(chain, key.text, placedAt, key.wrapWidth);
    const auto lines = text::placeBlock(block, 0, 0, key.rectWidth, key.rectHeight, key.anchor);
    for (const text::PlacedLine& line : lines) {
        for (const text::PositionedGlyph& g : line.line->glyphs) {
            const float penX = line.x + g.x, penY = line.baselineY + g.y;
            const AtlasGlyph* found = atlas_.find(chain, g.face, g.glyphId, key.pixelSize);
            if (!found) {
                atlasFull_ = true;
                return nullptr;
            }
            const AtlasGlyph glyph = *found;
            // A blank glyph needs no quad; the pen positions from the layout already include its
            // advance.
            if (glyph.width <= 0) continue;
            if (placedAt == key.pixelSize) {
                run.glyphs.push_back({penX, penY, glyph});
                continue;
            }
            // Centre this glyph's ink on the ink of the same glyph at the placement size.
            const AtlasGlyph* placed = atlas_.find(chain, g.face, g.glyphId, placedAt);
            if (!placed) {
                atlasFull_ = true;
                return nullptr;
            }
            const float centreX =
                penX + static_cast<float>(placed->left) + static_cast<float>(placed->width) / 2;
            const float centreY =
                penY - static_cast<float>(placed->top) + static_cast<float>(placed->height) / 2;
            // Works back from the centre to the pen position that puts the drawn ink there. With
            // the pen at 10 and placed ink 8 wide at left 1, the centre is 15; a glyph 12 wide
            // with left 2 then gets a pen at 15 - 6 - 2 = 7, and its ink spans 9 to 21. The
            // vertical signs are reversed because `top` counts upward while y runs down.
            run.glyphs.push_back(
                {centreX - static_cast<float>(glyph.width) / 2 - static_cast<float>(glyph.left),
                 centreY - static_cast<float>(glyph.height) / 2 + static_cast<float>(glyph.top), glyph});
        }
    }
    TextKey stored{key.chain,     key.pixelSize,  key.placementSize, key.wrapWidth,
                   key.rectWidth, key.rectHeight, key.anchor,        std::string(key.text)};
    // emplace keeps an entry that already exists, so a run from an older atlas generation has to
    // be removed first.
    textRuns_.erase(stored);
    return &textRuns_.emplace(std::move(stored), std::move(run)).first->second;
}

void GuiRenderer::addText(const GuiDrawCommand& c, GuiRect rect) {
    if (c.text.empty() || c.fontSize <= 0 || c.color.a <= 0) return;
    const text::FontChain* chain = resolveFont(c.font);
    if (!chain) return;
    const GuiRect r = textArea(c.kind, rect);
    const int placement = std::max(c.placementSize, 0);
    // The text is laid out and rasterised in device pixels; the glyphs of the
    // largest texts stay within what the atlas takes comfortably.
    constexpr float kMaxDevicePixelSize = 384.0f;
    const float s =
        std::clamp(std::min(pixelScale_, kMaxDevicePixelSize / static_cast<float>(c.fontSize)), 1.0f, 4.0f);
    const auto device = [s](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * s)); };
    const TextKeyView key{chain,       device(c.fontSize), device(placement), c.wrap ? r.width * s : 0.0f,
                          r.width * s, r.height * s,       c.anchor,          c.text};
    const TextRun* run = textRun(*chain, key);
    if (!run) return;
    const Color color = premultiply(c.color);
    const auto scale = 1.0f / static_cast<float>(atlas_.size());
    for (const PlacedGlyph& p : run->glyphs) {
        // Whole device pixels keep the coverage bitmaps crisp.
        const float x0 = (std::round(r.x * s + p.penX) + static_cast<float>(p.glyph.left)) / s;
        const float y0 = (std::round(r.y * s + p.penY) - static_cast<float>(p.glyph.top)) / s;
        const auto w = static_cast<float>(p.glyph.width), h = static_cast<float>(p.glyph.height);
        const auto ax = static_cast<float>(p.glyph.x), ay = static_cast<float>(p.glyph.y);
        addQuad(kGlyph, atlasTexture_.id(), x0, y0, x0 + w / s, y0 + h / s, ax * scale, ay * scale,
                (ax + w) * scale, (ay + h) * scale, color, nullptr);
    }
}

void GuiRenderer::uploadAtlas() {
    const GlyphAtlas::Changes changes = atlas_.takeChanges();
    if (!changes.resized && changes.firstRow >= changes.endRow) return;
    ++atlasUploads_;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int size = atlas_.size();
    if (changes.resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changes.firstRow, size, changes.endRow - changes.firstRow, GL_RED,
                    GL_UNSIGNED_BYTE,
                    atlas_.pixels().data() + static_cast<std::ptrdiff_t>(changes.firstRow) * size);
}

// Uses only what the last prepare() left behind, so it can run again for the same frame. It sets
// the depth, culling and blend state it needs because the scene is drawn before it.
void GuiRenderer::draw() const {
    if (!ok() || batches_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // Stays off after this call, and a masked depth buffer ignores glClear too, so later depth
    // work has to turn writing on again.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so each of the three needs its own copy of the screen size.
    for (int m = 0; m < kModes; ++m) {
        glUseProgram(programs_[m].id());
        glUniform2f(screenLocations_[m], screen_.x, screen_.y);
    }
    glBindVertexArray(vao_.id());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        glUseProgram(programs_[b.mode].id());
        // Skin quads carry texture 0, so the white texture is bound for them.
        glBindTexture(GL_TEXTURE_2D, b.texture != 0 ? b.texture : textures_.white());
        // The offset is in bytes: a batch starting at quad 3 begins at index 18, which is byte 72.
        glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                       bufferOffset(static_cast<std::size_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
