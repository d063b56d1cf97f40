/*
 * Puts a set of shortcut buttons and one promoted app on a screen, as a row along the bottom or a
 * column at a side. init() builds every sprite once, and the layout methods then only move them,
 * parking what a screen or a setting leaves out. A touch is matched against the buttons in turn,
 * and a hit runs its stored action after a short delay, during which a guard node blocks further
 * presses. The promoted icon is handled apart and opens its store page directly.
 */
#include "promotion/support_panel.h"

#include "framework/shortcuts.h"
#include "host/demo_class.h"
#include "host/settings.h"
#include "promotion/app_icons.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/rotation.h"
#include "screens/menu_popup.h"
#include "screens/screen.h"

namespace wembleton {
namespace {

constexpr Size kLyingBar{IPAD_WIDTH, 172};
constexpr Size kStandingBar{171, 768};
constexpr float kRowY = 100;
constexpr float kLabelWidth = 128;
/// On the level list Home, Video and Support stand 108 apart, and their labels must not meet.
constexpr float kCrowdedLabelWidth = 102;
constexpr Color kLabelColor{255, 121, 85};

void addAdBadge(Sprite* button) {
    createSprite(button, "SB_ADS.png", {button->width() - 30, button->height() - 20});
}

Vec2 inRow(float x) {
    return {x, nearBottom(kRowY)};
}

// Moves x out to the real screen edge and back in past the notch. With WidthAdjust 100 and
// NotchPixel 30, 95 becomes 25, while nearRight() turns 931 into 1001.
float nearLeft(float x) {
    return x - WidthAdjust + NotchPixel;
}

float nearRight(float x) {
    return x + WidthAdjust - NotchPixel;
}

/// An icon that is not cached yet is asked for, and shows on a later bar.
std::string primaryAppIcon() {
    const std::string id = getPrimaryAdsDetail(MAPP_APPID);
    std::string cached = cachedIconOr(id, "");
    if (!cached.empty()) return cached;
    DownloadMoreAppAppIcon(id, getPrimaryAdsDetail(MAPP_ANDROIDICONURL));
    // Until the icon has been cached, the bar shows the picture that was chosen when the app was
    // filed.
    return getPrimaryAdsDetail(MAPP_IMAGENAME);
}

}  // namespace

SupportBTN* SupportBTN::addTo(Node* screen, int z, SupportLayout layout) {
    // The panel must exist before the switch, since the layouts move sprites that init() creates.
    auto* panel = screen->addChild(make<SupportBTN>(), z);
    switch (layout) {
        case SupportLayout::HomeScreen: panel->SetMainScreenBTN_POSI(); break;
        case SupportLayout::LevelList: panel->SetLevelScreenBTN_POSI(); break;
        case SupportLayout::Level: panel->SetPlayareaBTN_POSI(false); break;
    }
    return panel;
}

void SupportBTN::init() {
    listener_ = listenForTouch({.began = [this](const Touch& touch) { return onTouchesBegan(touch); }});
    listener_->swallows = false;
    // This node draws nothing. It only runs the press sequence, and being busy is what marks a
    // press as under way.
    guard_ = add<Node>();
    bar_ = add<SC9Sprite>("SB_SidePanel.png", kStandingBar);

    home_ = {addButton("SB_BTN2.png", "SB_Home.png", "Home", kCrowdedLabelWidth),
             [this] { openExitPopup(parent()); }};
    // This link and the ones below are read at the tap, so a setting that changes after the panel
    // was built still takes effect.
    video_ = {addButton("SB_BTN2.png", "SB_YoutubeIcon.png", "Video", kCrowdedLabelWidth),
              [] { demoClass::showMoreAppWeb(keys::youtubelink.get()); }};
    support_ = {addButton("SB_BTN1.png", "SB_WhatsappIcon.png", "Support", kCrowdedLabelWidth),
                [] { OpenURL(settings().MessagingChannelLink); }};
    moreGames_ = {addButton("SB_BTN2.png", "SB_MoreGameIcon.png", "More Games", kLabelWidth),
                  [] { demoClass::showMoreAppWeb(settings().PromotionPageLink()); }};
    // Home starts parked, and of the layouts only the level list's brings it back.
    park(home_.sprite);
    addAdBadge(video_.sprite);
    addAdBadge(moreGames_.sprite);
    // The position is provisional, but the frame has to exist before a layout runs, because each
    // one moves it.
    setUpPrimaryAd({78 - WidthAdjust, 82}, 1);
}

Sprite* SupportBTN::addButton(std::string_view picture, std::string_view icon, std::string_view label,
                              float labelWidth) {
    Sprite* button = createSprite(this, picture, {});
    const Vec2 center = button->size().center();
    createSprite(button, icon, center + Vec2{0, 15});
    createLabelTTF(button, label, 27, {labelWidth, 27}, center - Vec2{0, 37}, kLabelColor);
    return button;
}

void SupportBTN::setUpPrimaryAd(Vec2 position, float scale) {
    // The old icon is a child of the old frame and goes with it, so `promotedIcon_` is cleared
    // below before anything can return early.
    if (promotedFrame_) promotedFrame_->removeFromParent();
    promotedFrame_ = add<SC9Sprite>("LocalAds_PrimaryAdBG.png");
    promotedFrame_->setScale(scale);
    SetMoreAppBTN_POSI(position);

    promotedIcon_ = nullptr;
    if (PrimaryAppDetailsNew.empty()) return;
    promotedIcon_ = promotedFrame_->addChild(make<SC9Sprite>(primaryAppIcon()), -1);
    promotedIcon_->setPosition(promotedFrame_->size().center() + Vec2{0, 2});
    // The sprite's name carries the store link, which onTouchesBegan() reads back when the icon is
    // tapped.
    promotedIcon_->setName(getPrimaryAdsDetail(MAPP_ANDROIDURL));
    AdjustScale1(promotedIcon_, promotedFrame_->height() * 0.87f);
}

void SupportBTN::SetMainScreenBTN_POSI() {
    layOutRow(80, 239);
    park(home_.sprite);
}

void SupportBTN::SetLevelScreenBTN_POSI() {
    // With Home at 72, the row stands at 72, 180, 290 and 412. The home screen has no Home button
    // and spreads Video and Support to 80 and 239, with More Games still at 412.
    layOutRow(180, 290);
    SetHomeBTN_POSI(inRow(72));
}

void SupportBTN::SetPlayareaBTN_POSI(bool rightSide) {
    // Within a level the buttons stand without the bar behind them. The right column sits 120
    // lower than the left one, while the promoted app stays at a height of 82 on both sides.
    park(bar_);
    if (rightSide) {
        layOutColumn(nearRight(931), 562, 434, 302, {nearRight(930), 82});
    } else {
        layOutColumn(nearLeft(95), 682, 554, 422, {nearLeft(78), 82});
    }
}

void SupportBTN::SetExitScreenBTN_POSI() {
    bar_->setAnchor({0, 0.5f});
    bar_->setSize(kStandingBar);
    bar_->setPosition({nearLeft(0), IPAD_HEIGHT / 2});
    layOutColumn(nearLeft(85), 695, 575, 455, {nearLeft(85), 83});
}

void SupportBTN::layOutRow(float videoX, float supportX) {
    // Anchored at the middle of its top edge, the bar grows sideways and downward when scaled. Its
    // height becomes 172 * 1.5 = 258 while its upper edge stays where it is placed.
    bar_->setAnchor({0.5f, 1});
    bar_->setSize(kLyingBar);
    bar_->setScale(1.5f);
    bar_->setPosition({IPAD_WIDTH / 2, nearBottom(kLyingBar.height)});
    SetButtonPOSManually(inRow(videoX), inRow(supportX), inRow(412), {}, {689, nearBottom(95)});
}

void SupportBTN::layOutColumn(float x, float videoY, float supportY, float moreGamesY, Vec2 primary) {
    SetButtonPOSManually({x, videoY}, {x, supportY}, {x, moreGamesY}, {}, primary);
}

void SupportBTN::SetButtonPOSManually(Vec2 video, Vec2 support, Vec2 moreGames, Vec2 /*fourth*/,
                                      Vec2 primary) {
    // The layouts go through these setters because More Games and the promoted app may be switched
    // off, and then get parked whatever position is passed. The fourth position is not used.
    SetYouTubeBTN_POSI(video);
    SetWhatsAppBTN_POSI(support);
    SetMoreGameBTN_POSI(moreGames);
    SetMoreAppBTN_POSI(primary);
}

void SupportBTN::SetButtonScaleManually(float video, float support, float moreGames, float /*fourth*/,
                                        float primary) {
    video_.sprite->setScale(video);
    support_.sprite->setScale(support);
    moreGames_.sprite->setScale(moreGames);
    promotedFrame_->setScale(primary);
}

void SupportBTN::SetMoreGameBTN_POSI(Vec2 position) {
    // The setting is read when the button is placed, so a change shows only after the next layout.
    moreGames_.sprite->setPosition(keys::isMoreAppShowFromConfig.get() ? position : kParked);
}

void SupportBTN::SetMoreAppBTN_POSI(Vec2 position) {
    // Needs both a filed primary app and the setting. The icon is a child of the frame, so parking
    // the frame takes it along.
    const bool isPromoted = !PrimaryAppDetailsNew.empty() && keys::IsPrimaryAdDisplay.get();
    promotedFrame_->setPosition(isPromoted ? position : kParked);
}

bool SupportBTN::onTouchesBegan(const Touch& touch) {
    if (!isShown()) return false;

    for (const BarButton* button : {&support_, &video_, &home_, &moreGames_}) {
        // A busy guard rules out all four buttons at once. The promoted icon below does not ask
        // the guard and can be tapped during a press.
        if (guard_->isBusy() || !isTapped(button->sprite, touch.position)) continue;
        press(*button);
        return true;
    }
    if (isTapped(promotedIcon_, touch.position)) {
        TapSound();
        openStorePage(promotedIcon_->name(), "primaryicon");
    }
    return true;
}

void SupportBTN::press(const BarButton& button) {
    TapEffect(button.sprite);
    TapSound();
    // The first delay leaves time for the tap effect before the action, and the second keeps the
    // guard busy afterwards. Together they refuse new presses for about half a second.
    guard_->run(delay(0.3f), button.action, delay(0.2f));
}

}  // namespace wembleton
