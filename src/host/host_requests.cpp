// The requests of `demoClass` that go more or less straight to the host.

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/host_methods.h"
#include "host/stored_keys.h"

namespace wembleton {

using engine::files;
using engine::logDebug;

// Without a host, or without an answer from it, this reads as no connection.
bool demoClass::CheckInternetConnection() {
    return askHost<bool>(methods::kIsInternetConnected);
}

// The host gets the path that the file search gives, not the name as passed in. A result of 0 can
// also mean that the host gave no answer.
float demoClass::GetSoundDuration(const std::string& file) {
    const std::string path = files().find(file);
    logDebug("fullPath===%s", path.c_str());
    const float seconds = askHost<float>(methods::kGetTotalDuration, {path});
    logDebug("abc=======%f", seconds);
    return seconds;
}

bool demoClass::isNewVersionOfAppInstalled() {
    const bool isNewer = askHost<bool>(methods::kCheckInstalledAppVersion);
    // The cast makes the argument match `%u`, since a bool passed through varargs would become a
    // signed int.
    logDebug("CheckInstalledAppVersion==========%u", static_cast<unsigned>(isNewer));
    return isNewer;
}

void demoClass::setMultiTouchOn(bool on) {
    callHost(on ? methods::kMultiTouchOn : methods::kMultiTouchOff);
}

void demoClass::getInstance() {
    callHost(methods::kGetInstance);
}

void demoClass::sendBBEvent(const std::string& name, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values) {
    callHost(methods::kSendTextEvent, {name, keys, values});
}

// The type of `values` picks the overload, and with it the constant whose signature ends in an int
// array.
void demoClass::sendBBEvent(const std::string& name, const std::vector<std::string>& keys,
                            const std::vector<int>& values) {
    callHost(methods::kSendIntEvent, {name, keys, values});
}

void demoClass::sendBBProgressionEvent(const std::string& status, const std::string& group,
                                       const std::string& level) {
    callHost(methods::kSendProgressionEvent, {status, group, level});
}

void demoClass::sendTruckDataStar(const std::string& name, int value) {
    callHost(methods::kSendStarEvent, {name, value});
    logDebug("Event : %s", name.c_str());
}

// The host wants the delay last, so the order changes on the way: (60, "Hi", "Play") is sent as
// {"Hi", "Play", 60}. Nothing is sent once the player has switched reminders off; an absent key
// reads as false and lets them through.
void demoClass::SetNotification(int delaySeconds, const std::string& title, const std::string& body) {
    if (!keys::NotificationRemove.get()) callHost(methods::kSetNotification, {title, body, delaySeconds});
}

void demoClass::CancelNotification(int id) {
    callHost(methods::kCancelNotification, {id});
}

void demoClass::AskForNotificationPermission() {
    callHost(methods::kAskForNotificationPermission);
}

// The id comes first here but second in the host's signature.
void demoClass::AddDynamicAppShortCut(int id, const std::string& label) {
    callHost(methods::kAddShortcut, {label, id});
}

void demoClass::RemoveDynamicAppShortCut(int id) {
    callHost(methods::kRemoveShortcut, {id});
}

// The app-open ad setting is changed before the host is asked, so it is in place by the time the
// review request goes out.
void demoClass::InAppReviewOpen() {
    SetAppOpenAdsNeedToDisplay(kUsualHold);
    callHost(methods::kInAppReview);
}

void demoClass::rateThisApp() {
    callHost(methods::kRateThisApp);
}

// Goes to the host at most once until `resetHostGlobals` clears the flag. `std::exchange` sets the
// flag and returns its old value: false on the first call, which sends the request, then true,
// which skips it. The flag is set even if no host is there to answer.
void demoClass::SetupAppUpdate() {
    if (!std::exchange(isAppUpdateSetUp, true)) callHost(methods::kSetupAppUpdate);
}

void demoClass::RevokeConsent() {
    callHost(methods::kShowRevokeConsent);
}

bool demoClass::IsShowRevokeConsent() {
    return askHost<bool>(methods::kOffersRevokeConsent);
}

void demoClass::ExitApp() {
    callHost(methods::kExitApp);
}

// Depends on the stored switch, not on the global `isMoreAppShowFromService`. While the key is
// absent, no page is requested.
void demoClass::showMoreAppWeb(const std::string& url) {
    if (keys::isMoreAppShowFromConfig.get()) callHost(methods::kOpenMoreAppUrl, {url});
}

void demoClass::MoreAppBTNOnClickListener(bool /*ignored*/) {
    callHost(methods::kMoreAppButtonTapped);
}

// Reports both entering and leaving the screen, each through its own host method.
void demoClass::VeyraPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
    callHost(onHomeScreen ? methods::kOnMainScreen : methods::kOffMainScreen);
}

void demoClass::DownloadFileFromURL(const std::string& url, int kind) {
    callHost(methods::kDownloadFile, {url, kind});
}

// Uses the same hold as `InAppReviewOpen`, but sends no request of its own.
void demoClass::Open_Share_Sheet() {
    SetAppOpenAdsNeedToDisplay(kUsualHold);
}

}  // namespace wembleton
