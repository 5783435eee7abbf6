// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/effect.h"

#include <stdexcept>

#include "engine/engine.h"

namespace {

engine::Json vec(engine::Vec3 v) {
    return engine::Json::array({v.x, v.y, v.z});
}

void report(const engine::Engine& e, std::string_view owner, const char* op, const engine::Object& o) {
    e.emit("effect", engine::Json::object({{"owner", owner},
                                           {"op", op},
                                           {"template", o.name()},
                                           {"position", vec(o.transform().position())}}));
}

}  // namespace

engine::ObjectHandle replaceEffect(engine::Engine& engine, const engine::ObjectHandle& current,
                                   const std::vector<engine::Object*>& templates, std::string_view owner,
                                   std::optional<engine::Vec3> position) {
    if (engine::Object* old = current.get(); old && !old->isDestroyed()) {
        report(engine, owner, "destroy", *old);
        engine.scene().destroy(*old);
    }
    if (templates.empty()) throw std::out_of_range("the effect template list is empty");
    const int count = static_cast<int>(templates.size());
    const int index = engine.randomRange(0, count);
    const engine::Object* source = templates.at(static_cast<size_t>(index));
    if (!source) throw std::runtime_error("effect template " + std::to_string(index) + " is missing");
    engine::Object& instance = engine.scene().instantiate(*source);
    if (position) instance.transform().setPosition(*position);
    report(engine, owner, "create", instance);
    return instance.handle();
}
