// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw_record.h"

#include <filesystem>

#include "engine/object.h"
#include "engine/render_list.h"

namespace app {

namespace {

using engine::Json;
using engine::RenderItem;

const char* kindName(RenderItem::Kind kind) {
    switch (kind) {
        case RenderItem::Kind::Backdrop:
            return "backdrop";
        case RenderItem::Kind::Globe:
            return "globe";
        case RenderItem::Kind::Card:
            return "card";
    }
    return "?";
}

Json item(const engine::RenderList& list, const RenderItem& i) {
    Json j = Json::object({{"kind", kindName(i.kind)}, {"object", i.object ? i.object->name() : ""}});
    if (i.picture && *i.picture) {
        // Its asset name, or the file it is read from (the headless machine reads no pictures).
        const engine::Texture& t = **i.picture;
        const std::string name = !t.name.empty() ? t.name : std::filesystem::path(t.file).filename().string();
        if (!name.empty()) j.set("picture", name);
    }
    if (i.leftOut != engine::LeftOut::None) {
        j.set("why", engine::leftOutName(i.leftOut));
        return j;
    }
    j.set("fade", i.tint.a);
    if (i.kind == RenderItem::Kind::Backdrop) return j;
    // Where its centre is on the window, in window pixels (y down) as input scripts give them.
    const engine::Vec3 s = list.toScreen(engine::Vec3(i.model[3]));
    if (s.z > 0) j.set("at", Json::array({s.x, list.screen.y - s.y}));
    if (i.kind == RenderItem::Kind::Card) j.set("height", i.pixelHeight);
    return j;
}

}  // namespace

Json drawRecord(const engine::RenderList& list) {
    Json drawn = Json::Array{};
    Json leftOut = Json::Array{};
    for (const RenderItem& b : list.backdrops) drawn.push(item(list, b));
    for (const RenderItem& g : list.globes)
        (g.leftOut == engine::LeftOut::None ? drawn : leftOut).push(item(list, g));
    for (const RenderItem& c : list.cards) drawn.push(item(list, c));
    for (const RenderItem& c : list.leftOut) leftOut.push(item(list, c));
    return Json::object({{"camera", list.hasCamera},
                         {"drawn", std::move(drawn)},
                         {"leftOut", std::move(leftOut)},
                         {"sparks", static_cast<std::int64_t>(list.sparks.size())}});
}

std::optional<Json> DrawTrace::next(const engine::RenderList* list) {
    if (!list) return std::nullopt;
    Json record = drawRecord(*list);
    std::string text = record.dump();
    if (text == last_) return std::nullopt;
    last_ = std::move(text);
    return record;
}

}  // namespace app
