// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/script.h"

namespace engine {

// Builds objects, keeps them in creation order and removes them in two phases. destroy() only
// marks an object and its descendants, and lookups skip marked ones from then on; sweepDestroyed()
// later ends their scripts, unlinks their transforms and lets go of them. Templates live in a list
// of their own, so lookups and sweeps do not meet them, and instantiate() makes live copies.
Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Camera& Object::addCamera() {
    camera_ = std::make_unique<Camera>(transform_, scene_.engine().screenSize());
    return *camera_;
}

AudioSource& Object::addAudioSource(int channel) {
    audio_ = std::make_unique<AudioSource>(scene_.engine(), channel);
    return *audio_;
}

// The back pointers are set here, so a script's constructor cannot use object() or engine() yet.
void Object::attachScript(std::unique_ptr<Script> script) {
    script->object_ = this;
    script->engine_ = &scene_.engine();
    scripts_.push_back(std::move(script));
}

// Clearing ends scripts through engine_, so the engine must outlive the scene.
Scene::~Scene() {
    clear();
}

// Appending keeps creation order and leaves existing indices valid for an ObjectRange being
// walked. The reference survives growth of the list, which holds pointers.
Object& Scene::create(std::string name) {
    ++changes_;
    objects_.push_back(std::make_shared<Object>(*this, std::move(name)));
    return *objects_.back();
}

Object& Scene::createTemplate(std::string name) {
    templates_.push_back(std::make_shared<Object>(*this, std::move(name)));
    templates_.back()->template_ = true;
    return *templates_.back();
}

// Children, audio source and scripts are not carried over. The camera is built anew because it is
// tied to its own object's transform; only its field of view is then copied.
Object& Scene::instantiate(const Object& source) {
    Object& copy = create(source.name());
    copy.tag_ = source.tag_;
    copy.transform_.setLocalPosition(source.transform_.localPosition());
    copy.transform_.setLocalRotation(source.transform_.localRotation());
    copy.transform_.setLocalScale(source.transform_.localScale());
    copy.collider_ = source.collider_;
    copy.visual_ = source.visual_;
    copy.animator_ = source.animator_;
    copy.particles_ = source.particles_;
    if (source.camera_) {
        copy.addCamera();
        copy.camera_->fieldOfView = source.camera_->fieldOfView;
    }
    return copy;
}

// The early return keeps repeated calls harmless and skips a subtree whose root is already marked.
void Scene::markDestroyed(Object& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    anyDestroyed_ = true;
    for (auto* child : object.transform_.children()) markDestroyed(child->object());
}

void Scene::destroy(Object& object) {
    if (object.template_) return;
    markDestroyed(object);
}

void Scene::sweepDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    ++changes_;
    std::vector<std::shared_ptr<Object>> gone;
    for (auto& o : objects_)
        if (o->destroyed_) gone.push_back(o);
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
        objects_.end());
    for (auto& o : gone) {
        for (auto& s : o->scripts_) {
            engine_.endScript(*s);
        }
    }
    for (auto& o : gone) {
        o->transform_.detachFromParent();
        for (auto* child : std::vector<Transform*>(o->transform_.children())) {
            child->parent_ = nullptr;
            child->invalidate();
        }
        o->transform_.children_.clear();
    }
    gone.clear();  // the last owners: handles now report the objects gone
}

// Templates are dropped last, without endScript().
void Scene::clear() {
    for (auto& o : objects_) markDestroyed(*o);
    sweepDestroyed();
    templates_.clear();
}

ObjectHandle Scene::handle(Object& object) const {
    return object.handle();
}

// With several matches the oldest unmarked object wins.
Object* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag) return o.get();
    return nullptr;
}

Object* Scene::findByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

Object* Scene::mainCameraHolder() const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == "MainCamera" && o->camera_) return o.get();
    return nullptr;
}

Camera* Scene::mainCamera() const {
    const Object* holder = mainCameraHolder();
    return holder ? holder->camera_.get() : nullptr;
}

Object& Scene::requireMainCameraHolder(std::string_view context) const {
    Object* holder = mainCameraHolder();
    if (!holder) {
        std::string what = "no object tagged MainCamera with a camera";
        if (!context.empty()) what = std::string(context) + ": " + what;
        throw std::runtime_error(what);
    }
    return *holder;
}

// The holder is chosen for having a camera_, so the pointer is not null here.
Camera& Scene::requireMainCamera(std::string_view context) const {
    return *requireMainCameraHolder(context).camera_;
}

}  // namespace engine
