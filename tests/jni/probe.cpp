// Lets the Java checks do what the game's screens do, and see what they see.

#include <map>
#include <thread>

#include "framework/globals.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/hosted_application.h"
#include "host/settings.h"
#include "host/stored_keys.h"
#include "jni/java_text.h"

namespace wembleton {
namespace {

using Texts = std::vector<std::string>;

// Makes one call after another with fixed arguments for the Java side to observe. The text
// returned is five answers of yes or no, the sound's duration and the pack state, separated by
// blanks.
std::string askForEverything() {
    using host = demoClass;
    // Switched on before the calls, so that the requests below are made with all of these features
    // enabled.
    for (const auto& key : {keys::isBannerShowFromConfig, keys::isSQBannerShowFromConfig, keys::startadflow,
                            keys::isAppOpenAdDisplay, keys::isAppOpenFromConfig, keys::IsOpenAdNeedToDisplay,
                            keys::isMoreAppShowFromConfig, keys::IsAssetPackEnable}) {
        key.set(true);
    }
    keys::isRVideoLoaded.set(kAdLoaded);

    host::loadAppOpenAds();
    host::showAppOpenAds(true);
    // Each of the four calls is made with IsOnlyISAds on and then off. As false comes last, that
    // switch and multi touch are off for what follows.
    for (const bool on : {true, false}) {
        keys::IsOnlyISAds.set(on);
        host::ShowFullScreenAd(nullptr, "Here");
        host::showVideoAd("Straw");
        host::setMultiTouchOn(on);
        host::VeyraPromotion_ShowHomeScreenPopup(on);
    }
    host::showBannerAd();
    host::loadBannerAdsWhenNeeded(true);
    host::showSQBannerAd(nullptr, "Here");
    host::hideSQBannerAd();
    host::loadSQBannerAdsWhenNeeded();
    host::sendBBEvent("Texts", {"a", "b"}, Texts{"1", "2"});
    // The same event with whole numbers in place of texts, one of them negative.
    host::sendBBEvent("Ints", {"a", "b"}, std::vector{3, -4});
    host::sendBBProgressionEvent("Complete", "Levels", "Level_01");
    host::sendTruckDataStar("Star", 5);
    host::SetNotification(60, "Title", "Body");
    host::CancelNotification(7);
    host::AskForNotificationPermission();
    host::AddDynamicAppShortCut(3, "More Games");
    host::RemoveDynamicAppShortCut(6);
    host::InAppReviewOpen();
    host::rateThisApp();
    host::SetupAppUpdate();
    host::SetupAppUpdate();
    host::RevokeConsent();
    host::showMoreAppWeb(settings().PromotionPageLink());
    host::MoreAppBTNOnClickListener(true);
    host::DownloadFileFromURL("https://files.example", 8);
    host::downloadAssetPack({"One", "Two"});
    host::DeleteAssetPack("One");
    host::getInstance();
    host::ExitApp();
    // This is the application's own member and not the static function called above. The cast is
    // unchecked, so the current application must be a HostedApplication.
    static_cast<HostedApplication*>(Application::current())->ShowFullScreenAd();
    Application::current()->openUrl("https://link.example");

    std::string answers;
    // The list compiles only because the five functions share one signature, from which a single
    // pointer type is deduced.
    for (const auto question :
         {host::isNewVersionOfAppInstalled, host::IsShowRevokeConsent, host::isRewardVideoAvail,
          host::isAssetDownloading, host::Is_Small_Ad_Loaded}) {
        answers += question() ? "yes " : "no ";
    }
    answers += format("%g ", host::GetSoundDuration("tap.mp3"));
    return answers + host::getAssetPackState();
}

// Puts the state that the host's reports change into one line. Flags print as 0 or 1, and of
// GreateJobTime only whether it has been set, since a clock reading could not be compared.
std::string describeGame() {
    return format("scale=%g notch=%g paused=%d praise=%d more=%s,%d,%d pack=%s,%d,%d straw=%d", ScalePixels,
                  NotchPixel, director().isPaused(), GreateJobTime > 0, MoreAppPath.c_str(),
                  isMoreAppShowFromService, isshowFullAdAtLevelScreenFromService, AssetPackState.c_str(),
                  DW_Percentage, isDownloadCancel, demoClass::isItemUnlock("Straw"));
}

std::string isOnline() {
    return demoClass::CheckInternetConnection() ? "online" : "offline";
}

/// Many calls, so that a leaked local reference shows.
std::string isOnlineFromNewThread() {
    std::string answer;
    std::jthread([&answer] {
        // 50 keys and 50 values in 100 rounds make 10,000 texts. A native thread has no Java
        // method whose return would free its local references, so leaked ones pile up until it
        // detaches.
        for (int i = 0; i < 100; ++i) demoClass::sendBBEvent("Long", Texts(50, "key"), Texts(50, "value"));
        // Written through a reference; the join below ends the thread before the text is read.
        answer = isOnline();
    }).join();
    return answer;
}

std::string callMissingMethod() {
    // In JNI's notation "()Z" takes nothing and returns a boolean. A "no" shows that the failed
    // lookup came back as false.
    return askHost<bool>({HostClass::AppActivity, "noSuchMethod", "()Z"}) ? "yes" : "no";
}

std::string sendAwkwardText() {
    // The pizza takes four bytes in UTF-8 but a surrogate pair in Java. The body adds the first
    // two bytes of such a sequence, a byte that never occurs in UTF-8, and a zero appended as a
    // character, because a literal would end there.
    demoClass::SetNotification(1, "Pizza 🍕 für dich", std::string("cut \xF0\x9F, bad \xFF, zero ") + '\0');
    // U+FFFD is Unicode's replacement character. Text that differs is returned as it came, so that
    // the caller can show it.
    return MoreAppPath == "🍔é\uFFFD!" ? "intact" : MoreAppPath;
}

std::string switchMultiTouchOn() {
    demoClass::setMultiTouchOn(true);
    return isOnline();
}

std::string describeScreen() {
    return format("%.0fx%.0f", IPAD_WIDTH1, IPAD_HEIGHT1);
}

// All entries are plain function pointers; the lambda fits in because it captures nothing.
const std::map<std::string, std::string (*)()> kProbes{
    {"everything", askForEverything},
    {"game", describeGame},
    {"online", isOnline},
    {"onlineFromNewThread", isOnlineFromNewThread},
    {"smallAd", [] { return std::string(demoClass::Is_Small_Ad_Loaded() ? "yes" : "no"); }},
    {"packState", demoClass::getAssetPackState},
    {"missingMethod", callMissingMethod},
    {"awkwardText", sendAwkwardText},
    {"multiTouch", switchMultiTouchOn},
    {"screen", describeScreen},
};

}  // namespace
}  // namespace wembleton

// JNI finds this function by its name, which spells package check, class Checks and method probe.
// Renaming only one side breaks the link.
extern "C" JNIEXPORT jstring JNICALL Java_check_Checks_probe(JNIEnv* env, jclass, jstring name) {
    using namespace wembleton;
    // The name has to be a key of the table, as at() throws for any other.
    return toJava(env, kProbes.at(fromJava(env, name))());
}
