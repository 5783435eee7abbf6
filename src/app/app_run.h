// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the app: services, backend, scene and frame loop, as the command
// line asks. Returns the process exit status (0 normal end, 1 failure to start,
// 2 bad command line or input script).

#include <string>
#include <vector>

namespace app {

int runApp(const std::vector<std::string>& args);

}  // namespace app
