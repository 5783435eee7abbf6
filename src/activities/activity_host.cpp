// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/activity_host.h"

#include <algorithm>
#include <cassert>

namespace activities {

ActivityHost::~ActivityHost() {
    if (active_) active_->end();
}

void ActivityHost::add(std::unique_ptr<Activity> activity) {
    assert(activity);
    activities_.push_back(std::move(activity));
    if (started_ && !active_) {
        active_ = activities_.back().get();
        active_->begin(host_);
    }
}

void ActivityHost::start() {
    if (started_) return;
    started_ = true;
    if (!active_ && !activities_.empty()) {
        active_ = activities_.front().get();
        active_->begin(host_);
    }
}

bool ActivityHost::activate(std::string_view name) {
    const auto found = std::find_if(activities_.begin(), activities_.end(),
                                    [&](const auto& activity) { return activity->name() == name; });
    if (found == activities_.end()) return false;
    if (active_ == found->get()) return true;
    if (active_) active_->end();
    active_ = found->get();
    active_->begin(host_);
    started_ = true;
    return true;
}

Activity* ActivityHost::find(std::string_view name) const {
    for (const auto& activity : activities_)
        if (activity->name() == name) return activity.get();
    return nullptr;
}

void ActivityHost::afterEvent() {
    if (!leaving_) return;
    leaving_ = false;
    if (!activities_.empty()) activate(activities_.front()->name());
}

std::vector<std::string_view> ActivityHost::names() const {
    std::vector<std::string_view> out;
    for (const auto& activity : activities_) out.push_back(activity->name());
    return out;
}

void ActivityHost::cardTapped(data::AnimalId animal) {
    if (active_) active_->cardTapped(animal);
    afterEvent();
}

bool ActivityHost::escape() {
    const bool used = active_ && active_->escape();
    afterEvent();
    return used;
}

void ActivityHost::gui() {
    // The buttons first (under the active activity's pages); a press switches
    // once every button has had the pass.
    Activity* pressed = nullptr;
    for (const auto& activity : activities_)
        if (activity->launcher(host_, activity.get() == active_)) pressed = activity.get();
    if (pressed == active_ && pressed && !activities_.empty() && pressed != activities_.front().get())
        activate(activities_.front()->name());
    else if (pressed)
        activate(pressed->name());
    if (active_) active_->gui();
    afterEvent();
}

void ActivityHost::frame(double seconds) {
    if (active_) active_->frame(seconds);
    afterEvent();
}

void ActivityHost::languageChanged(data::LanguageId language) {
    if (active_) active_->languageChanged(language);
    afterEvent();
}

void ActivityHost::narrationFinished(data::AnimalId animal) {
    if (active_) active_->narrationFinished(animal);
    afterEvent();
}

void ActivityHost::addCard(CardSlot& card) {
    if (std::find(cards_.begin(), cards_.end(), &card) == cards_.end()) cards_.push_back(&card);
}

void ActivityHost::removeCard(const CardSlot& card) {
    std::erase(cards_, &card);
}

CardSlot* ActivityHost::card(data::AnimalId animal) const {
    for (CardSlot* card : cards_)
        if (card->animal() == animal) return card;
    return nullptr;
}

}  // namespace activities
