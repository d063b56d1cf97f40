/*
 * Builds the home screen and routes its touches to Settings, the title or Play. init() adds
 * scenery, title and buttons and starts the timers for music and idle hops, while `isShare` keeps
 * touches out for the first two seconds. Play raises `isShare` again, drops the screen's timers
 * and opens the level list a second later.
 */
#include "screens/home_screen.h"

#include "framework/level_order.h"
#include "framework/reminders.h"
#include "host/demo_class.h"
#include "host/links.h"
#include "screens/change_of_scene.h"
#include "screens/home_scenery.h"
#include "screens/level_list.h"
#include "screens/loading_cover.h"
#include "screens/menu_popup.h"
#include "screens/settings_popup.h"

namespace wembleton {
namespace {

constexpr int kSettingsButtonZ = 50;
constexpr int kSupportPanelZ = 100;
constexpr Vec2 kPlayPosition{548.68f, 270};
constexpr Color kPressedTint{100, 100, 100};

}  // namespace

void MainScreen::Redirect() {
    director().replace(createScene<LoadingScreen>());
}

void MainScreen::init() {
    Screen::init();
    noteArrival();

    isShare = true;
    after(2, [] { isShare = false; });
    enableKeyBackAfter(1);

    addPoolside(this);
    title_ = add<HomeTitle>();
    addPlayButton();
    settingsButton_ = createSprite(this, "MS_SettingBTN.png", {63, HeightAdjust + 950}, kSettingsButtonZ);
    links().addSupportPanel(this, kSupportPanelZ, SupportLayout::HomeScreen);

    scheduleOnce("Start_Vocal", 0.5f, Start_Vocal);
    scheduleOnce("IdelEffect", 4, [this] { IdelEffect(); });
}

void MainScreen::noteArrival() {
    rearmAds(this);
    demoClass::SetupAppUpdate();
    CreateNewDailyChallange();
    // LanguageSelection reads this key: once it is set, Done there rebuilds the home screen
    // instead of handing over to the age picker.
    keys::isGamePlayFirstTime.set(true);
    setUpLevelVideoDisplayFromJson();
    setUpLevelDisplaySequenceFromJson();
}

void MainScreen::addPlayButton() {
    playButton_ = createSprite(this, "Play_Btn.png", {1024, kPlayPosition.y});
    playButton_->setScale(1.6f);
    // The two moves cancel out, so the button ends each sway at kPlayPosition. It arrives after
    // 0.7 + 0.4 = 1.1 s and has swayed twice by 2.4 s, before the hops are set up at 4 s.
    const Action sway = sequence(moveBy(0.25f, {5, 0}), moveBy(0.25f, {-5, 0}));
    playButton_->run(delay(0.7f), moveTo(0.4f, kPlayPosition), delay(0.3f), sway, sway);
}

void MainScreen::Start_Vocal() {
    audio().playMusic("main screen.mp3");
}

void MainScreen::IdelEffect() {
    playButton_->run(forever(delay(4), jumpBy(0.5f, {}, 20, 2)));
    title_->startIdling();
}

void MainScreen::onTouchesBegan(Vec2 /*point*/) {
    if (isShare) return;

    // While the title speaks, a tap on its plate falls through to the Play test.
    if (isTouched(settingsButton_)) {
        pressSettings();
    } else if (isTouched(title_->plate()) && !title_->isSpeaking()) {
        title_->speakAgain();
    } else if (isTouched(playButton_)) {
        pressPlay();
    }
}

void MainScreen::pressSettings() {
    TapEffect(settingsButton_);
    TapSound();
    // Input stays off until the popup is added, so a second tap in these 0.45 s cannot open
    // another.
    input().setEnabled(false);
    after(0.45f, [this] {
        input().setEnabled(true);
        addMenuPopup(this, make<Setting>());
    });
}

void MainScreen::pressPlay() {
    isShare = true;
    demoClass::VeyraPromotion_HideMoreButton();
    // Play can be pressed from 2 s on, when the 4 s idle timer may still be waiting.
    cancelTimers();
    input().setEnabled(false);

    audio().stopAllEffects();
    audio().playEffect("PARTICLE 1.mp3");
    playButton_->setTint(kPressedTint);
    playButton_->run(tintTo(0.2f, kWhite));
    AddParticle(playButton_, "ToolCompleteParticle.plist", playButton_->size().center());

    playButton_->after(1, [this] {
        changeSceneWithLoading(this, LevelScreen::open,
                               {.ad = FullScreenAd::Skip, .cover = Cover::OverCaller});
    });
}

void MainScreen::onBackKey() {
    if (!isNewFlowKeybackStop) toggleExitPopup(this);
}

}  // namespace wembleton
