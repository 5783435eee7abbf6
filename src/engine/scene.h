// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objects of the running scene, and the templates they can be copied from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class Engine;
class Scene;

// The live objects of a scene as they stood when the range was taken, without
// copying the list: objects created while it is walked are not visited (they
// are appended after its end), and destroyed ones stay in place until the end
// of the frame, marked. Walking it after the end-of-frame sweep is a mistake.
class ObjectRange {
public:
    class Iterator {
    public:
        Iterator(const std::vector<std::shared_ptr<Object>>* list, std::size_t index)
            : list_(list), index_(index) {}
        Object* operator*() const { return (*list_)[index_].get(); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        // A list cleared under the walk ends it.
        bool operator==(const Iterator& other) const {
            return std::min(index_, list_->size()) == std::min(other.index_, list_->size());
        }

    private:
        const std::vector<std::shared_ptr<Object>>* list_;
        std::size_t index_;
    };

    explicit ObjectRange(const std::vector<std::shared_ptr<Object>>& list)
        : list_(&list), end_(list.size()) {}
    Iterator begin() const { return {list_, 0}; }
    Iterator end() const { return {list_, end_}; }
    std::size_t size() const { return end_; }

private:
    const std::vector<std::shared_ptr<Object>>* list_;
    std::size_t end_;
};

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
    // The first object tagged "MainCamera" that has a camera, and its camera; null without one.
    Object* mainCameraHolder() const;
    Camera* mainCamera() const;
    // The same, for a script that cannot go on without it: throws std::runtime_error
    // ("<context>: no object tagged MainCamera with a camera") when there is none.
    Object& requireMainCameraHolder(std::string_view context = {}) const;
    Camera& requireMainCamera(std::string_view context = {}) const;

    // Live (not template) objects in creation order; see ObjectRange.
    ObjectRange objects() const { return ObjectRange(objects_); }
    size_t size() const { return objects_.size(); }
    // Goes up whenever an object is created or removed.
    std::uint64_t changes() const { return changes_; }
    // Whether objects are marked for removal at the end of the frame.
    bool hasDestroyed() const { return anyDestroyed_; }
    Engine& engine() const { return engine_; }

private:
    void markDestroyed(Object& object);

    Engine& engine_;
    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<std::shared_ptr<Object>> templates_;
    bool anyDestroyed_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace engine
