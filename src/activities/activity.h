// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activities: what the child does with the globe. A card tap, Escape, each GUI
// pass and each frame reach the active activity through the host; the
// activity answers through the Host's operations. Exploring (a tapped card
// flies to the front) is the default; another activity is one folder under
// src/activities/ with a class that implements Activity.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ids.h"
#include "engine/json.h"
#include "engine/math.h"

#include "engine/texture.h"

namespace engine {
class Gui;
struct PlaySettings;
class PreferenceStore;
class Transform;
}  // namespace engine

namespace activities {

// A question about an animal: its name said with a phrase of the language
// ("Where is the ...?"), recorded in the pack or given to the speech service.
struct Question {
    std::string phrase;            // in the language's script; empty: the name alone
    bool phraseAfterName = false;  // the phrase follows the name
    std::string clipFolder;        // the pack's folder of the phrase's clip; empty: none
    bool callForName = false;      // the language has no voice: the call stands for the name
    std::string leadSound;         // a short sound of the scene said first ("" none)
};

// What an activity may ask of the scene.
class Host {
public:
    virtual ~Host() = default;

    // Says the animal's name in the current language (cutting off what plays).
    virtual void sayName(data::AnimalId animal) = 0;
    // Plays the animal's call once what plays has ended.
    virtual void playCall(data::AnimalId animal) = 0;
    // Plays a short sound the scene carries under that name; false when it has none.
    virtual bool playSound(const std::string& name) = 0;
    // Opens the animal's card as a tap does while exploring: it flies to the
    // front, its name is said and its call played. False when refused (a card
    // is already open or flying, a box of the menu is up, no such card).
    virtual bool openCard(data::AnimalId animal) = 0;
    // Turns the globe about its axis so that the animal's card faces the
    // camera; false when there is no such card or the globe is held by an open card.
    virtual bool turnGlobeToward(data::AnimalId animal) = 0;
    // Lights the card up (or puts it back as it was).
    virtual void setGlow(data::AnimalId animal, bool on) = 0;
    // The cards the child can see now: on screen, facing the camera, not behind the globe.
    virtual std::vector<data::AnimalId> visibleCards() const = 0;
    virtual data::LanguageId language() const = 0;
    virtual const engine::PlaySettings& settings() const = 0;
    // The preference store (null on a device without one).
    virtual engine::PreferenceStore* preferences() const = 0;
    // The seed of this run's random integers.
    virtual std::uint32_t seed() const = 0;

    // Sends the open (or flying) card back to its place; false when none is out.
    virtual bool closeCard() { return false; }
    // Says the question about the animal in the current language (cutting off what plays).
    virtual void ask(data::AnimalId /*animal*/, const Question& /*question*/) {}
    // Turns the globe about its axis toward the animal's card by at most
    // maxDegrees; the degrees still to go afterwards (0: it faces the camera),
    // nullopt when it cannot turn (no such card, a card holds the globe).
    virtual std::optional<float> turnGlobeStep(data::AnimalId /*animal*/, float /*maxDegrees*/) {
        return std::nullopt;
    }
    // A record of the run's trace.
    virtual void trace(std::string_view /*ev*/, const engine::Json& /*fields*/) {}
    // The GUI of this pass (null outside a scene) and the screen's size in pixels.
    virtual engine::Gui* gui() { return nullptr; }
    virtual engine::Vec2 screenSize() const { return {0, 0}; }
    // The picture on the animal's card (null where it has none, as headless).
    virtual engine::TexturePtr cardPicture(data::AnimalId /*animal*/) const { return nullptr; }
    // Whether names are heard in the language at all (recorded, or a voice of
    // the speech service); without, an animal's call stands for its name.
    virtual bool voiced(data::LanguageId /*language*/) const { return true; }
    // A box of the menu or the parent gate is up: presses belong to it.
    virtual bool menuOpen() const { return false; }
    // A card is open or flying.
    virtual bool cardOut() const { return false; }
    // The activity is done: the first activity (exploring) becomes active again
    // once the event being handled has ended.
    virtual void leave() {}
};

class Activity {
public:
    virtual ~Activity() = default;

    // A short name that selects the activity ("explore").
    virtual std::string_view name() const = 0;
    // The activity becomes active, with the host it asks; and stops being active.
    virtual void begin(Host& host) = 0;
    virtual void end() {}
    // A card was tapped while no box of the menu was up and no card was open.
    virtual void cardTapped(data::AnimalId animal) = 0;
    // Escape reached the activity: no box and no card was open. True when the
    // activity used it; otherwise the app quits.
    virtual bool escape() { return false; }
    // Each GUI pass (under the menu's boxes), each frame, and the scene's news.
    virtual void gui() {}
    virtual void frame(double /*seconds*/) {}
    virtual void languageChanged(data::LanguageId /*language*/) {}
    virtual void narrationFinished(data::AnimalId /*animal*/) {}
    // Each GUI pass, before the active activity's gui(), whether this activity
    // is active or not: its start button. True when the button was pressed:
    // the host then makes it active, or, when it was active, leaves it.
    virtual bool launcher(Host& /*host*/, bool /*active*/) { return false; }
    // The activity shows a page over the whole screen: taps on the cards do not reach them.
    virtual bool coversScreen() const { return false; }
    // What the `state` record of a trace shows of the activity; null when it
    // has nothing to show (it never ran).
    virtual engine::Json state() const { return engine::Json(nullptr); }
};

// One card as the host reaches it: the card registers itself at scene start.
class CardSlot {
public:
    virtual ~CardSlot() = default;
    virtual data::AnimalId animal() const = 0;
    // Flies to the front; false when refused (another card is open or flying).
    virtual bool open() = 0;
    // Flies back to its place when open or flying; false when it was home.
    virtual bool close() { return false; }
    virtual void setGlow(bool on) = 0;
    virtual const engine::Transform& pose() const = 0;
};

}  // namespace activities
