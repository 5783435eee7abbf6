// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene objects: a name, a tag, a transform and components (scripts, at most one
// camera, audio source, collider, visual, animator and particle effect).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/transform.h"
#include "engine/visual.h"

namespace engine {

class Engine;
class Scene;
class Script;
class AudioSource;
class ObjectHandle;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    // A weak handle to this object.
    ObjectHandle handle();

    // Adds a script; it gets its scene-start hook before its first frame.
    template <class T, class... Args>
    T& addScript(Args&&... args) {
        auto script = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *script;
        attachScript(std::move(script));
        return ref;
    }
    // The first script of kind T on this object, or null.
    template <class T>
    T* getScript() const {
        for (const auto& s : scripts_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }

    Camera* camera() { return camera_.get(); }
    const Camera* camera() const { return camera_.get(); }
    Camera& addCamera();
    AudioSource* audioSource() { return audio_.get(); }
    AudioSource& addAudioSource(int channel);
    std::optional<Collider>& collider() { return collider_; }
    const std::optional<Collider>& collider() const { return collider_; }
    std::optional<Visual>& visual() { return visual_; }
    const std::optional<Visual>& visual() const { return visual_; }
    std::optional<Animator>& animator() { return animator_; }
    std::optional<ParticleEffect>& particles() { return particles_; }
    const std::optional<ParticleEffect>& particles() const { return particles_; }

    // Marked for destruction; it goes away at the end of the frame.
    bool isDestroyed() const { return destroyed_; }
    // A template is kept out of the frame: it is only copied.
    bool isTemplate() const { return template_; }

private:
    void attachScript(std::unique_ptr<Script> script);

    Scene& scene_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    std::vector<std::unique_ptr<Script>> scripts_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<AudioSource> audio_;
    std::optional<Collider> collider_;
    std::optional<Visual> visual_;
    std::optional<Animator> animator_;
    std::optional<ParticleEffect> particles_;
    bool destroyed_ = false;
    bool template_ = false;

    friend class Scene;
};

// A weak reference to a scene object: empty, alive, or reporting that its object is gone.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(std::weak_ptr<Object> ref) : ref_(std::move(ref)) {}

    // The object, or null once it has been destroyed (or for an empty handle).
    Object* get() const { return ref_.lock().get(); }
    bool exists() const { return !ref_.expired(); }
    Object* operator->() const { return get(); }
    explicit operator bool() const { return exists(); }
    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
        return !a.ref_.owner_before(b.ref_) && !b.ref_.owner_before(a.ref_);
    }

private:
    std::weak_ptr<Object> ref_;
};

inline ObjectHandle Object::handle() {
    return ObjectHandle(weak_from_this());
}

}  // namespace engine
