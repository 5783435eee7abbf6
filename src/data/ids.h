// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed ids of the catalogue's rows, so that an animal is never passed where a
// language is meant. The numbers are the ones the stored and exchanged formats
// use: an animal's index is the N of the trace's clip names and of the pack's
// files; a language's number is the stored `localeNumber`.

#include <compare>

namespace data {

struct AnimalId {
    int index = 0;
    auto operator<=>(const AnimalId&) const = default;
};

struct LanguageId {
    int number = 0;
    auto operator<=>(const LanguageId&) const = default;
};

}  // namespace data
