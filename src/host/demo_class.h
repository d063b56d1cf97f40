#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace wembleton {

/// Everything that the game asks of its host. Frame thread only. What the host lacks is skipped,
/// and a question then answers false or 0.
class demoClass {
public:
    demoClass() = delete;

    // The device

    static bool CheckInternetConnection();
    /// In seconds.
    static float GetSoundDuration(const std::string& file);
    static bool isNewVersionOfAppInstalled();
    static void setMultiTouchOn(bool on);
    static void getInstance();

    // Full-screen ads, rewarded videos and app-open ads

    /// An empty placement stands for the name of the node's class.
    static void ShowFullScreenAd(const engine::Node* node, const std::string& placement = {});
    /// The reward sets the stored bool `item`; poll `isItemUnlock` for it.
    static void showVideoAd(const std::string& item, const std::string& mode = {});
    /// The mode of the balloon's video, which is announced by a short wait.
    static constexpr const char* kBalloonMode = "Ballon";
    static bool isItemUnlock(const std::string& key);
    static bool isRewardVideoAvail();
    /// Holds app-open ads back. The hold is ended by an action of the running scene.
    static void SetAppOpenAdsNeedToDisplay(float seconds);
    /// The hold around another ad or an outside page.
    static constexpr float kUsualHold = 2.5f;
    /// Unless `direct`, the ad comes after a wait overlay, and only if one is loaded.
    static void showAppOpenAds(bool direct);
    static void loadAppOpenAds();

    // The banner at the edge, and the square banner over popups

    static void showBannerAd();
    static void hideBannerAd();
    static void loadBannerAdsWhenNeeded(bool load);
    static void showSQBannerAd(const engine::Node* node, const std::string& placement = {});
    static void hideSQBannerAd();
    static void loadSQBannerAdsWhenNeeded();
    /// Squeezes the running scene, and every later one, to make room for the banner.
    static void ScaleMyView_Global();
    static void Small_Ad_Succesfully_Loaded(bool loaded);
    static bool Is_Small_Ad_Loaded();

    // Analytics

    static void sendBBEvent(const std::string& name, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values);
    static void sendBBEvent(const std::string& name, const std::vector<std::string>& keys,
                            const std::vector<int>& values);
    static void sendBBProgressionEvent(const std::string& status, const std::string& group,
                                       const std::string& level);
    static void sendTruckDataStar(const std::string& name, int value);

    // Reminders and launcher shortcuts

    static void SetNotification(int delaySeconds, const std::string& title, const std::string& body);
    static void CancelNotification(int id);
    static void AskForNotificationPermission();
    static void AddDynamicAppShortCut(int id, const std::string& label);
    static void RemoveDynamicAppShortCut(int id);

    // Review, update, consent, outside pages and the way out

    static void InAppReviewOpen();
    static void rateThisApp();
    /// Reaches the host once in a process.
    static void SetupAppUpdate();
    static void RevokeConsent();
    static bool IsShowRevokeConsent();
    static void ExitApp();
    static void showMoreAppWeb(const std::string& url);
    static void MoreAppBTNOnClickListener(bool ignored);
    static void VeyraPromotion_ShowHomeScreenPopup(bool onHomeScreen);
    static void DownloadFileFromURL(const std::string& url, int kind);
    static void Open_Share_Sheet();

    // Asset packs. While they are switched off, every pack counts as delivered.

    static void downloadAssetPack(const std::vector<std::string>& packs);
    static bool isAssetDownloading();
    static bool isCheckAssetsDownloaded(const std::string& pack);
    /// Answers true when the caller must not go on, because a popup on `node` sees to the pack.
    static bool DownloadSingleAssetPack(engine::Node* node, const std::string& pack, float delay);
    static void DeleteAssetPack(const std::string& pack);
    static std::string getAssetPackState();

    // Moments that the screens announce and that no host acts on

    static void Show_Small_Ad() {}
    static void Hide_Small_Ad() {}
    static void Initialize_AdmobBanner() {}
    static void Show_Banner() {}
    static void Hide_Banner() {}
    static bool isAdVisible() { return false; }
    static void LoadVeyraPromotion() {}
    static void VeyraPromotion_ShowMoreButton() {}
    static void VeyraPromotion_HideMoreButton() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void saveToGallry(const std::string& /*file*/) {}
    static void CopyFile(const std::string& /*file*/) {}
    static void My_LanguageCodeIs(int /*language*/) {}
    static void isGameAvailable(const std::string& /*package*/) {}
    static void getNotchPixel() {}
    static std::string addPath() { return {}; }
};

}  // namespace wembleton
