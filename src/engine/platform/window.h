#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The least number of bits that each buffer of the drawing surface must have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
    int samples = 0;  ///< 0 is no multisampling.
};

struct WindowOptions {
    std::string title = {};
    /// The name of a picture file.
    std::string icon = {};
    /// In pixels. Without one, the window is 9:16 and as tall as the display allows.
    std::optional<Size> size = {};
    bool fullscreen = false;
    /// Draws to memory and needs no display.
    bool headless = false;
    SurfaceFormat surface = {};
};

/// There is no display or no OpenGL ES 2. The text is one line that a person can act on.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A window whose OpenGL ES 2 context is current on the thread that made it, for as long as it lives.
class Window {
public:
    /// Throws `PlatformError`.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The drawing surface. On a dense display it is larger than `pointerArea`.
    Size pixelSize() const;
    /// The same area in the units that the mouse is reported in.
    Size pointerArea() const;

    /// Shows what has been drawn.
    void present();
    /// Whether the window can show parts of its drawing buffer without swapping it, so that the
    /// buffer keeps every frame for the next. Then `presentParts` takes the place of `present`.
    bool keepsFrames() const;
    /// Shows those boxes of the drawing buffer, in pixels from its lower left.
    void presentParts(const std::vector<Rect>& boxes);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
};

/// Reads "720x1280". None unless both are whole numbers that a window can have.
std::optional<Size> parseWindowSize(const std::string& text);

}  // namespace engine
