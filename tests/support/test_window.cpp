#include "support/test_window.h"

#include <dlfcn.h>

engine::WindowOptions headlessWindow(engine::Size size) {
    // The name that SDL loads it by, so that its loads find it loaded.
    static void* const kKeptLoaded = dlopen("libEGL.so.1", RTLD_LAZY);
    static_cast<void>(kKeptLoaded);
    return {.size = size, .headless = true};
}
