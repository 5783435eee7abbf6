// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/familiar.h"

#include <array>

namespace finding {

namespace {

constexpr std::array<std::string_view, 15> kFamiliar = {
    // On the farm.
    "Cow", "Pig", "Sheep", "Horse", "Chicken", "Rooster", "Duck", "Goat", "Donkey", "Geese", "Turkey",
    // At home.
    "Cat", "Dog", "Rabbit", "Mouse"};

}  // namespace

std::span<const std::string_view> familiarKeys() {
    return kFamiliar;
}

}  // namespace finding
