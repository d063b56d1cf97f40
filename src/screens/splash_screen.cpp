/*
 * Holds the player on the launch screen while the ads load, then moves on. `update` polls the
 * host's reports, and a timer started in `init` limits the wait by way of `hasWaitedEnough_`.
 * `openGate` stops both and schedules one next step, so the gate opens once. That step is the
 * Start button if `startadflow` is set, and the story otherwise; a press on the button leads
 * through a loading cover to the story or the language list.
 */
#include "screens/splash_screen.h"

#include <algorithm>

#include "host/demo_class.h"
#include "screens/change_of_scene.h"
#include "screens/language_picker.h"
#include "screens/loading_cover.h"
#include "screens/start_up.h"
#include "screens/story_screen.h"

namespace wembleton {
namespace {

constexpr Color kBackgroundTint{60, 145, 217};
constexpr Vec2 kTitlePosition{IPAD_WIDTH / 2, 465};
constexpr int kPickerZ = 1000;

/// The host has at least this long to report on its ads.
constexpr float kLeastAdWait = 5;
constexpr float kLingerSeconds = 3;
constexpr float kCoverSeconds = 3;

// A failure is a report too, so an ad that cannot load does not hold the player back.
bool isReported(const Key<int>& loadState) {
    return loadState.get() == kAdLoaded || loadState.get() == kAdFailed;
}

bool areAdsReported() {
    // Both banners have to report in any case, the other two ads only if their flag is on. With
    // both flags off the banners alone decide.
    return isReported(keys::IsBannerLoaded) && isReported(keys::IsSQBannerLoaded) &&
           (!keys::isAppOpenOnStartFromConfig.get() || isReported(keys::IsAppOpenLoaded)) &&
           (!keys::isPlayBTNAdShow.get() || isReported(keys::IsFullAdLoaded));
}

/// The first run is free of start-up ads, unless the host asks for them.
bool areStartAdsAllowed() {
    return keys::isFirstTimePlayBTNAdShow.get() || keys::isGamePlayFirstTime.get();
}

/// An ad on the Start button takes the place of the app-open ad.
bool hasStartButtonAd() {
    return keys::isPlayBTNAdShow.get() && keys::startadflow.get();
}

bool isAppOpenAdReady() {
    return keys::isAppOpenOnStartFromConfig.get() && !hasStartButtonAd() &&
           keys::IsAppOpenLoaded.get() == kAdLoaded;
}

}  // namespace

void SplashScreen::init() {
    Screen::init();
    setSwallowsTouches(true);
    checkAssetPacks();
    // Comes before the music and the labels, because it settles the volume and the language.
    loadPlayerSettings();
    after(0.5f, [] { audio().playMusic("main screen.mp3"); });

    auto* background = add<SC9Sprite>("StartScreen_BG.png", Size{IPAD_WIDTH1 * 1.5f, IPAD_HEIGHT1 * 1.5f});
    background->setPosition(kCanvasCenter);
    background->setTint(kBackgroundTint);
    background->after(0.5f, [] { links().addLocalAds(); });
    addTitle();
    addSpinnerAndStartButton();

    after(kLeastAdWait, [this] { onAdsOverdue(); });
    setUpdating(true);
    addLauncherShortcuts();
}

void SplashScreen::addTitle() {
    createSprite(this, "StartScreen_TitleBanner.png", kTitlePosition);
    Sprite* frame = createSprite(this, "StartScreen_IconFrame.png", {IPAD_WIDTH / 2, 821 + HeightAdjust / 2});
    frame->setScale(1.5f);
    AdjustScale1(createSprite(frame, "StartScreen_Icon.png", frame->size().center(), -1), 240);

    createLabelTTF(this, "Wembleton", 80, {620, 250}, kTitlePosition, kBlack, -10)->setOutline(kWhite, 5);
}

void SplashScreen::addSpinnerAndStartButton() {
    spinner_ = createSprite(this, "StartScreen_LoadingIMG.png", {IPAD_WIDTH / 2, 200 - HeightAdjust / 2});
    spinner_->run(forever(rotateBy(0, 45), delay(0.1f)));

    startButton_ = createSprite(this, "StartScreen_StartButtonOLD.png", {IPAD_WIDTH / 2, nearBottom(200)});
    startButton_->setScale(1.3f);
    startButton_->hide();
    createLabelTTF(startButton_, "Start", 90, {420, 90}, startButton_->size().center() + Vec2{0, 4});
}

void SplashScreen::update(float /*seconds*/) {
    // The flag keeps `update` from asking for the ad again on its next call.
    if (!isAppOpenAdDone_ && isAppOpenAdReady()) {
        showAppOpenAd();
        // Without a Start button the story follows almost at once, and the rest of the wait is
        // skipped.
        if (!keys::startadflow.get()) return openGate(0.1f, StoryScreen::open);
    }
    if (!hasWaitedEnough_ && !areAdsReported()) return;

    logDebug("Banner Ad : %d", keys::IsBannerLoaded.get());
    // The key is read when the linger is over, not when the gate opens.
    openGate(kLingerSeconds, [this] { keys::startadflow.get() ? offerStart() : StoryScreen::open(); });
}

void SplashScreen::onAdsOverdue() {
    // Read before the lines below, which may clear one of these keys.
    const bool wantsStartAds = keys::startadflow.get() || keys::isAppOpenOnStartFromConfig.get();
    if (!demoClass::CheckInternetConnection() || !wantsStartAds) hasWaitedEnough_ = true;

    // Clearing a key also takes its ad out of `areAdsReported`, so the wait may end sooner.
    if (hasStartButtonAd() || !areStartAdsAllowed()) keys::isAppOpenOnStartFromConfig.set(false);
    if (!areStartAdsAllowed()) keys::isPlayBTNAdShow.set(false);

    // A wait time of 8 leaves 3 more seconds after the first 5. One of 4 would give -1 and is
    // raised to 0.
    const float timeLeft = std::max(0.0f, static_cast<float>(keys::startadswaittime.get()) - kLeastAdWait);
    after(timeLeft, [this] { hasWaitedEnough_ = true; });
}

void SplashScreen::showAppOpenAd() {
    if (areStartAdsAllowed()) demoClass::showAppOpenAds(true);
    // Set even where start-up ads are not allowed, so that the attempt is not repeated.
    isAppOpenAdDone_ = true;
}

void SplashScreen::openGate(float seconds, Callback next) {
    setUpdating(false);
    stopActions();
    // Has to follow `stopActions`, which would otherwise drop this timer with the others.
    after(seconds, std::move(next));
}

void SplashScreen::offerStart() {
    spinner_->removeFromParent();
    spinner_ = nullptr;
    startButton_->show();
}

void SplashScreen::onTouchesBegan(Vec2 /*point*/) {
    // `isTouched` ignores visibility, and the button exists, hidden, from the start.
    if (startButton_->isVisible() && isTouched(startButton_)) pressStart();
}

void SplashScreen::pressStart() {
    TapEffect2(startButton_);
    TapSound();
    // Keeps a second press from scheduling a second cover.
    DisableTouch();
    after(0.25f, [this] { coverAndGoOn(); });
}

void SplashScreen::coverAndGoOn() {
    Node* cover = addLoadingCover(this, Cover::OverCaller);
    // Not yet set on the first run, which gets the language list here instead of the story.
    if (keys::isGamePlayFirstTime.get()) {
        after(kCoverSeconds, StoryScreen::open);
    } else {
        after(kCoverSeconds, [this, cover] {
            demoClass::hideBannerAd();
            cover->removeFromParent();
            addChild(make<LanguageSelection>(), kPickerZ);
        });
    }
    // The permission is tested again because `onAdsOverdue`, which clears the key, does not run if
    // the gate opens earlier.
    if (keys::isPlayBTNAdShow.get() && areStartAdsAllowed()) demoClass::ShowFullScreenAd(this);
}

}  // namespace wembleton
