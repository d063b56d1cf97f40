#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether it is an http or https address, free of spaces and control bytes.
bool isWebLink(std::string_view url);

/// Hands a web link to the user's browser, without a shell. Refuses anything else, and everything
/// while there is no window on a display, so that no test or script starts a browser.
bool openInBrowser(const std::string& url);

}  // namespace engine
