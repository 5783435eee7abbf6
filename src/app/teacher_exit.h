// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's way out of the classroom mode: Shift, Ctrl and Escape held
// together for two seconds. A child's Escape alone, or a quick press of all
// three, does nothing.

#include <optional>

namespace app {

class TeacherExit {
public:
    static constexpr double kHoldSeconds = 2.0;

    // Called every frame with whether all three keys are down and the wall
    // clock in seconds; true once they have been held long enough.
    bool update(bool allThreeDown, double now) {
        if (!allThreeDown) {
            since_.reset();
            return false;
        }
        if (!since_) since_ = now;
        return now - *since_ >= kHoldSeconds;
    }

private:
    std::optional<double> since_;
};

}  // namespace app
