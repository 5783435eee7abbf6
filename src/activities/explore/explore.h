// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exploring, the default activity: a tapped card flies to the front, its name
// is said and its call played; Escape is left to the app (it quits).

#include "activities/activity.h"

namespace activities {

class Explore final : public Activity {
public:
    static constexpr std::string_view kName = "explore";

    std::string_view name() const override { return kName; }
    void begin(Host& host) override { host_ = &host; }
    void end() override { host_ = nullptr; }
    void cardTapped(data::AnimalId animal) override;

private:
    Host* host_ = nullptr;
};

}  // namespace activities
