/*
 * Settles asset packs, sound, language and launcher shortcuts at launch. The defaults come in
 * three groups with a flag each, so a group is written once and the player's later choices stay.
 * The pack check compares the running version with the stored one, makes packs findable or
 * requests them, and then stores the running version for the next launch.
 */
#include "screens/start_up.h"

#include "engine/storage/files.h"
#include "framework/shortcuts.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "screens/language_picker.h"

namespace wembleton {
namespace {

void writeFirstStartDefaults() {
    // Despite its name, the flag is false until the defaults are written and true from then on.
    if (!keys::isFirstStart.get()) {
        keys::LevelNewTag.write(-1);
        keys::isLanguageFirstTime.write(true);
        keys::HLanguageID.write(0);
        keys::isFirstStart.set(true);
    }
    if (!keys::isFirstStartForMusic.get()) {
        // The globals still hold their initial values here, as `loadPlayerSettings` reads the keys
        // only afterwards.
        keys::effect_Vol.write(effects);
        keys::music_Vol.write(music);
        keys::isFirstStartForMusic.set(true);
    }
    if (!keys::isNotiFirstStart.get()) {
        keys::UserDayCounter.write(0);
        keys::isNotiFirstStart.set(true);
    }
}

}  // namespace

void checkAssetPacks() {
    const std::string version = keys::CurAppVersion.get();
    const std::string previous = keys::PrevAppVersion.get();
    // A version that only adds to the last one, as 1.2.1 does to 1.2, keeps its packs.
    const bool isUpdated = version.find(previous) == std::string::npos;

    std::vector<std::string> wanted;
    bool hasAskedForOne = false;
    for (const std::string& pack : AssetPackNameList) {
        if (keys::AssetPackDownload(pack).get()) {
            logDebug("AssetPack SplashScreen Pack===%s  Exist", pack.c_str());
            if (isUpdated) {
                logDebug("AssetPack SplashScreen Pack===%s  Exist 1.1", pack.c_str());
                // The pack now counts as missing, and it stays off the search path in this launch.
                keys::AssetPackDownload(pack).set(false);
                wanted.push_back(pack);
            } else {
                files().addSearchPath(keys::AssetPackPath(pack).get());
            }
        } else if (!hasAskedForOne && demoClass::CheckInternetConnection()) {
            logDebug("AssetPack SplashScreen Pack===%s  Download Start 1.0", pack.c_str());
            wanted.push_back(pack);
            if (!isUpdated) demoClass::downloadAssetPack(wanted);
            hasAskedForOne = true;
        }
    }
    if (isUpdated && !wanted.empty() && demoClass::CheckInternetConnection()) {
        logDebug("AssetPack SplashScreen Pack===%zu  isFetchAssetSecondTime Download Start 1.0",
                 wanted.size());
        demoClass::downloadAssetPack(wanted);
    }

    // From the next launch this version is no update, and packs whose flag is still cleared are
    // asked for as missing ones.
    keys::PrevAppVersion.set(version);
    logDebug("AssetPack SplashScreen CurAppVersion===%s ", version.c_str());
    logDebug("AssetPack SplashScreen PrevAppVersion===%s ", previous.c_str());
}

void loadPlayerSettings() {
    writeFirstStartDefaults();

    effects = keys::effect_Vol.get();
    music = keys::music_Vol.get();
    if (effects == 0) audio().setEffectsVolume(0);
    if (music == 0) audio().setMusicVolume(0);

    const int language = GetMultilanguage();
    // A stored number outside the list of languages falls back to language 0.
    useLanguage(language >= 0 && language < kLanguageCount ? language : 0);
}

void addLauncherShortcuts() {
    keys::ShortCutTap.write(0);
    keys::ShortCutClick.set(false);

    using enum Shortcut;
    for (const Shortcut shortcut : {MoreGames, MoreVideos, Support, PlayLevels, NotificationRemove}) {
        const int id = static_cast<int>(shortcut);
        demoClass::AddDynamicAppShortCut(id, getAppShortCutName(id));
    }
    // The loop has just added this shortcut with the others, so it has to be taken out afterwards.
    if (keys::NotificationRemove.get())
        demoClass::RemoveDynamicAppShortCut(static_cast<int>(NotificationRemove));
}

}  // namespace wembleton
