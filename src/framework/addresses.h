#pragma once

#include <string>

namespace wembleton {

/// Where the game's own web services are. Set before the launch; while they are empty, nothing is
/// fetched and no page opens.
struct Addresses {
    /// Without a trailing slash: "https://promotion.example".
    std::string promotionService;
    /// This game's 36-character identifier there.
    std::string promotionAppId;
    /// Likewise without a trailing slash.
    std::string messagingService;
    std::string messagingChannelId;

    // Each is "" while one of its settings is.
    std::string promotionListUrl() const;
    std::string promotionPageUrl() const;
    std::string supportChannelUrl() const;
};

Addresses& addresses();

}  // namespace wembleton
