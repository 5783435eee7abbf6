// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/trace_fields.h"

namespace finding {

engine::Json traceFields(const TraceRecord& r) {
    engine::Json fields = engine::Json::object({{"op", r.op}, {"round", r.round}});
    if (r.turn > 0) fields.set("turn", r.turn);
    if (r.animal >= 0) fields.set("animal", r.animal);
    if (r.op == "answer") fields.set("result", r.result);
    if (r.op == "prompt") {
        fields.set("language", r.language);
        fields.set("said", r.said);
        fields.set("again", r.again);
    }
    if (r.op == "hint") fields.set("turnsGlobe", r.turnsGlobe);
    if (r.op == "round-end") {
        engine::Json animals = engine::Json::array({});
        for (const int a : r.animals) animals.push(a);
        fields.set("animals", std::move(animals));
    }
    return fields;
}

engine::Json stateFields(const FindingGame& game, const FoundSet& found) {
    return engine::Json::object({{"playing", game.playing()},
                                 {"phase", FindingGame::phaseName(game.phase())},
                                 {"round", game.round()},
                                 {"turn", game.turn()},
                                 {"sought", game.sought()},
                                 {"misses", game.misses()},
                                 {"found", static_cast<int>(found.size())}});
}

}  // namespace finding
