#pragma once
// The objects of the running scene, and the templates they can be copied from.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an object in the scene (or a template, kept out of the frame).
    Object& create(std::string name);
    Object& createTemplate(std::string name);
    // Copies a template's name, tag, local pose and components (scripts excepted).
    Object& instantiate(const Object& source);

    // Marks an object and its children; they go away at the end of the frame.
    void destroy(Object& object);
    // Removes the marked objects (end of the frame); handles to them report them gone.
    void sweepDestroyed();
    // Destroys every object now (scene end), calling their destruction hooks.
    void clear();

    ObjectHandle handle(Object& object) const;
    Object* findWithTag(std::string_view tag) const;
    Object* findByName(std::string_view name) const;
    // The camera of the first object tagged "MainCamera", or null.
    Camera* mainCamera() const;
    Object* mainCameraObject() const { return findWithTag("MainCamera"); }

    // Live (not template) objects in creation order.
    std::vector<Object*> objects() const;
    size_t size() const { return objects_.size(); }
    Engine& engine() const { return engine_; }

private:
    void markDestroyed(Object& object);

    Engine& engine_;
    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<std::shared_ptr<Object>> templates_;
    bool anyDestroyed_ = false;
};

}  // namespace engine
