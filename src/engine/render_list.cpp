// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene.h"

namespace engine {
namespace {

// A card is a unit quad in its x-y plane.
constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};

struct View {
    Mat4 view, projection;
    Vec2 screen;
    std::span<const GuiRect> covers;
};

// Whether what lies within these view-space points' hull leaves no pixel
// visible, and why: off the window, or under one of the covers.
LeftOut unseen(const View& v, const Vec3* points, int count) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < count; ++i) {
        const Vec4 clip = v.projection * Vec4(points[i], 1.0f);
        if (clip.w <= 1e-4f) return LeftOut::None;  // reaches behind the eye
        const float x = (clip.x / clip.w + 1.0f) * 0.5f * v.screen.x;
        const float y = (1.0f - clip.y / clip.w) * 0.5f * v.screen.y;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    // What shows of it on the window, a pixel wider for the edge's filtering.
    x0 = std::max(x0 - 1.0f, 0.0f);
    y0 = std::max(y0 - 1.0f, 0.0f);
    x1 = std::min(x1 + 1.0f, v.screen.x);
    y1 = std::min(y1 + 1.0f, v.screen.y);
    if (x1 <= x0 || y1 <= y0) return LeftOut::OffWindow;
    const bool covered = std::any_of(v.covers.begin(), v.covers.end(), [&](const GuiRect& c) {
        return c.x <= x0 && c.y <= y0 && c.x + c.width >= x1 && c.y + c.height >= y1;
    });
    return covered ? LeftOut::UnderCover : LeftOut::None;
}

// Whether a card's four corners (view space) all lie behind one opaque globe.
bool hiddenByGlobes(const std::vector<OpaqueSphere>& globes, const Vec3 (&corners)[4]) {
    for (const OpaqueSphere& g : globes) {
        const Vec3 center = g.viewCentre;
        const float radius = g.radius;
        bool allHidden = true;
        for (const Vec3& p : corners) {
            // The corner is hidden when the ray from the eye enters the globe before reaching it.
            const float distance = glm::length(p);
            const Vec3 ray = p / std::max(distance, 1e-6f);
            const float along = glm::dot(center, ray);
            const float miss2 = glm::dot(center, center) - along * along;
            const float enter = along - std::sqrt(std::max(radius * radius - miss2, 0.0f));
            if (along <= 0 || miss2 >= radius * radius || enter <= 0 || enter >= distance) {
                allHidden = false;
                break;
            }
        }
        if (allHidden) return true;
    }
    return false;
}

// Whether a point lies behind one of the opaque globes, seen from `eye`.
bool pointBehindGlobes(const std::vector<OpaqueSphere>& globes, Vec3 eye, Vec3 p) {
    const Vec3 d = p - eye;
    const float length = glm::length(d);
    if (length <= 0) return false;
    const Ray ray{eye, d / length};
    return std::any_of(globes.begin(), globes.end(), [&](const OpaqueSphere& g) {
        const auto hit = raySphere(ray, g.worldCentre, g.radius);
        return hit && *hit < length - 0.01f;
    });
}

// Whether a globe (its outline on the window) leaves no pixel visible.
LeftOut globeUnseen(const View& v, const RenderItem& globe) {
    const Vec3 c = Vec3(v.view * globe.model[3]);
    if (c.z <= globe.radius * 1.01f) return LeftOut::None;
    // In the plane of each screen axis and the view direction, the two lines
    // from the eye that touch the globe.
    const auto touching = [&](float across, float* low, float* high) {
        const float middle = std::atan2(across, c.z);
        const float spread = std::asin(std::min(globe.radius / std::sqrt(across * across + c.z * c.z), 1.0f));
        *low = std::tan(middle - spread);
        *high = std::tan(middle + spread);
    };
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    touching(c.x, &x0, &x1);
    touching(c.y, &y0, &y1);
    const Vec3 bounds[4] = {{x0, c.y / c.z, 1}, {x1, c.y / c.z, 1}, {c.x / c.z, y0, 1}, {c.x / c.z, y1, 1}};
    return unseen(v, bounds, 4);
}

}  // namespace

const char* leftOutName(LeftOut why) {
    switch (why) {
        case LeftOut::None:
            return "";
        case LeftOut::BehindGlobe:
            return "behind-globe";
        case LeftOut::OffWindow:
            return "off-window";
        case LeftOut::UnderCover:
            return "under-cover";
        case LeftOut::Clear:
            return "clear";
    }
    return "?";
}

std::optional<Vec3> RenderList::seenCentre(const RenderItem& card) const {
    if (!hasCamera || card.kind != RenderItem::Kind::Card || !card.object) return std::nullopt;
    const Transform& t = card.object->transform();
    const Vec3 p = t.position();
    const Vec3 face = t.rotation() * Vec3(0, 0, -1);
    if (glm::dot(face, eye - p) <= 0) return std::nullopt;
    const Vec3 s = toScreen(p);
    if (s.z <= 0 || s.x < 0 || s.x >= screen.x || s.y < 0 || s.y >= screen.y) return std::nullopt;
    if (pointBehindGlobes(opaqueGlobes, eye, p)) return std::nullopt;
    return s;
}

const RenderItem* RenderList::find(const Object& object) const {
    for (const auto* items : {&backdrops, &globes, &cards, &leftOut})
        for (const RenderItem& item : *items)
            if (item.object == &object) return &item;
    return nullptr;
}

void buildRenderList(const Scene& scene, std::span<const GuiRect> covers, RenderList& list) {
    list.hasCamera = false;
    list.backdrops.clear();
    list.globes.clear();
    list.cards.clear();
    list.leftOut.clear();
    list.sparks.clear();
    list.sparkRuns.clear();
    list.opaqueGlobes.clear();
    const Object* holder = scene.mainCameraHolder();
    const Camera* camera = holder ? holder->camera() : nullptr;
    if (!camera) return;
    list.hasCamera = true;
    const View v{camera->viewMatrix(), camera->projectionMatrix(), camera->screenSize(), covers};
    list.view = v.view;
    list.projection = v.projection;
    list.screen = v.screen;
    list.clear = camera->clearColor;
    const float pixelsPerUnit = v.projection[1][1] * v.screen.y * 0.5f;
    list.eye = holder->transform().position();
    list.toScreen = camera->screenProjector();

    // The globes first: the cards behind them are left out.
    std::vector<OpaqueSphere>& occluders = list.opaqueGlobes;
    int index = 0;
    for (const Object* object : scene.objects()) {
        const int sceneIndex = index++;
        const auto& visual = object->visual();
        if (object->isDestroyed() || !visual || visual->shape != Visual::Shape::Sphere) continue;
        const Vec3 scale = object->transform().lossyScale();
        const Mat4 world = object->transform().localToWorld();
        RenderItem g;
        g.kind = RenderItem::Kind::Globe;
        g.object = object;
        g.sceneIndex = sceneIndex;
        g.picture = &visual->texture;
        g.model = glm::scale(world, Vec3(visual->radius));
        g.tint = visual->tint;
        g.lit = visual->lit;
        // From the scale, which stays exact while the globe spins (its axes do not).
        g.radius = visual->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        g.depth = (v.view * g.model[3]).z;
        g.leftOut = globeUnseen(v, g);
        if (g.tint.a >= 1.0f) occluders.push_back({Vec3(v.view * g.model[3]), Vec3(world[3]), g.radius});
        list.globes.push_back(g);
    }

    index = 0;
    for (const Object* object : scene.objects()) {
        const int sceneIndex = index++;
        if (object->isDestroyed()) continue;
        if (const auto& visual = object->visual(); visual && visual->shape != Visual::Shape::Sphere) {
            RenderItem item;
            item.object = object;
            item.sceneIndex = sceneIndex;
            item.picture = &visual->texture;
            item.model = object->transform().localToWorld();
            item.tint = visual->tint;
            item.lit = visual->lit;
            if (visual->shape == Visual::Shape::Backdrop) {
                item.kind = RenderItem::Kind::Backdrop;
                item.lit = false;
                list.backdrops.push_back(item);
            } else {
                item.kind = RenderItem::Kind::Card;
                const Mat4 modelView = v.view * item.model;
                Vec3 corners[4];
                for (int i = 0; i < 4; ++i) corners[i] = Vec3(modelView * Vec4(kCorners[i], 0.0f, 1.0f));
                item.depth = (v.view * item.model[3]).z;
                item.pixelHeight =
                    glm::length(Vec3(item.model[1])) * pixelsPerUnit / std::max(item.depth, 1e-3f);
                // A clear card costs its whole area for nothing: the shade
                // between the globe and an open card covers the window.
                item.leftOut = item.tint.a < kLeastVisibleFade      ? LeftOut::Clear
                               : hiddenByGlobes(occluders, corners) ? LeftOut::BehindGlobe
                                                                    : unseen(v, corners, 4);
                (item.leftOut == LeftOut::None ? list.cards : list.leftOut).push_back(item);
            }
        }
        if (const auto& effect = object->particles(); effect && !effect->particles.empty()) {
            const TexturePtr* sprite = &effect->settings.sprite;
            if (list.sparkRuns.empty() || *list.sparkRuns.back().sprite != *sprite)
                list.sparkRuns.push_back({sprite, static_cast<int>(list.sparks.size()), 0});
            for (const Particle& p : effect->particles) {
                const float t = std::clamp(p.age / std::max(p.lifetime, 1e-3f), 0.0f, 1.0f);
                // A quick fade-in, then a long fade-out; sparks shrink a little as they go.
                const float fade = std::min(1.0f, t / 0.06f) * (1.0f - t) * (1.0f - t);
                list.sparks.push_back({p.position.x, p.position.y, p.position.z, p.size * (1.0f - 0.35f * t),
                                       p.color.r, p.color.g, p.color.b, p.color.a * fade});
                ++list.sparkRuns.back().count;
            }
        }
    }
    // Far cards first, so a near card's soft edge blends over what lies behind it.
    std::sort(list.cards.begin(), list.cards.end(),
              [](const RenderItem& a, const RenderItem& b) { return a.depth > b.depth; });
}

}  // namespace engine
