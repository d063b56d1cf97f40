// The game in a window.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "desktop/command_line.h"
#include "desktop/desktop_game.h"
#include "desktop/engine_setup.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"

namespace wembleton {
namespace {

using namespace engine;

constexpr float kPhoneRatio = 9.0f / 16;
constexpr float kWidestRatio = 3.0f / 4;

struct Options {
    WindowOptions window{.title = "Wembleton", .icon = "wembleton.png"};
    DesktopGameOptions game{.readsSettingsFile = true};
    std::string dataFolder;
};

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/wembleton";
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) + "/.local/share/wembleton" : "";
}

/// A build has its assets in `assets` beside `bin`, where the engine looks. An installation has them
/// in `share/wembleton`, under whatever prefix it has been moved to.
void findAssets() {
    std::error_code error;
    const auto installed =
        std::filesystem::path(files().resourceFolder() + "../share/wembleton").lexically_normal();
    if (std::filesystem::is_directory(installed, error)) files().setResourceFolder(installed.string());

    const std::string folder = files().resourceFolder();
    if (std::filesystem::is_empty(folder, error) || error) {
        throw std::runtime_error("no pictures or sounds in " + folder + " (scripts/play builds them)");
    }
}

/// The part of the window that the game is laid out for; it keeps that shape through any resizing.
/// Several levels are made for a tall phone, so that is what a wide display gets unless asked.
Size frameIn(Size surface, std::optional<Size> asked) {
    if (surface.width <= surface.height * kWidestRatio) return surface;
    const float ratio = asked ? std::min(asked->width / asked->height, kWidestRatio) : kPhoneRatio;
    return {surface.height * ratio, surface.height};
}

void play(Options options) {
    findAssets();
    openSavedData(options.dataFolder);

    auto game = std::make_unique<DesktopGame>(options.game);
    Application& application = game->application();
    application.configureSurface();
    options.window.surface = application.surfaceFormat();
    Window window(options.window);
    audio().openDevice();

    director().setFrameSize(frameIn(window.pixelSize(), options.window.size));
    renderer().warmUp(window.pixelSize());
    const bool launched = application.onLaunch();
    if (launched) runFrameLoop(window, application);
    // The scenes hold textures, so the game has to go before its window.
    game.reset();
    shutDownEngine();
    if (!launched) throw std::runtime_error("the game could not start");
}

}  // namespace
}  // namespace wembleton

int main(int argc, char** argv) try {
    using namespace wembleton;

    Options options{.dataFolder = defaultDataFolder()};
    CLI::App command("Wembleton, a cooking game for children. Escape is the back key.", "wembleton");
    command.set_version_flag("--version", "Wembleton " WEMBLETON_VERSION);
    addSizeOption(command, options.window.size, "Size of the window (default: 9:16, as tall as fits)");
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
    command.add_option("--data-dir", options.dataFolder, "Where progress and photos are kept")
        ->type_name("DIR")
        ->capture_default_str();
    addSetOption(command, options.game.overrides);
    command.add_flag("--verbose", options.game.verbose, "Print the game's diagnostics");
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;

    play(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "wembleton: %s\n", error.what());
    return EXIT_FAILURE;
}
