// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity host: holds the activities of the scene, one of them active,
// passes it the scene's events, and keeps the cards' slots for the Host's
// operations that reach a card.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/activity.h"

namespace activities {

class ActivityHost {
public:
    explicit ActivityHost(Host& host) : host_(host) {}
    ~ActivityHost();
    ActivityHost(const ActivityHost&) = delete;
    ActivityHost& operator=(const ActivityHost&) = delete;

    // Adds an activity; the first one added becomes active once start() runs.
    void add(std::unique_ptr<Activity> activity);
    // Begins the first activity (at scene start).
    void start();
    // Makes the named activity the active one (the last one ends first); false
    // and nothing changes when there is none of that name.
    bool activate(std::string_view name);
    Activity* active() const { return active_; }
    // The activity of that name; null when there is none.
    Activity* find(std::string_view name) const;
    std::vector<std::string_view> names() const;
    // The active activity asked to leave (Host::leave): the first one becomes
    // active once the event being handled has ended.
    void leaveSoon() { leaving_ = true; }
    // The active activity shows a page over the whole screen.
    bool coversScreen() const { return active_ && active_->coversScreen(); }

    // The scene's events, passed to the active activity.
    void cardTapped(data::AnimalId animal);
    bool escape();
    // Every activity's start button, then the active activity's pass.
    void gui();
    void frame(double seconds);
    void languageChanged(data::LanguageId language);
    void narrationFinished(data::AnimalId animal);

    // The cards' slots.
    void addCard(CardSlot& card);
    void removeCard(const CardSlot& card);
    CardSlot* card(data::AnimalId animal) const;
    const std::vector<CardSlot*>& cards() const { return cards_; }

private:
    // Makes the first activity active again when the active one asked to leave.
    void afterEvent();

    Host& host_;
    std::vector<std::unique_ptr<Activity>> activities_;
    Activity* active_ = nullptr;
    bool started_ = false;
    bool leaving_ = false;
    std::vector<CardSlot*> cards_;
};

}  // namespace activities
