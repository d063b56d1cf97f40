#include "promotion/support_panel.h"

#include "bridge/demo_class.h"
#include "bridge/settings.h"
#include "framework/shortcuts.h"
#include "promotion/app_icons.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/rotation.h"
#include "screens/menu_popup.h"
#include "screens/screen.h"

namespace wembleton {
namespace {

constexpr Size kBarSize{IPAD_WIDTH, 172};
constexpr float kButtonY = 100;
constexpr float kMoreGamesX = 412;
constexpr Vec2 kPromotedAppPosition{689, 95};
constexpr Color kLabelColor{255, 121, 85};

void addAdBadge(Sprite* button) {
    createSprite(button, "SB_ADS.png", {button->width() - 30, button->height() - 20});
}

void placeOnBar(Node* button, float x) {
    button->setPosition({x, nearBottom(kButtonY)});
}

/// An icon that is not cached yet is asked for, and shows on a later bar.
std::string primaryAppIcon() {
    const std::string id = getPrimaryAdsDetail(MAPP_APPID);
    const std::string cached = cachedIconOr(id, "");
    if (!cached.empty()) return cached;
    DownloadMoreAppAppIcon(id, getPrimaryAdsDetail(MAPP_ANDROIDICONURL));
    return getPrimaryAdsDetail(MAPP_IMAGENAME);
}

}  // namespace

void SupportBTN::init() {
    listenForTouch({.began = [this](const Touch& touch) { return onTouchBegan(touch); }})->swallows = false;
    guard_ = add<Node>();

    bar_ = add<SC9Sprite>("SB_SidePanel.png", kBarSize);
    bar_->setAnchor({0.5f, 1});
    bar_->setScale(1.5f);
    park(bar_);

    home_ = {addButton("SB_BTN2.png", "SB_Home.png", "Home"), [this] { openExitPopup(parent()); }};
    video_ = {addButton("SB_BTN2.png", "SB_YoutubeIcon.png", "Video"),
              [] { demoClass::showMoreAppWeb(keys::youtubelink.get()); }};
    support_ = {addButton("SB_BTN1.png", "SB_WhatsappIcon.png", "Support"),
                [] { OpenURL(settings().MessagingChannelLink); }};
    moreGames_ = {addButton("SB_BTN2.png", "SB_MoreGameIcon.png", "More Games"),
                  [] { demoClass::showMoreAppWeb(settings().PromotionPageLink()); }};
    addAdBadge(video_.sprite);
    addAdBadge(moreGames_.sprite);
    if (!PrimaryAppDetailsNew.empty()) setUpPrimaryAd(primaryAppIcon(), getPrimaryAdsDetail(MAPP_ANDROIDURL));
}

Sprite* SupportBTN::addButton(std::string_view picture, std::string_view icon, std::string_view label) {
    Sprite* button = createSprite(this, picture, kParked);
    const Vec2 center = button->size().center();
    createSprite(button, icon, center + Vec2{0, 15});
    createLabelTTF(button, label, 27, {128, 27}, center - Vec2{0, 37}, kLabelColor);
    return button;
}

void SupportBTN::setUpPrimaryAd(std::string_view icon, std::string link) {
    if (!keys::IsPrimaryAdDisplay.get()) return;

    auto* frame = add<SC9Sprite>("LocalAds_PrimaryAdBG.png");
    frame->setPosition({kPromotedAppPosition.x, nearBottom(kPromotedAppPosition.y)});
    promotedIcon_ = frame->addChild(make<SC9Sprite>(icon), -1);
    promotedIcon_->setPosition(frame->size().center() + Vec2{0, 2});
    AdjustScale1(promotedIcon_, frame->height() * 0.87f);
    promotedLink_ = std::move(link);
}

void SupportBTN::SetMainScreenBTN_POSI() {
    layOut(80, 239);
    park(home_.sprite);
}

void SupportBTN::SetLevelScreenBTN_POSI() {
    layOut(180, 290);
    placeOnBar(home_.sprite, 72);
}

void SupportBTN::layOut(float videoX, float supportX) {
    bar_->setPosition({IPAD_WIDTH / 2, nearBottom(kBarSize.height)});
    placeOnBar(video_.sprite, videoX);
    placeOnBar(support_.sprite, supportX);
    if (keys::isMoreAppShowFromConfig.get()) placeOnBar(moreGames_.sprite, kMoreGamesX);
}

bool SupportBTN::onTouchBegan(const Touch& touch) {
    if (!isShown()) return false;

    for (const BarButton* button : {&support_, &video_, &home_, &moreGames_}) {
        if (!guard_->isBusy() && isTapped(button->sprite, touch.position)) press(*button);
    }
    if (isTapped(promotedIcon_, touch.position)) {
        TapSound();
        openStorePage(promotedLink_, "primaryicon");
    }
    return true;
}

void SupportBTN::press(const BarButton& button) {
    TapEffect(button.sprite);
    TapSound();
    guard_->run(delay(0.3f), button.action, delay(0.2f));
}

}  // namespace wembleton
