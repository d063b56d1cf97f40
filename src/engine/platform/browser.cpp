/*
 * Checks web links and passes them to SDL.
 */
#include "engine/platform/browser.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

bool isWebLink(std::string_view url) {
    const auto continues = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    // Unsigned, or bytes from 0x80 up could count as negative and be refused.
    const auto isUnprintable = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return (continues("http://") || continues("https://")) && std::ranges::none_of(url, isUnprintable);
}

bool openInBrowser(const std::string& url) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null before video starts.
    if (!driver || std::string_view(driver) == "offscreen") return false;
    return isWebLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
