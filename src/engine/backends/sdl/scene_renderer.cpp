// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl/gl_program.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/backends/sdl/sphere_mesh.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/scene.h"
#include "engine/services/log.h"

namespace engine::gl {
namespace {

// Toward the light, in view space: from the upper left, in front of the globe.
const Vec3 kLightDirection = glm::normalize(Vec3(-0.55f, 0.6f, -0.75f));
constexpr Color kAtmosphere{0.36f, 0.62f, 1.0f, 0.85f};
// The sphere is indexed with 16-bit values, so a finer grid must stay within 65536 vertices.
constexpr int kSphereColumns = 96, kSphereRows = 48;
constexpr int kRingSegments = 96;
// The glow reaches this far out from the globe's surface, in radii.
constexpr float kGlowReach = 0.17f;
// A card drawn larger than this many times its layer's side on screen uses its full picture.
constexpr float kDetailScale = 1.1f;

// Blending uses GL_ONE for the source, so the colour must carry its alpha already: (1, 0.5, 0,
// 0.5) becomes (0.5, 0.25, 0, 0.5).
Color premultiply(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// glUniform calls write to the program in use, and `p` only serves to find the location. So `p`
// must be made current before this setter and the two below, or the value lands in another
// program.
void setMatrix(const Program& p, const char* name, const Mat4& m) {
    glUniformMatrix4fv(uniform(p, name), 1, GL_FALSE, glm::value_ptr(m));
}

void setVec3(const Program& p, const char* name, Vec3 v) {
    glUniform3f(uniform(p, name), v.x, v.y, v.z);
}

void setColor(const Program& p, const char* name, Color c) {
    glUniform4f(uniform(p, name), c.r, c.g, c.b, c.a);
}

// Points attribute `location` at `components` floats of the bound buffer, one step per instance.
void instanceAttribute(GLuint location, int components, std::size_t stride, std::size_t offset) {
    // The vertex array bound now records this setup together with the buffer bound to
    // GL_ARRAY_BUFFER, so both have to be bound before the call.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          bufferOffset(offset));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, Log& log)
    : textures_(textures), log_(log), layers_(log) {
    buildPrograms();
    if (ok()) buildMeshes();
}

void SceneRenderer::buildPrograms() {
    struct Source {
        Program* program;
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Source sources[] = {
        {&globe_, "globe", shaders::kGlobeVertex, shaders::kGlobeFragment},
        {&halo_, "halo", shaders::kHaloVertex, shaders::kHaloFragment},
        {&backdrop_, "backdrop", shaders::kBackdropVertex, shaders::kBackdropFragment},
        {&sky_, "sky", shaders::kSkyVertex, shaders::kSkyFragment},
        {&cards_, "card batch", shaders::kCardBatchVertex, shaders::kCardBatchFragment},
    };
    for (const Source& s : sources) {
        *s.program = buildProgram(s.name, s.vertex, s.fragment, &error_);
        if (!*s.program) return;
    }
    // Samplers read texture unit 0 throughout.
    for (const Program* p : {&globe_, &backdrop_, &sky_, &cards_}) {
        glUseProgram(p->id());
        for (const char* name : {"uTexture", "uPictures", "uSprite", "uSky"})
            glUniform1i(uniform(*p, name), 0);
    }
}

const Program& SceneRenderer::built(LaterProgram& p) const {
    if (p.tried) return p.program;
    p.tried = true;
    std::string error;
    p.program = buildProgram(p.name, p.vertex, p.fragment, &error);
    if (!p.program) {
        log_.error("cannot build the renderer's shaders: " + error + "; leaving out what needs them");
        return p.program;
    }
    glUseProgram(p.program.id());
    for (const char* name : {"uTexture", "uSprite"}) glUniform1i(uniform(p.program, name), 0);
    return p.program;
}

// Makes the geometry that stays the same from frame to frame, and empty buffers for the instances
// that prepare() uploads. The per-instance attributes are not set here: their offsets depend on
// the run, so drawCards() and drawParticles() set them for each draw.
void SceneRenderer::buildMeshes() {
    const SphereMesh mesh = buildSphereMesh(kSphereColumns, kSphereRows);
    sphereVao_ = makeVertexArray();
    sphereVertices_ = makeBuffer();
    sphereIndices_ = makeBuffer();
    glBindVertexArray(sphereVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, sphereVertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(SphereVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SphereVertex),
                          bufferOffset(offsetof(SphereVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SphereVertex),
                          bufferOffset(offsetof(SphereVertex, u)));
    // The index buffer binding is part of the vertex array, so it is made while sphereVao_ is
    // bound; drawSpheres() binds nothing but that array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sphereIndices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    sphereIndexCount_ = static_cast<GLsizei>(mesh.indices.size());

    // A unit quad in x-y as a triangle strip; its face looks toward -z.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    quadCorners_ = makeBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, quadCorners_.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    cardInstances_ = makeBuffer();
    particleInstances_ = makeBuffer();

    // The glow's ring as a strip: a direction in the view plane and which edge.
    std::vector<float> ring;
    // The loop includes the last index, which repeats the first angle and closes the strip: 97
    // steps of two vertices make 194. The third number is 0 on the inner edge and 1 on the outer.
    for (int i = 0; i <= kRingSegments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kRingSegments);
        ring.insert(ring.end(), {std::cos(a), std::sin(a), 0.0f, std::cos(a), std::sin(a), 1.0f});
    }
    ringVertexCount_ = static_cast<GLsizei>(ring.size() / 3);
    ring_ = makeBuffer();
    ringVao_ = makeVertexArray();
    glBindVertexArray(ringVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, ring_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring.size() * sizeof(float)), ring.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), bufferOffset(0));

    // This array gets no attributes, as drawSky() draws its three vertices without any vertex
    // data.
    skyVao_ = makeVertexArray();
    for (VertexArray* vao : {&quadVao_, &cardVao_, &particleVao_}) {
        *vao = makeVertexArray();
        glBindVertexArray(vao->id());
        glBindBuffer(GL_ARRAY_BUFFER, quadCorners_.id());
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), bufferOffset(0));
    }
    // Unbound so that a later index buffer binding cannot change one of these arrays.
    glBindVertexArray(0);
}

void SceneRenderer::prepare(const Scene& scene, const std::vector<GuiRect>& covers) {
    hasCamera_ = false;
    backdrops_.clear();
    globes_.clear();
    spheres_.clear();
    instances_.clear();
    details_.clear();
    cardRuns_.clear();
    particleRuns_.clear();
    buildRenderList(scene, covers, list_);
    if (!ok() || !list_.hasCamera) return;
    hasCamera_ = true;
    view_ = list_.view;
    projection_ = list_.projection;
    clear_ = list_.clear;
    const float detailPixels = static_cast<float>(layers_.side(list_.screen.y)) * kDetailScale;
    // The cards left out this frame (behind the globe, under a box) may come
    // into view later: the card layers leave room for their pictures too.
    layers_.expect(static_cast<int>(list_.cards.size() + list_.leftOut.size()));

    for (const RenderItem& g : list_.globes) {
        const SphereDraw s{g.model, textures_.get(*g.picture), g.tint, g.lit, g.radius};
        globes_.push_back(s);
        // A globe wholly under opaque GUI is not drawn (its glow, which lies in
        // the cached sky and stays the same while it turns, still is); the cards
        // it hides are left out all the same.
        if (g.leftOut == LeftOut::None) spheres_.push_back(s);
    }
    for (const RenderItem& b : list_.backdrops)
        backdrops_.push_back({b.model, textures_.get(*b.picture), premultiply(b.tint), false});
    for (const RenderItem& card : list_.cards) {
        CardInstance instance{};
        std::copy_n(glm::value_ptr(card.model), 16, instance.model);
        const Color tint = premultiply(card.tint);
        instance.tint[0] = tint.r;
        instance.tint[1] = tint.g;
        instance.tint[2] = tint.b;
        instance.tint[3] = tint.a;
        instance.lit = card.lit ? 1.0f : 0.0f;
        const int layer = layers_.layerOf(*card.picture);
        if (layer < 0 || (layer > 0 && card.pixelHeight > detailPixels)) {
            details_.push_back({card.model, textures_.get(*card.picture), tint, card.lit});
            cardRuns_.push_back({0, 0, static_cast<int>(details_.size()) - 1});
            continue;
        }
        instance.layer = static_cast<float>(layer);
        if (cardRuns_.empty() || cardRuns_.back().detail >= 0)
            cardRuns_.push_back({static_cast<int>(instances_.size()), 0, -1});
        instances_.push_back(instance);
        ++cardRuns_.back().count;
    }
    for (const SparkRun& run : list_.sparkRuns) {
        const GLuint sprite = *run.sprite ? textures_.get(*run.sprite) : 0;
        if (!particleRuns_.empty() && particleRuns_.back().sprite == sprite) {
            particleRuns_.back().count += run.count;
        } else {
            particleRuns_.push_back({sprite, run.first, run.count});
        }
    }

    glBindBuffer(GL_ARRAY_BUFFER, cardInstances_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(CardInstance)),
                 instances_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.sparks.size() * sizeof(RenderSpark)),
                 list_.sparks.data(), GL_STREAM_DRAW);
}

namespace {

void signQuads(FrameSignature& signature, const auto& quads) {
    signature.add(quads.size());
    for (const auto& d : quads) {
        signature.add(d.model);
        signature.add(d.texture);
        signature.add(d.tint);
        signature.add(static_cast<std::uint32_t>(d.lit));
    }
}

// Window pixels round points seen through `clip` (projection and view), or
// nothing when one lies on or behind the eye's plane.
class ScreenBounds {
public:
    ScreenBounds(int width, int height) : width_(width), height_(height) {}
    bool add(const Vec4& clipPoint) {
        if (!(clipPoint.w > 1e-4f)) return false;
        const float x = (clipPoint.x / clipPoint.w * 0.5f + 0.5f) * static_cast<float>(width_);
        const float y = (clipPoint.y / clipPoint.w * 0.5f + 0.5f) * static_cast<float>(height_);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        // Far outside the window is as good as just outside it (and keeps the ints in range).
        const float limit = 2.0f * static_cast<float>(std::max(width_, height_));
        const Vec2 p = glm::clamp(Vec2(x, y), Vec2(-limit), Vec2(limit));
        low_ = glm::min(low_, p);
        high_ = glm::max(high_, p);
        return true;
    }
    PixelRect rect() const {
        if (low_.x > high_.x) return {};
        // A pixel whose centre a primitive misses may still take some of its
        // colour through filtering: keep a margin.
        constexpr int kMargin = 2;
        return PixelRect{
            static_cast<int>(std::floor(low_.x)) - kMargin, static_cast<int>(std::floor(low_.y)) - kMargin,
            static_cast<int>(std::ceil(high_.x)) + kMargin, static_cast<int>(std::ceil(high_.y)) + kMargin}
            .clip(width_, height_);
    }

private:
    int width_, height_;
    Vec2 low_{1e30f}, high_{-1e30f};
};

}  // namespace

void SceneRenderer::signStill(FrameSignature& signature) const {
    signature.add(static_cast<std::uint32_t>(hasCamera_));
    if (!hasCamera_) return;
    signature.add(view_);
    signature.add(projection_);
    signature.add(clear_);
    signQuads(signature, backdrops_);
    // Every globe's glow: where it is and how large.
    signature.add(globes_.size());
    for (const SphereDraw& s : globes_) {
        signature.add(Vec3(s.model[3]));
        signature.add(s.radius);
        signature.add(s.tint);
        signature.add(static_cast<std::uint32_t>(s.lit));
    }
}

void SceneRenderer::signMoving(FrameSignature& signature) const {
    if (!hasCamera_) return;
    signature.add(spheres_.size());
    for (const SphereDraw& s : spheres_) {
        signature.add(s.model);
        signature.add(s.texture);
        signature.add(s.tint);
        signature.add(static_cast<std::uint32_t>(s.lit));
        signature.add(s.radius);
    }
    signature.addArray(instances_);
    signQuads(signature, details_);
    signature.addArray(cardRuns_);
    signature.addArray(list_.sparks);
    signature.addArray(particleRuns_);
}

PixelRect SceneRenderer::movingBounds(int viewportWidth, int viewportHeight) const {
    const PixelRect whole{0, 0, viewportWidth, viewportHeight};
    if (!hasCamera_) return {};
    const Mat4 viewProjection = projection_ * view_;
    ScreenBounds bounds(viewportWidth, viewportHeight);
    // A globe's mesh lies within its sphere, whose outline on the window lies
    // between the planes through the eye that touch it: x = k z and y = k z
    // (view space, +z forward) for the two roots k of each.
    for (const SphereDraw& s : spheres_) {
        const Vec3 c = Vec3(view_ * s.model[3]);
        const float r = s.radius;
        const float across = c.z * c.z - r * r;
        if (!(c.z > 0 && across > 1e-6f * r * r)) return whole;
        const auto slopes = [&](float side) {
            const float spread = r * std::sqrt(side * side + across);
            return Vec2((side * c.z - spread) / across, (side * c.z + spread) / across);
        };
        const Vec2 kx = slopes(c.x), ky = slopes(c.y);
        for (const float x : {kx.x, kx.y})
            for (const float y : {ky.x, ky.y})
                if (!bounds.add(projection_ * Vec4(x * c.z, y * c.z, c.z, 1.0f))) return whole;
    }
    const auto addQuad = [&](const Mat4& model) {
        const Mat4 mvp = viewProjection * model;
        for (const Vec2 c : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)})
            if (!bounds.add(mvp * Vec4(c, 0.0f, 1.0f))) return false;
        return true;
    };
    for (const CardInstance& card : instances_)
        if (!addQuad(glm::make_mat4(card.model))) return whole;
    for (const QuadDraw& d : details_)
        if (!addQuad(d.model)) return whole;
    // A spark is a square of its size facing the eye.
    for (const RenderSpark& spark : list_.sparks) {
        const Vec4 centre = view_ * Vec4(spark.x, spark.y, spark.z, 1.0f);
        for (const Vec2 c : {Vec2(-0.5f, -0.5f), Vec2(0.5f, 0.5f)}) {
            const Vec4 corner(Vec2(centre) + c * spark.size, centre.z, 1.0f);
            if (!bounds.add(projection_ * corner)) return whole;
        }
    }
    return bounds.rect();
}

SceneRenderer::SkyKey SceneRenderer::skyKey(int viewportWidth, int viewportHeight, bool withHalos) const {
    SkyKey key{viewportWidth, viewportHeight, withHalos, {clear_.r, clear_.g, clear_.b}};
    for (const QuadDraw& d : backdrops_) {
        const Mat4 mvp = projection_ * view_ * d.model;
        key.parts.insert(key.parts.end(), glm::value_ptr(mvp), glm::value_ptr(mvp) + 16);
        key.parts.insert(key.parts.end(),
                         {static_cast<float>(d.texture), d.tint.r, d.tint.g, d.tint.b, d.tint.a});
    }
    if (withHalos) {
        key.parts.insert(key.parts.end(), glm::value_ptr(projection_), glm::value_ptr(projection_) + 16);
        for (const SphereDraw& s : globes_) {
            // The radius from the scale: a spinning globe's axes change in their last bits.
            const Vec3 center = Vec3(view_ * s.model[3]);
            key.parts.insert(key.parts.end(), {center.x, center.y, center.z, s.radius, s.lit ? 1.0f : 0.0f});
        }
    }
    return key;
}

void SceneRenderer::updateSky(SkyKey key) const {
    if (skyValid_ && key == skyKey_) return;
    const int viewportWidth = key.width, viewportHeight = key.height;
    // The cached sky is made whole, whatever part of the window this frame draws.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    if (!skyTexture_ || key.width != skyKey_.width || key.height != skyKey_.height) {
        skyTexture_ = makeTexture();
        glBindTexture(GL_TEXTURE_2D, skyTexture_.id());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, viewportWidth, viewportHeight);
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        skyFramebuffer_ = Framebuffer(id);
        glBindFramebuffer(GL_FRAMEBUFFER, skyFramebuffer_.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, skyTexture_.id(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, skyFramebuffer_.id());
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(clear_.r, clear_.g, clear_.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    drawBackdrops();
    // The opaque globes are drawn over the glow's inner part, as the depth test would hide it.
    if (key.halos) drawHalos(false);
    skyValid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    skyKey_ = std::move(key);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

void SceneRenderer::drawSky(bool behind, bool depthTested) const {
    // On the far plane: behind what is drawn already, it shows only where nothing is.
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthFunc(behind ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky_.id());
    glBindVertexArray(skyVao_.id());
    glBindTexture(GL_TEXTURE_2D, skyTexture_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_BLEND);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::draw(int viewportWidth, int viewportHeight) const {
    // Behind opaque globes the sky, glow included, is only copied where it
    // shows; a see-through globe needs it first, and its glow drawn after it.
    const bool opaque =
        std::all_of(globes_.begin(), globes_.end(), [](const SphereDraw& s) { return s.tint.a >= 1.0f; });
    const bool cached = hasCamera_ && (!backdrops_.empty() || (opaque && !globes_.empty()));
    const bool oneOpaqueGlobe = opaque && globes_.size() == 1;
    // A sky not seen in the frame before is drawn straight into this one
    // under one opaque globe (the same pixels as its copy); the cache is made
    // when a second frame in a row shows it. The first frame shows sooner
    // without making the cache, and a zoom, whose sky changes every frame,
    // draws it once a frame instead of twice.
    bool direct = false;
    if (cached) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        SkyKey key = skyKey(viewportWidth, viewportHeight, opaque);
        direct = oneOpaqueGlobe && !(skyValid_ && key == skyKey_) && !(key == drawnSky_);
        if (direct) {
            drawnSky_ = std::move(key);
        } else {
            updateSky(std::move(key));
        }
    }
    const bool copy = cached && !direct && skyValid_;
    // One opaque globe over the copied sky needs no depth buffer at all: the
    // sky is copied first, the globe's front faces cover each of its pixels
    // once, and the cards work out for themselves where the globe hides them.
    // The software rasterizers spend more on the depth test than on the globe.
    const bool depthless = (copy || direct) && oneOpaqueGlobe;
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(clear_.r, clear_.g, clear_.b, 1.0f);
    glDepthMask(GL_TRUE);
    // The copied sky (clear colour included) and the globes together cover every pixel.
    if (direct) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (!depthless) {
        glClear(copy ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!hasCamera_) return;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (depthless) {
        if (direct) {
            // As the cache is made: the backdrops, then the glow.
            drawBackdrops();
            drawHalos(false);
        } else {
            drawSky(false, false);
        }
        drawSpheres(false);
        drawCards(true);
    } else {
        if (!copy) drawBackdrops();
        if (copy && !opaque) drawSky(false, true);
        drawSpheres(true);
        if (copy && opaque) {
            drawSky(true, true);
        } else {
            drawHalos(true);
        }
        drawCards(false);
    }
    drawParticles();
    glBindVertexArray(0);
}

// Paints the backdrops in scene order, each over the one before, with no depth read or written. It
// serves both the cached sky and the direct path, so it uses whichever framebuffer is bound.
void SceneRenderer::drawBackdrops() const {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(backdrop_.id());
    glBindVertexArray(quadVao_.id());
    for (const QuadDraw& d : backdrops_) {
        setMatrix(backdrop_, "uModelViewProjection", projection_ * view_ * d.model);
        setColor(backdrop_, "uTint", d.tint);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

void SceneRenderer::drawHalos(bool depthTested) const {
    // The ring lies in the plane through the globe's centre, so the globe's
    // depth hides the part of it inside the silhouette.
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    bool bound = false;
    for (const SphereDraw& s : globes_) {
        if (!s.lit) continue;
        const Vec3 center = Vec3(view_ * s.model[3]);
        const float radius = s.radius;
        const float distance = glm::length(center);
        const float reach = radius * (1.0f + kGlowReach);
        if (center.z <= 0 || distance <= reach * 1.01f) continue;
        // Where rays passing the centre at `miss` cross that plane.
        const auto inPlane = [distance](float miss) {
            return miss * distance / std::sqrt(distance * distance - miss * miss);
        };
        if (!bound) {
            glUseProgram(halo_.id());
            setMatrix(halo_, "uProjection", projection_);
            setColor(halo_, "uColor", kAtmosphere);
            glBindVertexArray(ringVao_.id());
            bound = true;
        }
        setVec3(halo_, "uCenter", center);
        glUniform1f(uniform(halo_, "uRadius"), radius);
        glUniform1f(uniform(halo_, "uInner"), inPlane(radius) * 0.95f);
        glUniform1f(uniform(halo_, "uOuter"), inPlane(reach) * 1.05f);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, ringVertexCount_);
    }
}

void SceneRenderer::drawSpheres(bool depthTested) const {
    if (spheres_.empty()) return;
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glUseProgram(globe_.id());
    setMatrix(globe_, "uProjection", projection_);
    setVec3(globe_, "uLightDir", kLightDirection);
    glBindVertexArray(sphereVao_.id());
    for (const SphereDraw& s : spheres_) {
        setMatrix(globe_, "uModelView", view_ * s.model);
        setColor(globe_, "uTint", s.tint);
        glUniform1f(uniform(globe_, "uLit"), s.lit ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, s.texture);
        // The map wraps around in longitude, so the seam filters across.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        // Each pixel reads the one mipmap level nearest its size on the map,
        // not the two around it: half the texture reads for the same look.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        if (s.tint.a < 1.0f) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        glDrawElements(GL_TRIANGLES, sphereIndexCount_, GL_UNSIGNED_SHORT, bufferOffset(0));
    }
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::drawCards(bool behindGlobeTest) const {
    if (cardRuns_.empty()) return;
    // Back to front, each over the ones behind: only the globe's depth matters,
    // and without depth writes the hidden parts are not shaded at all. Without
    // a depth buffer each card's pixels ask whether the globe lies in front.
    if (behindGlobeTest) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Vec4 globe(0.0f);
    if (behindGlobeTest && !globes_.empty())
        globe = Vec4(Vec3(view_ * globes_.front().model[3]), globes_.front().radius);
    // A card drawn large reads its own picture, with a program of its own.
    const bool anyDetail =
        std::any_of(cardRuns_.begin(), cardRuns_.end(), [](const CardRun& r) { return r.detail >= 0; });
    const Program& quad = anyDetail ? built(quad_) : cards_;
    for (const Program* p : {&cards_, &quad}) {
        if (!*p) continue;
        glUseProgram(p->id());
        setMatrix(*p, "uView", view_);
        setMatrix(*p, "uProjection", projection_);
        setVec3(*p, "uLightDir", kLightDirection);
        glUniform4f(uniform(*p, "uGlobe"), globe.x, globe.y, globe.z, globe.w);
    }

    for (const CardRun& run : cardRuns_) {
        if (run.detail >= 0) {
            if (!quad) continue;
            const QuadDraw& d = details_[static_cast<std::size_t>(run.detail)];
            glUseProgram(quad.id());
            setMatrix(quad, "uModel", d.model);
            setColor(quad, "uTint", d.tint);
            glUniform1f(uniform(quad, "uLit"), d.lit ? 1.0f : 0.0f);
            glBindVertexArray(quadVao_.id());
            glBindTexture(GL_TEXTURE_2D, d.texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            continue;
        }
        glUseProgram(cards_.id());
        glBindVertexArray(cardVao_.id());
        glBindBuffer(GL_ARRAY_BUFFER, cardInstances_.id());
        // ES 3.0 has no base instance: the run's first instance is an attribute offset.
        const std::size_t base = static_cast<std::size_t>(run.firstInstance) * sizeof(CardInstance);
        for (GLuint column = 0; column < 4; ++column)
            instanceAttribute(1 + column, 4, sizeof(CardInstance),
                              base + offsetof(CardInstance, model) + column * 4 * sizeof(float));
        instanceAttribute(5, 4, sizeof(CardInstance), base + offsetof(CardInstance, tint));
        instanceAttribute(6, 2, sizeof(CardInstance), base + offsetof(CardInstance, layer));
        glBindTexture(GL_TEXTURE_2D_ARRAY, layers_.texture());
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
    }
}

void SceneRenderer::drawParticles() const {
    if (particleRuns_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const Program& particles = built(particles_);
    if (!particles) return;
    glUseProgram(particles.id());
    setMatrix(particles, "uView", view_);
    setMatrix(particles, "uProjection", projection_);
    glBindVertexArray(particleVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.id());
    for (const ParticleRun& run : particleRuns_) {
        const std::size_t base = static_cast<std::size_t>(run.first) * sizeof(RenderSpark);
        instanceAttribute(1, 4, sizeof(RenderSpark), base + offsetof(RenderSpark, x));
        instanceAttribute(2, 4, sizeof(RenderSpark), base + offsetof(RenderSpark, r));
        glUniform1f(uniform(particles, "uUseSprite"), run.sprite != 0 ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, run.sprite != 0 ? run.sprite : textures_.white());
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
    }
}

}  // namespace engine::gl
