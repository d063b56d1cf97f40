/*
 * Follows an asset download by polling the host ten times a second, and closes itself when the
 * pack is done, cancelled or out of reach. The host's figure is read from DW_Percentage, and the
 * bars run towards it at their own pace. Each way out goes through stopWatching(), then either
 * finish(), which may go on to the level, or giveUpOffline(), which leaves an alert in the popup's
 * place.
 */
#include "promotion/download_popup.h"

#include <algorithm>

#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "host/host_globals.h"
#include "host/links.h"
#include "screens/alert_popup.h"
#include "screens/level_chooser.h"

namespace wembleton {
namespace {

constexpr Color kTitleColor{29, 157, 229};
constexpr Color kPercentageOutline{26, 122, 24};
constexpr int kShineFrames = 10;

constexpr const char* kPollTimer = "poll";
constexpr float kSecondsForWholeBar = 4;
/// A host's last report may fall short of 100.
constexpr int kAsGoodAsDone = 96;

void giveUpSquareBanner() {
    // An exit popup beneath still needs it.
    if (!isNativeNotHideOnPopup) demoClass::hideSQBannerAd();
}

}  // namespace

void AssetDownload::showOn(Node* parent) {
    constexpr int kZ = 1000;
    constexpr int kTag = 9876;
    Node* popup = parent->addChild(make<AssetDownload>(), kZ, kTag);
    // In front of the screen, as an alert is.
    setGlobalZOfTree(popup, kAlertGlobalZ);
}

void AssetDownload::init() {
    Popup::init();
    showSquareBanner();
    // A figure left from an earlier pack could make finish() take this one for done.
    DW_Percentage = 0;
    isNewFlowKeybackStop = true;
    CreatePopup();

    scheduleOnce("firstPoll", 0.5f, [this] {
        scheduleEvery(kPollTimer, 0.1f, [this] { poll(); });
        // The timer is set up before this first look, because poll() may already end the watch and
        // must find the timer to cancel it.
        poll();
    });
}

void AssetDownload::CreatePopup() {
    const Size size = addPanel({700, 488}, 26)->size();
    addHeader("Download");
    createLabelTTF(panel_, "Please Wait!", 100, {size.width * 0.85f, 95}, size.center() + Vec2{0, 140},
                   kTitleColor);
    createLabelTTF(panel_, "Game resources are downloading", 50, {size.width * 0.75f, 110}, size.center(),
                   kPopupTextColor, -5);
    addProgressBar();
}

void AssetDownload::addProgressBar() {
    Sprite* frame = createSprite(panel_, "DW_ProgressBack.png", {panel_->width() / 2, 100});
    const Vec2 center = frame->size().center();
    fill_ = frame->add<ProgressBar>("DW_ProgressFill.png");
    fill_->setPosition(center);

    const auto shineFrames = numberedRange("LoadingScreen_ProgressAni%d.png", 1, kShineFrames);
    shine_ = frame->add<ProgressBar>(shineFrames.front());
    shine_->setPosition(center - Vec2{0, 1.5f});
    shine_->run(frameLoop(0.033f, shineFrames));

    percentage_ = createVerbatimLabel(frame, "0%", 60, {300, 60}, center);
    percentage_->setOutline(kPercentageOutline, 2);
}

void AssetDownload::onDiscard() {
    isNewFlowKeybackStop = false;
}

void AssetDownload::poll() {
    // A popup that has asked for the pack again clears the flag as it goes, after this one's set-up.
    isNewFlowKeybackStop = true;

    // The order counts: a cancel goes before everything else, and a finished pack is accepted
    // without asking for a connection. At 100 the popup still waits for the bar to reach 99,
    // unless the host has stopped downloading.
    if (isDownloadCancel) {
        if (!demoClass::CheckInternetConnection()) return giveUpOffline();
        giveUpSquareBanner();
        finish();
    } else if ((DW_Percentage >= 100 && fill_->percent() >= 99) || !demoClass::isAssetDownloading()) {
        // A download that stopped at 95 has failed, while one at 96 counts as complete and keeps
        // the banner.
        if (DW_Percentage < kAsGoodAsDone) giveUpSquareBanner();
        finish();
    } else if (demoClass::CheckInternetConnection()) {
        showProgress();
    } else {
        demoClass::hideSQBannerAd();
        giveUpOffline();
    }
}

void AssetDownload::showProgress() {
    const auto target = static_cast<float>(std::min(DW_Percentage, 100));
    const float shown = fill_->percent();
    // A run that is under way is left to end, or each poll would start it afresh. The bar never
    // goes back, even if the host's figure drops.
    if (!fill_->isBusy() && shown < target) {
        // The speed is the same for any distance: from 20 to 45 takes 25 * 4 / 100 = 1 second.
        const float seconds = (target - shown) * kSecondsForWholeBar / 100;
        for (ProgressBar* bar : {fill_, shine_}) bar->run(progressFromTo(seconds, shown, target));
    }
    showPercentage();
}

void AssetDownload::showPercentage() {
    // The number follows the bar and not the host, rounded to a whole one.
    percentage_->setText(format("%.f %%", fill_->percent()));
}

void AssetDownload::stopWatching() {
    cancelTimer(kPollTimer);
    fill_->stopActions();
    shine_->stopActions();
    // Otherwise the next popup would take the old cancel for its own.
    isDownloadCancel = false;
}

// Expects the watch to end here: stopWatching() cancels the timer, so this runs once, and halts
// the bars, so that no running action overwrites the 100 set below.
void AssetDownload::finish() {
    stopWatching();
    if (DW_Percentage >= kAsGoodAsDone) {
        DW_Percentage = 100;
        for (ProgressBar* bar : {fill_, shine_}) bar->setPercent(100);
        // This has to come before the removal at 2.5 seconds, as goOnToLevel() needs the popup's
        // parent. Below 96 the popup just closes.
        after(2.2f, [this] { goOnToLevel(); });
    }
    showPercentage();
    run(delay(2.5f), removeSelf());
}

void AssetDownload::giveUpOffline() {
    stopWatching();
    // The alert goes to the parent, which has to be asked for before the popup leaves it.
    AlertPopup::showOn(parent(), kCheckConnectionMessage, AlertPopup::Kind::NoInternet);
    removeFromParent();
}

void AssetDownload::goOnToLevel() {
    // Under the exit popup the cast gives null and nothing more happens.
    if (auto* chooser = dynamic_cast<LevelChooser*>(parent())) chooser->pressSelectedThumbAgain();
}

}  // namespace wembleton
