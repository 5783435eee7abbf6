// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animals a small child is most likely to know already: the farm's and the
// home's. The first rounds ask them first. Listed by the animals' keys (the
// catalogue's key column), so a new animal or a new order changes nothing here.

#include <span>
#include <string_view>

namespace finding {

std::span<const std::string_view> familiarKeys();

}  // namespace finding
