#pragma once

#include "engine/platform/window.h"

/// The options of a headless window of `size` pixels, for a test. The first keeps the library that
/// reaches GL loaded for the rest of the program: SDL loads it for each window and unloads it with the
/// window, and each load takes one of the program's thread-local slots for good. After about a thousand
/// windows none is left, and the library goes on in a slot that another library owns.
engine::WindowOptions headlessWindow(engine::Size size);
