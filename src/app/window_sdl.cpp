#include "app/window.h"

namespace app {

std::unique_ptr<Window> openWindow(const WindowOptions&, engine::Log&, std::string* error) {
    *error = "this build has no window backend yet; run with --headless";
    return nullptr;
}

}  // namespace app
