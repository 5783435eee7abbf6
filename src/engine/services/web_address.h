// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that an address may be handed to the desktop's browser.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/url_opener.h"

namespace engine {

inline constexpr std::size_t kMaxWebAddressLength = 2048;

// Accepts only a well-formed http:// or https:// address (RFC 3986 characters,
// a host name or bracketed IP address, an optional port, no user name) and
// refuses everything else with a reason. opened is true for an accepted one.
OpenResult checkWebAddress(std::string_view url);

}  // namespace engine
