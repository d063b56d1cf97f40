#pragma once

// Every key of the store, once, with its type. A constant is spelled like its key, misspellings
// included: the host and the players' saved games know them by these names.

#include "host/key.h"

namespace wembleton {

inline constexpr int kAdLoaded = 1;
inline constexpr int kAdFailed = 2;

namespace keys {

// Switches and values that the host writes. Read them at each use, since it may change them at any time.

/// The splash screen shows a Start button, and the pickers on the first run.
inline constexpr Key<bool> startadflow{"startadflow"};
/// Seconds that the splash screen waits for the ads' load states.
inline constexpr Key<int> startadswaittime{"startadswaittime"};
inline constexpr Key<bool> isFirstTimePlayBTNAdShow{"isFirstTimePlayBTNAdShow"};
inline constexpr Key<bool> showadonlanguage{"showadonlanguage"};
inline constexpr Key<bool> showadonagescreen{"showadonagescreen"};
inline constexpr Key<bool> isLevelThumbAdShow{"isLevelThumbAdShow"};
inline constexpr Key<bool> IsGreatJobShow{"IsGreatJobShow"};
/// The least number of seconds between `GreateJobTime` and a praise popup.
inline constexpr Key<int> GreateJobShowTime{"GreateJobShowTime"};
inline constexpr Key<bool> greatejobshowintertial{"greatejobshowintertial"};
inline constexpr Key<bool> isBalloonMove{"isBalloonMove"};
inline constexpr Key<int> BalloonTime{"BalloonTime"};
inline constexpr Key<bool> isLocalAdsShow{"isLocalAdsShow"};
inline constexpr Key<bool> IsPrimaryAdDisplay{"IsPrimaryAdDisplay"};
inline constexpr Key<bool> isMoreAppShowFromConfig{"isMoreAppShowFromConfig"};
/// Ads come from the host's alternative network.
inline constexpr Key<bool> IsOnlyISAds{"IsOnlyISAds"};
inline constexpr Key<bool> isAppOpenAdDisplay{"isAppOpenAdDisplay"};
inline constexpr Key<bool> isAppOpenFromConfig{"isAppOpenFromConfig"};
inline constexpr Key<bool> isBannerShowFromConfig{"isBannerShowFromConfig"};
inline constexpr Key<bool> isSQBannerShowFromConfig{"isSQBannerShowFromConfig"};
inline constexpr Key<bool> IsAssetPackEnable{"IsAssetPackEnable"};
inline constexpr KeyFamily<std::string, std::string> AssetPackPath{"AssetPackPath_%s"};
inline constexpr Key<std::string> CurAppVersion{"CurAppVersion"};
inline constexpr Key<std::string> youtubelink{"youtubelink"};
/// The player has switched reminders off.
inline constexpr Key<bool> NotificationRemove{"NotificationRemove"};
/// JSON texts that stand in for the level files.
inline constexpr Key<std::string> leveldisplaysequece{"leveldisplaysequece"};
inline constexpr Key<std::string> levelvideodisplay{"levelvideodisplay"};
/// Switches the debug log on.
inline constexpr Key<bool> isVeyraStoreInstalled{"isVeyraStoreInstalled"};

// Load states that the host writes: 0 until it reports, then `kAdLoaded` or `kAdFailed`.

inline constexpr Key<int> IsBannerLoaded{"IsBannerLoaded"};
inline constexpr Key<int> IsSQBannerLoaded{"IsSQBannerLoaded"};
inline constexpr Key<int> IsAppOpenLoaded{"IsAppOpenLoaded"};
inline constexpr Key<int> IsFullAdLoaded{"IsFullAdLoaded"};
inline constexpr Key<int> isRVideoLoaded{"isRVideoLoaded"};

// Written by both the host and the game

inline constexpr Key<bool> GameInPause{"GameInPause"};
inline constexpr Key<bool> ShortCutClick{"ShortCutClick"};
inline constexpr Key<int> ShortCutTap{"ShortCutTap"};
inline constexpr Key<bool> Ad_Gravity_Bottom{"Ad_Gravity_Bottom"};
inline constexpr Key<bool> isAppOpenOnStartFromConfig{"isAppOpenOnStartFromConfig"};
inline constexpr Key<bool> isPlayBTNAdShow{"isPlayBTNAdShow"};
inline constexpr KeyFamily<bool, std::string> AssetPackDownload{"AssetPackDownload_%s"};

// Written for the host

inline constexpr Key<std::string> IntertialPlacement{"IntertialPlacement"};
inline constexpr Key<std::string> SQBannerPlacement{"SQBannerPlacement"};

// Scenes and ads

/// The vertical scale of whichever scene is current.
inline constexpr Key<float> Scale_Ratio{"Scale_Ratio"};
inline constexpr Key<bool> IsLocalAdsCreated{"IsLocalAdsCreated"};
inline constexpr Key<bool> IsPopSceneDone{"IsPopSceneDone"};
inline constexpr Key<bool> IsSQBannerShown{"IsSQBannerShown"};
inline constexpr Key<bool> isSmallAdLoaded{"isSmallAdLoaded"};
/// The square banner has been asked for since the launch.
inline constexpr Key<bool> IsMSFirstTime{"IsMSFirstTime"};
inline constexpr Key<bool> IsOpenAdNeedToDisplay{"IsOpenAdNeedToDisplay"};
inline constexpr Key<bool> isGamePlayFirstTime{"isGamePlayFirstTime"};
/// The name of the key that the pending rewarded video unlocks.
inline constexpr Key<std::string> TempItem{"TempItem"};

// Promotion

/// The list of promoted apps that was received last, whether or not it can be read.
inline constexpr Key<std::string> MoreAppJsonContent{"MoreAppJsonContent"};
/// By app id: where its icon was fetched from, or is being fetched from.
inline constexpr KeyFamily<std::string, std::string> AppIconUrl{"App%s_IconUrl"};
/// The place, from 1, of the app whose turn it is in the in-house ads.
inline constexpr Key<int> CurrentLocalAdsCounter{"CurrentLocalAdsCounter"};
/// Another app's turn has come, and the ads do not show it yet.
inline constexpr Key<bool> IsLocalAdRefreshed{"IsLocalAdRefreshed"};

// Levels and progress

/// The place in the level list that was opened last, from 1; -1 after a launch.
inline constexpr Key<int> LevelForReplay{"LevelForReplay"};
/// By place in the level list, from 1.
inline constexpr KeyFamily<bool, int> IsVideoForLevel{"IsVideoForLevel%d"};
/// By place in the level list, from 0.
inline constexpr KeyFamily<bool, int> WatchAd{"WatchAd%d"};
/// A level has just been unlocked by a video, so no full-screen ad follows at once.
inline constexpr Key<bool> WatchAdDone{"WatchAdDone"};
/// The one way into a level that is free of a full-screen ad has been used.
inline constexpr Key<bool> showadonlevelfirsttime{"showadonlevelfirsttime"};
inline constexpr Key<int> FirebaseLevelUP{"FirebaseLevelUP"};
inline constexpr Key<int> GreatJobShowCount{"GreatJobShowCount"};
inline constexpr Key<int> HLanguageID{"HLanguageID"};
/// The level list marks that place, from 0, as new.
inline constexpr KeyFamily<bool, int> LevelNewTagAt{"LevelNewTag_%d"};
/// The place, from 0, that a video unlocked last.
inline constexpr Key<int> LevelNewTag{"LevelNewTag"};
/// A pizza has been finished. Nothing reads it.
inline constexpr Key<bool> isFoodPrepared{"isFoodPrepared"};

// Snow-cone and cotton-candy items that a video has unlocked, by panel and item, both from 1

inline constexpr KeyFamily<bool, int, int> Tool_Sub_ConeSelection{"Tool_Sub_ConeSelection_%d_%d"};
inline constexpr KeyFamily<bool, int, int> Tool_Sub_ConeShapeSelection{"Tool_Sub_ConeShapeSelection_%d_%d"};
inline constexpr KeyFamily<bool, int, int> Tool_Sub_ConeDeco{"Tool_Sub_ConeDeco_%d_%d"};
inline constexpr KeyFamily<bool, int, int> Tool_Sub_CottonStick{"Tool_Sub_CottonStick_%d_%d"};
inline constexpr KeyFamily<bool, int, int> Tool_Sub_CottonCandyDeco{"Tool_Sub_CottonCandyDeco_%d_%d"};

// Ice-candy items that a video has unlocked

inline constexpr KeyFamily<bool, int> WatchAdMould{"WatchAdMould%d"};
inline constexpr KeyFamily<bool, int> Tool_Sub_candy_Flavour{"Tool_Sub_candy_Flavour_%d"};
inline constexpr KeyFamily<bool, int> Tool_Sub_candy_fruit{"Tool_Sub_candy_fruit_%d"};
/// By the editor's tab and the item's number.
inline constexpr KeyFamily<bool, int, int> Tool_Sub_IceCandy{"Tool_Sub_IceCandy_%d_%d"};

// The slushy's items that a video has unlocked

inline constexpr KeyFamily<bool, int> VideoGlass{"VideoGlass%d"};
/// By flavour.
inline constexpr KeyFamily<bool, int> Tool_Sub_candy_Slucy{"Tool_Sub_candy_Slucy_%d"};
/// By decoration tab and item.
inline constexpr KeyFamily<bool, int, int> Tool_Sub_Slushy{"Tool_Sub_Slushy_%d_%d"};

// Settings and rating

/// The values of `effects` and `music`.
inline constexpr Key<int> effect_Vol{"effect_Vol"};
inline constexpr Key<int> music_Vol{"music_Vol"};
/// The stars chosen last, 1 to 5; 0 before that.
inline constexpr Key<int> RatingGiven{"RatingGiven"};
/// A good rating has been given, so the level list asks no more.
inline constexpr Key<bool> isRateUSDntAsk{"isRateUSDntAsk"};
/// The host's review dialog has had its one turn.
inline constexpr Key<bool> RateusOpenOnce{"RateusOpenOnce"};

// Popcorn, cupcake and gift-box items that a video has unlocked

/// By panel, which is always 1, and item, from 1.
inline constexpr KeyFamily<bool, int, int> Tool_Sub_PopcornBowl{"Tool_Sub_PopcornBowl_%d_%d"};
inline constexpr KeyFamily<bool, int, int> Tool_Sub_PopcornWrapper{"Tool_Sub_PopcornWrapper_%d_%d"};
/// By the gift box's step, from 1, and tile, from 0.
inline constexpr KeyFamily<bool, int, int> Tool_Sub_PopupcornDeco{"Tool_Sub_PopupcornDeco_%d_%d"};
/// By the cupcakes' decoration panel and item, both from 0.
inline constexpr KeyFamily<bool, int, int> Tool_Sub_CupCakeDeco{"Tool_Sub_CupCakeDeco_%d_%d"};

// Fill the square

/// The number of the highest level completed; 0 before the first.
inline constexpr Key<int> FTS_currentSelectedLevel{"FTS_currentSelectedLevel"};
/// The pack, and the level of a pack, have been reached. The game only writes these.
inline constexpr KeyFamily<bool, int> WhichLavel{"WhichLavel_%d"};
inline constexpr KeyFamily<bool, int, int> WhichSubLavel{"WhichSubLavel_%d_%d"};

// The arrow box

/// The highest level unlocked, from 0.
inline constexpr Key<int> Level_Store{"Level_Store"};
/// The level select has been opened before.
inline constexpr Key<bool> OneTimeLoad{"OneTimeLoad"};
/// The rewards of the sudoku's two videos.
inline constexpr Key<bool> SudokuHint{"SudokuHint"};
inline constexpr Key<bool> SudokuCheckBtn{"SudokuCheckBtn"};
/// The entries, by row and column. Like the next key it is never read: every visit is a new puzzle.
inline constexpr KeyFamily<int, int, int> SetSudoku{"SetSudoku_%d_%d"};
inline constexpr Key<bool> isSudokuMaintain{"isSudokuMaintain"};

// Launch and toolkit

// Each of these three is set once its defaults have been written.
inline constexpr Key<bool> isFirstStart{"isFirstStart"};
inline constexpr Key<bool> isFirstStartForMusic{"isFirstStartForMusic"};
inline constexpr Key<bool> isNotiFirstStart{"isNotiFirstStart"};
/// No language has been chosen yet.
inline constexpr Key<bool> isLanguageFirstTime{"isLanguageFirstTime"};
/// `CurAppVersion` as it was at the last launch.
inline constexpr Key<std::string> PrevAppVersion{"PrevAppVersion"};
/// The asset-pack flags have had their one reset of this installation.
inline constexpr Key<bool> isDownloadRepeat1{"isDownloadRepeat1"};
inline constexpr Key<bool> IsCheckViewImage{"IsCheckViewImage"};
/// 1 while a sliding tool may make its sound.
inline constexpr Key<int> Sound_Entry{"Sound_Entry"};

// The skeleton cache, by atlas name

inline constexpr KeyFamily<bool, std::string> SkeletonDataFlag{"SkeletonDataFlag_%s"};
inline constexpr KeyFamily<int, std::string> SkeletonDataIndexNumber{"SkeletonDataIndexNumber_%s"};
/// The next free slot.
inline constexpr Key<int> SkeletonIndex{"SkeletonIndex"};
/// The atlases cached in this run, numbered from 1000 up to `SkeletonResetData`.
inline constexpr KeyFamily<std::string, int> SkeletonAtlasName{"%d"};
inline constexpr Key<int> SkeletonResetData{"SkeletonResetData"};
inline constexpr Key<bool> IsAppOpenFirsTime_Skeleton{"IsAppOpenFirsTime_Skeleton"};

// Reminders and timers

inline constexpr Key<int> UserDayCounter{"UserDayCounter"};
/// The day of the month that was counted last.
inline constexpr Key<int> ResetDailyChallenge{"ResetDailyChallenge"};
inline constexpr Key<bool> IsNotificationSet{"IsNotificationSet"};
inline constexpr Key<int> NotificationCounter{"NotificationCounter"};
inline constexpr KeyFamily<int, int> SaveTimerSavedTimeStamp{"SaveTimerSavedTimeStamp%d"};
inline constexpr KeyFamily<bool, int> isTimerShow{"isTimerShow_%d"};
inline constexpr KeyFamily<bool, int> WatchvideoadShow{"WatchvideoadShow%d"};

}  // namespace keys
}  // namespace wembleton
