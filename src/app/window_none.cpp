// SPDX-License-Identifier: GPL-3.0-or-later
// The machine of a build without SDL: no window, a silent sound device.

#include "app/window.h"

namespace app {

std::unique_ptr<Window> openWindow(const WindowOptions&, engine::Log&, std::string* error) {
    *error = "this build has no window (it was built without SDL); run it with --headless";
    return nullptr;
}

SoundDevice openSoundDevice(engine::Log& log) {
    log.debug("No sound device: the app runs silent (this build has no sound device)");
    return {std::make_unique<engine::SilentAudioDevice>(), nullptr};
}

}  // namespace app
