// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finding game as the run's trace writes it: the fields of an ev "finding"
// record, and the "finding" part of a state record.

#include "activities/finding/finding_game.h"
#include "activities/finding/finding_output.h"
#include "engine/json.h"

namespace finding {

// op, round, turn, then only the fields the op uses: animal, result, language,
// again, said, turnsGlobe, animals.
engine::Json traceFields(const TraceRecord& record);

// {playing, phase, round, turn, sought, misses, found}.
engine::Json stateFields(const FindingGame& game, const FoundSet& found);

}  // namespace finding
