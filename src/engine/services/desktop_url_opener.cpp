// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/services/url_opener.h"

extern char** environ;

namespace engine {
namespace {

// Waits for the opener in the background so that it leaves no zombie; the
// browser it starts is not our child.
void reapInBackground(pid_t pid) {
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the finished opener stays a zombie until we exit.
    }
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(Log& log, std::string program) : log_(log), program_(std::move(program)) {}

OpenResult DesktopUrlOpener::open(const std::string& url) {
    OpenResult result = checkWebAddress(url);
    if (result.opened) result = launch(url);
    return logOpenResult(log_, url, std::move(result));
}

OpenResult DesktopUrlOpener::launch(const std::string& url) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return {false, "could not prepare to start " + program_};
    // The opener starts with default signal handling and nothing blocked.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The address is one argv entry; no shell ever sees it.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return {false, "could not start " + program_ + ": " + std::generic_category().message(error)};
    }
    reapInBackground(pid);
    return {true, {}};
}

}  // namespace engine
