// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base class of the scene scripts. The engine calls the hooks at fixed moments:
// scene start (once, before the script's first frame), every frame, every fixed
// step, every GUI pass, a click on the object's collider, and destruction.

#include <functional>
#include <map>
#include <string>

#include "engine/routine.h"

namespace engine {

class Engine;
class Object;

class Script {
public:
    virtual ~Script() = default;

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onGui() {}
    virtual void onClick() {}
    virtual void onDestroy() {}

    Object& object() const { return *object_; }
    Engine& engine() const { return *engine_; }

    // Runs the routine's first step now; later steps follow in the frame loop.
    void startRoutine(Routine routine, std::string name = "routine");

    // Operations that messages may name (the platform's replies by name).
    using MessageHandler = std::function<void(const std::string&)>;
    void registerMessage(std::string method, MessageHandler handler) {
        messages_[std::move(method)] = std::move(handler);
    }
    // Runs the operation if this script has it.
    bool receiveMessage(const std::string& method, const std::string& arg) const;

    // GUI layering among scripts of equal depth: a higher layer lies above.
    int guiLayer() const { return guiLayer_; }
    void setGuiLayer(int layer) { guiLayer_ = layer; }
    // The GUI depth this script set in its last pass (lower lies above).
    int guiDepth() const { return guiDepth_; }

    // A short name for error reports ("GameController on GameController").
    virtual std::string scriptName() const { return "Script"; }

private:
    Object* object_ = nullptr;
    Engine* engine_ = nullptr;
    bool started_ = false;
    int guiLayer_ = 0;
    int guiDepth_ = 0;
    std::map<std::string, MessageHandler, std::less<>> messages_;

    friend class Object;
    friend class Scene;
    friend class Engine;
};

}  // namespace engine
