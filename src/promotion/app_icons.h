#pragma once

// The promoted apps' icons, which are cached in the writable folder.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace wembleton {

inline constexpr int kLongestIconSide = 4096;
/// No ad shows an icon larger. A few kilobytes can unpack to a picture of 64 MiB, and a list of those
/// would fill the disk and the memory.
inline constexpr int kLongestCachedIconSide = 600;

/// The path of the app's cached icon; `otherwise` while there is none.
std::string cachedIconOr(const std::string& id, const std::string& otherwise);

/// Fetches the app's icon, unless the one from that address is cached or on its way.
void DownloadMoreAppAppIcon(const std::string& id, const std::string& address);

/// None when the bytes are no picture, or one that claims to be larger than an icon may be. A large
/// one is shrunk.
std::optional<engine::Image> decodeIcon(std::string_view bytes);

}  // namespace wembleton
