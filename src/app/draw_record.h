// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The `draw` record of a trace (--trace-draw): what a frame drew of the scene,
// in drawing order, and what it left out and why, so that a bug report shows
// what was on the screen.

#include <optional>
#include <string>

#include "engine/json.h"

namespace engine {
struct RenderList;
}

namespace app {

engine::Json drawRecord(const engine::RenderList& list);

// Gives a frame's draw record when it differs from the last one given (an
// idle screen writes one record, not one a frame); nothing without a list.
class DrawTrace {
public:
    std::optional<engine::Json> next(const engine::RenderList* list);

private:
    std::string last_;
};

}  // namespace app
