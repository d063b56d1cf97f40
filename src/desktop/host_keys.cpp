/*
 * Gives the store the values that a computer needs for the host's keys, from tables grouped by
 * type. Defaults go in first and overrides over them; load states that are still 0 are later
 * turned into failures.
 */
#include "desktop/host_keys.h"

#include <algorithm>

#include "host/stored_keys.h"

namespace wembleton {
namespace {

using engine::store;

// A key that is in none of these tables, nor written by hand in writeDefaultHostKeys, keeps an
// overridden value in later runs unless other code writes it.
constexpr Key<bool> kSwitchedOff[] = {
    keys::isFirstTimePlayBTNAdShow,
    keys::showadonlanguage,
    keys::showadonagescreen,
    keys::isLevelThumbAdShow,
    keys::IsGreatJobShow,
    keys::greatejobshowintertial,
    keys::isBalloonMove,
    keys::isLocalAdsShow,
    keys::IsPrimaryAdDisplay,
    keys::IsOnlyISAds,
    keys::isAppOpenAdDisplay,
    keys::isAppOpenFromConfig,
    keys::isBannerShowFromConfig,
    keys::isSQBannerShowFromConfig,
    keys::IsAssetPackEnable,
    keys::NotificationRemove,
    keys::isVeyraStoreInstalled,
    keys::GameInPause,
    keys::isAppOpenOnStartFromConfig,
    keys::isPlayBTNAdShow,
};

constexpr Key<int> kDurations[] = {keys::startadswaittime, keys::GreateJobShowTime, keys::BalloonTime};

constexpr Key<int> kLoadStates[] = {keys::IsBannerLoaded, keys::IsSQBannerLoaded, keys::IsAppOpenLoaded,
                                    keys::IsFullAdLoaded};

// writeOverride also uses this table, to decide which values stay text.
constexpr Key<std::string> kTexts[] = {keys::CurAppVersion, keys::youtubelink, keys::leveldisplaysequece,
                                       keys::levelvideodisplay};

// The type held by the variant picks the overload, and with it the store's write function. The key
// is a reference, so the setting must outlive the Writer.
struct Writer {
    const std::string& key;

    void operator()(bool value) const { store().writeBool(key, value); }
    void operator()(int value) const { store().writeInt(key, value); }
    void operator()(float value) const { store().writeFloat(key, value); }
    void operator()(const std::string& value) const { store().writeString(key, value); }
};

}  // namespace

void writeDefaultHostKeys() {
    for (const auto& key : kSwitchedOff) key.write(false);
    for (const auto& key : kDurations) key.write(0);
    for (const auto& key : kLoadStates) key.write(0);
    for (const auto& key : kTexts) key.write("");

    keys::startadflow.write(true);
    keys::isRVideoLoaded.write(kAdLoaded);
    // While this is off, the support bar still shows its Video button, and a tap never reaches the host.
    keys::isMoreAppShowFromConfig.write(true);
    keys::CurAppVersion.set(WEMBLETON_VERSION);
}

void failPendingAdLoads() {
    for (const auto& key : kLoadStates) {
        // A state that an override has set to anything but 0 is kept.
        if (key.get() == 0) key.set(kAdFailed);
    }
}

void writeOverride(const Override& setting) {
    const bool isText =
        std::ranges::any_of(kTexts, [&](const auto& key) { return key.name() == setting.key; });
    // For a key in kTexts, 12 is stored as the string "12"; for any other key it is stored as the
    // int 12.
    std::visit(Writer{setting.key}, isText ? setting.text : setting.value());
    store().flush();
}

bool isClearedAtLaunch(const std::string& key) {
    // The name made for an empty pack serves as the prefix that the keys of all packs share.
    return key == keys::Ad_Gravity_Bottom.name() || key == keys::ShortCutClick.name() ||
           key == keys::ShortCutTap.name() || key.starts_with(keys::AssetPackDownload("").name());
}

}  // namespace wembleton
