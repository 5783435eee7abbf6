// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_run.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One allocator arena for every thread. The threads that read pictures for
    // upload each had an arena of their own, which kept the pages of the largest
    // pictures that thread had read after they were freed: about 11 MiB over
    // eight threads at first paint, held for good. The threads spend their time
    // reading files and copying pixels, not allocating, so sharing costs nothing.
    mallopt(M_ARENA_MAX, 1);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::runApp(args);
}
