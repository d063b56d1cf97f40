#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wembleton {

/// The addresses and ids that belong to a publisher. The host gives them before the launch. An
/// address that is empty stays unused, and so does every link made from it, which is "" too.
struct Settings {
    /// With its scheme, as are the other addresses: "https://promotion.example".
    std::string promotionService;
    /// What the promotion service knows this game by.
    std::string promotionId;
    std::string storeService;
    /// What the store knows this game by.
    std::string packageId = "com.quillmere.wembleton";
    std::string MessagingChannelLink;
    std::string privacyPolicyLink;

    /// Where the list of promoted apps is downloaded from.
    std::string promotionListLink() const;
    /// The "More Games" web page.
    std::string PromotionPageLink() const;
    std::string storePageLink(std::string_view package) const;
};

/// How a setting is known outside the program.
struct SettingName {
    const char* name;
    std::string Settings::*field;
};

std::span<const SettingName> settingNames();

Settings& settings();

}  // namespace wembleton
