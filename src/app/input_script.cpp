// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

// Window positions beyond this are refused: no screen is that large, and the
// difference of two such positions still fits a float.
constexpr double kMaxPosition = 1e6;

// Only finite numbers: "nan" and "inf" would poison every value computed from them.
bool number(const std::string& word, double* out) {
    // from_chars reads the longest numeric prefix and skips no leading space, so comparing p with
    // the end is what refuses "12px".
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
    return ec == std::errc() && p == word.data() + word.size() && !word.empty() && std::isfinite(*out);
}

// Takes a whole decimal word, minus sign included: "-3" passes, "1.5" stops at the dot and is
// refused, and a value too large for an int fails through ec.
bool integer(const std::string& word, int* out) {
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
    return ec == std::errc() && p == word.data() + word.size() && !word.empty();
}

// The numbers match the ones used below: click sends 0, the left button, without going through
// this function.
bool button(const std::string& word, int* out) {
    if (word == "left")
        *out = 0;
    else if (word == "right")
        *out = 1;
    else
        return false;
    // On an unknown word *out keeps its old value.
    return true;
}

// A resized screen's sides, in pixels: the range --size takes.
constexpr int kMinScreen = 16;
constexpr int kMaxScreen = 16384;

constexpr const char* kBadPosition = "bad position (positions are pixels within ±1000000)";

// Parses the words after "at T"; returns an error text or "".
std::string parseEvent(const std::vector<std::string>& w, ScriptedEvent* e) {
    const std::string& verb = w[2];
    const size_t n = w.size() - 3;
    auto want = [&](size_t count, const char* form) -> std::string {
        return n == count ? "" : std::string("\"") + verb + "\" wants: at T " + form;
    };
    auto xy = [&](size_t at, engine::Vec2* p) {
        double x = 0, y = 0;
        if (!number(w[at], &x) || !number(w[at + 1], &y)) return false;
        if (std::fabs(x) > kMaxPosition || std::fabs(y) > kMaxPosition) return false;
        *p = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    engine::Vec2 p;
    int id = 0, b = 0;
    engine::Key key;
    if (verb == "touch-down" || verb == "touch-move") {
        if (auto m = want(3, (verb + " ID X Y").c_str()); !m.empty()) return m;
        if (!integer(w[3], &id) || !xy(4, &p))
            return "bad finger id or position (positions are pixels within ±1000000)";
        e->input = InputEvent::touch(verb == "touch-down" ? Type::TouchDown : Type::TouchMove, id, p);
    } else if (verb == "touch-up") {
        if (auto m = want(1, "touch-up ID"); !m.empty()) return m;
        if (!integer(w[3], &id)) return "bad finger id";
        e->input = InputEvent::touch(Type::TouchUp, id, {0, 0});
    } else if (verb == "tap") {
        if (auto m = want(2, "tap X Y"); !m.empty()) return m;
        if (!xy(3, &p)) return kBadPosition;
        e->input = InputEvent::touch(Type::TouchDown, 0, p);
        e->hasFollowUp = true;
        e->followUp = InputEvent::touch(Type::TouchUp, 0, p);
    } else if (verb == "mouse-down" || verb == "mouse-up") {
        if (auto m = want(3, (verb + " BUTTON X Y").c_str()); !m.empty()) return m;
        if (!button(w[3], &b)) return "the button is left or right";
        if (!xy(4, &p)) return kBadPosition;
        e->input = InputEvent::mouse(verb == "mouse-down" ? Type::MouseDown : Type::MouseUp, b, p);
    } else if (verb == "mouse-move") {
        if (auto m = want(2, "mouse-move X Y"); !m.empty()) return m;
        if (!xy(3, &p)) return kBadPosition;
        e->input = InputEvent::mouse(Type::MouseMove, 0, p);
    } else if (verb == "click") {
        if (auto m = want(2, "click X Y"); !m.empty()) return m;
        if (!xy(3, &p)) return kBadPosition;
        e->input = InputEvent::mouse(Type::MouseDown, 0, p);
        e->hasFollowUp = true;
        e->followUp = InputEvent::mouse(Type::MouseUp, 0, p);
    } else if (verb == "key-down" || verb == "key-up" || verb == "key") {
        if (auto m = want(1, (verb + " KEY").c_str()); !m.empty()) return m;
        if (!engine::keyFromName(w[3], &key))
            return "unknown key \"" + w[3] +
                   "\" (escape, left, right, up, down, a, d, tab, enter, space, shift)";
        const Type t = verb == "key-up" ? Type::KeyUp : Type::KeyDown;
        e->input = InputEvent::keyboard(t, key);
        if (verb == "key") {
            e->hasFollowUp = true;
            e->followUp = InputEvent::keyboard(Type::KeyUp, key);
        }
    } else if (verb == "snapshot") {
        if (auto m = want(0, "snapshot"); !m.empty()) return m;
        e->kind = ScriptedEvent::Kind::Snapshot;
    } else if (verb == "resize") {
        if (auto m = want(2, "resize WIDTH HEIGHT"); !m.empty()) return m;
        int width = 0, height = 0;
        if (!integer(w[3], &width) || !integer(w[4], &height) || width < kMinScreen || height < kMinScreen ||
            width > kMaxScreen || height > kMaxScreen)
            return "bad size (whole pixels from " + std::to_string(kMinScreen) + " to " +
                   std::to_string(kMaxScreen) + ")";
        e->kind = ScriptedEvent::Kind::Resize;
        e->size = {static_cast<float>(width), static_cast<float>(height)};
    } else if (verb == "quit") {
        if (auto m = want(0, "quit"); !m.empty()) return m;
        e->kind = ScriptedEvent::Kind::Quit;
    } else {
        return "unknown event \"" + verb + "\"";
    }
    return "";
}

}  // namespace

// Appends to script->events as it goes, so after a failure the events of the earlier lines are
// still in there.
bool parseInputScript(std::istream& in, InputScript* script, std::string* error) {
    std::string text;
    int lineNo = 0;
    // Below every time that is accepted, so the first event passes the order check.
    double last = -1e300;
    while (std::getline(in, text)) {
        // Counted before blank lines and comments are skipped, so messages give the line as an
        // editor shows it.
        ++lineNo;
        // getline removes the "\n" but leaves the "\r" of a file with Windows line ends.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // The emptiness test has to come first; w[0][0] is then valid because >> yields no empty
        // words.
        if (w.empty() || w[0][0] == '#') continue;
        auto bad = [&](const std::string& why) {
            *error = "input script line " + std::to_string(lineNo) + ": " + why + ": \"" + text + "\"";
            return false;
        };
        ScriptedEvent e;
        e.line = lineNo;
        if (w.size() < 3 || w[0] != "at") return bad("a line is \"at SECONDS EVENT ...\"");
        if (!number(w[1], &e.at) || e.at < 0) return bad("the time is a finite number of seconds >= 0");
        // Equal times are fine and keep their order in the file. take() relies on the sorting: it
        // stops at the first event that is not yet due.
        if (e.at < last) return bad("times must not go down");
        last = e.at;
        if (auto why = parseEvent(w, &e); !why.empty()) return bad(why);
        script->events.push_back(e);
    }
    return true;
}

InputScriptPlayer::Due InputScriptPlayer::take(double clock) {
    Due due;
    due.input = std::move(followUps_);
    followUps_.clear();
    while (next_ < script_.events.size() && script_.events[next_].at <= clock + 1e-9) {
        const ScriptedEvent& e = script_.events[next_++];
        switch (e.kind) {
            case ScriptedEvent::Kind::Input:
                due.input.push_back(e.input);
                if (e.hasFollowUp) followUps_.push_back(e.followUp);
                break;
            case ScriptedEvent::Kind::Snapshot:
                due.snapshot = true;
                break;
            case ScriptedEvent::Kind::Quit:
                due.quit = true;
                break;
            case ScriptedEvent::Kind::Resize:
                due.resize = e.size;
                break;
        }
    }
    return due;
}

}  // namespace app
