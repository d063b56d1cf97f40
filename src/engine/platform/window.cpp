#include "engine/platform/window.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr Size kFallbackSize{540, 960};
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
/// The display's usable area still has to hold the window's title bar.
constexpr int kTitleBarRoom = 48;

[[noreturn]] void fail(const std::string& what) {
    throw PlatformError(what + " (" + SDL_GetError() + ")");
}

/// With no display to reach, SDL quietly falls back on a driver that shows nothing.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void chooseDriver(bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls a headless window, so an interrupt turned into an event would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Trying Wayland where it cannot be only adds a misleading complaint to ours.
        const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
        if (!mayHaveWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
    // A finger must arrive once, not again as a mouse, and the click that raises the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void requestSurface(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

Size tallestPortrait() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kFallbackSize;
    const int unit = std::min((display.h - kTitleBarRoom) / 16, display.w / 9);
    return unit * 9 >= kSmallestSide ? Size{unit * 9, unit * 16} : kFallbackSize;
}

/// A window that fills the display is made as large as it from the start: without a window manager to
/// enlarge it, SDL would draw for the display's size into a window of the size first asked.
Size wholeDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) != 0 || display.w < kSmallestSide || display.h < kSmallestSide) {
        return tallestPortrait();
    }
    return {display.w, display.h};
}

void setIcon(SDL_Window* window, const std::string& file) {
    std::optional<Image> icon = decodeImage(files().read(file).value_or(""));
    if (!icon) return;
    std::ranges::transform(icon->pixels, icon->pixels.begin(), unpremultiplied);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height,
                                                              32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, side);
    if (error != std::errc{} || end != last || side < kSmallestSide || side > kLargestSide) return {};
    return side;
}

/// Copies parts of the back buffer to the screen and leaves the back buffer as it is, which the
/// X11 drivers that have the extension promise. Reached without the X11 headers, which clash.
struct PartCopier {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* display = nullptr;
    unsigned long drawable = 0;
    Copy copy = nullptr;
};

std::optional<PartCopier> findPartCopier() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto currentDisplay =
        reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable =
        reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    // A context made through EGL has no current GLX display.
    void* display = currentDisplay && currentDrawable && extensions ? currentDisplay() : nullptr;
    if (!display) return {};
    const char* names = extensions(display, 0);
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    const auto copy = reinterpret_cast<PartCopier::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy) return {};
    return PartCopier{display, currentDrawable(), copy};
}

}  // namespace

struct Window::Handles {
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<PartCopier> partCopier;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
    chooseDriver(options.headless);
    handles_->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!handles_->hasVideo) fail("cannot reach a display");
    if (!options.headless && showsNothing(SDL_GetCurrentVideoDriver())) {
        throw PlatformError("cannot reach a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }

    requestSurface(options.surface);
    const Size size = options.fullscreen ? wholeDisplay() : options.size ? *options.size : tallestPortrait();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!handles_->window) fail("cannot open a window with OpenGL ES 2");
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) fail("cannot start OpenGL ES 2");

    if (!options.icon.empty()) setIcon(handles_->window, options.icon);
    SDL_SetWindowMinimumSize(handles_->window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    if (!options.headless) handles_->partCopier = findPartCopier();
    // The game has no text fields; an input method would only swallow keys.
    SDL_StopTextInput();
}

Window::~Window() = default;

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles_->window, &width, &height);
    return {width, height};
}

Size Window::pointerArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handles_->window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(handles_->window);
}

bool Window::keepsFrames() const {
    return handles_->partCopier.has_value();
}

void Window::presentParts(const std::vector<Rect>& boxes) {
    const PartCopier& copier = handles_->partCopier.value();
    for (const Rect& box : boxes) {
        copier.copy(copier.display, copier.drawable, static_cast<int>(box.x), static_cast<int>(box.y),
                    static_cast<int>(box.width), static_cast<int>(box.height));
    }
}

std::optional<Size> parseWindowSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return {};
    const auto width = parseSide(std::string_view(text).substr(0, cross));
    const auto height = parseSide(std::string_view(text).substr(cross + 1));
    if (!width || !height) return {};
    return Size{*width, *height};
}

}  // namespace engine
