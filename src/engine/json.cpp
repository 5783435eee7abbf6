// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/json.h"

#include <charconv>
#include <cmath>

#include "engine/services/utf8.h"

namespace engine {

// Builds, searches and writes JSON values held in a variant. set and push turn a null value into
// the container they need, throw std::bad_variant_access on any other kind, and return the value
// itself so that calls can be chained. Writing starts in dump or dumpTo, where a visitor picks the
// form for the held type and recurses through arrays and objects, appending to one shared string.
// Object keys and string values both go through appendJsonString for escaping.
Json& Json::set(std::string key, Json value) {
    if (std::holds_alternative<std::nullptr_t>(value_)) value_ = Object{};
    std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (std::holds_alternative<std::nullptr_t>(value_)) value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

// Searches linearly in insertion order. set does not replace an existing key, so with duplicates
// the first one is found. A value that is not an object gives null.
const Json* Json::find(std::string_view key) const {
    if (const auto* o = asObject()) {
        for (const auto& [k, v] : *o)
            if (k == key) return &v;
    }
    return nullptr;
}

// Integers beyond 2^53 may be rounded by the conversion. Kinds that are not numbers give 0, which
// a caller cannot tell from a stored zero.
double Json::asNumber() const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return 0.0;
}

void appendJsonString(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A byte that is not part of well-formed UTF-8 would make the whole
            // line unreadable as JSON: it becomes U+FFFD.
            const std::size_t length = utf8::decodeAt(text, i).length;
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Skipping a single byte keeps the loop moving and lets decoding resume at the
                // very next byte.
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
        ++i;
    }
    out.push_back('"');
}

void Json::dumpTo(std::string& out) const {
    struct Visitor {
        std::string& out;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(std::int64_t i) const { out += std::to_string(i); }
        void operator()(double d) const {
            // JSON has no notation for NaN or infinity.
            if (!std::isfinite(d)) {
                out += "null";
                return;
            }
            char buf[64];
            // Without a precision, to_chars gives the shortest text that reads back exactly,
            // whatever the locale; 64 characters are ample for it. A whole value such as 3.0 comes
            // out as 3.
            auto res = std::to_chars(buf, buf + sizeof buf, d);
            out.append(buf, res.ptr);
        }
        void operator()(const std::string& s) const { appendJsonString(out, s); }
        void operator()(const Array& a) const {
            out.push_back('[');
            for (size_t i = 0; i < a.size(); ++i) {
                if (i) out.push_back(',');
                a[i].dumpTo(out);
            }
            out.push_back(']');
        }
        void operator()(const Object& o) const {
            out.push_back('{');
            for (size_t i = 0; i < o.size(); ++i) {
                if (i) out.push_back(',');
                appendJsonString(out, o[i].first);
                out.push_back(':');
                o[i].second.dumpTo(out);
            }
            out.push_back('}');
        }
    };
    std::visit(Visitor{out}, value_);
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

}  // namespace engine
