// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON value for traces and recorded calls: objects keep their key order,
// doubles are written with the fewest digits that read back to the same value.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    Json(int i) : value_(static_cast<std::int64_t>(i)) {}
    Json(std::int64_t i) : value_(i) {}
    Json(double d) : value_(d) {}
    Json(float f) : value_(static_cast<double>(f)) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(std::string_view s) : value_(std::string(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    static Json object(std::initializer_list<std::pair<std::string, Json>> fields) {
        return Json(Object(fields));
    }
    static Json array(std::initializer_list<Json> items) { return Json(Array(items)); }

    // Appends a field to an object value (turns a null value into an object).
    Json& set(std::string key, Json value);
    // Appends to an array value (turns a null value into an array).
    Json& push(Json value);

    bool isObject() const { return std::holds_alternative<Object>(value_); }
    const Object* asObject() const { return std::get_if<Object>(&value_); }
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    const std::string* asString() const { return std::get_if<std::string>(&value_); }
    // The field of an object, or null when absent.
    const Json* find(std::string_view key) const;
    double asNumber() const;

    std::string dump() const;
    void dumpTo(std::string& out) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_{nullptr};
};

// Appends `text` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace engine
