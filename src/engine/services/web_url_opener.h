// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web build's page opener: a checked address opens in a new browser tab,
// with no access back to the app's page.

#include <string>

#include "engine/services/url_opener.h"

namespace engine {

class WebUrlOpener final : public UrlOpener {
public:
    explicit WebUrlOpener(Log& log) : log_(log) {}
    OpenResult open(const std::string& url) override;

private:
    Log& log_;
};

}  // namespace engine
