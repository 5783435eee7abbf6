// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_run.h"

// Passes the arguments after the program name to runApp and returns its result.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::runApp(args);
}
