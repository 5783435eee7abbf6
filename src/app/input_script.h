// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input script of a scripted run: one timed event per line.
//
//   at 1.5 tap 640 400
//   at 2 key escape
//   at 3 resize 540 1170

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace app {

struct ScriptedEvent {
    enum class Kind { Input, Snapshot, Quit, Resize };
    double at = 0;
    Kind kind = Kind::Input;
    engine::InputEvent input;
    // A second half delivered one frame after the first (tap, click, key).
    bool hasFollowUp = false;
    engine::InputEvent followUp;
    engine::Vec2 size{0, 0};  // of a resize
    int line = 0;
};

struct InputScript {
    std::vector<ScriptedEvent> events;  // in time order
};

// Parses the whole script; on a bad line returns false with a message naming it.
bool parseInputScript(std::istream& in, InputScript* script, std::string* error);

// Hands out the events due by each frame's clock, and the follow-ups one frame later.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    struct Due {
        std::vector<engine::InputEvent> input;
        bool snapshot = false;
        bool quit = false;
        std::optional<engine::Vec2> resize;  // the last resize due, if any
    };
    Due take(double clock);
    bool finished() const { return next_ >= script_.events.size() && followUps_.empty(); }
    // The clock of the next event to hand out (follow-ups: the next frame's, so 0).
    double nextAt() const {
        if (!followUps_.empty()) return 0;
        return next_ < script_.events.size() ? script_.events[next_].at : 1e300;
    }

private:
    InputScript script_;
    size_t next_ = 0;
    std::vector<engine::InputEvent> followUps_;
};

}  // namespace app
