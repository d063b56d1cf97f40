#include "screens/control_panel.h"

#include <algorithm>
#include <utility>

#include "framework/hints/master_hint_animation.h"
#include "framework/level_order.h"
#include "framework/play_clocks.h"
#include "host/demo_class.h"
#include "host/links.h"
#include "screens/balloon.h"
#include "screens/exit_popup.h"
#include "screens/level_complete.h"
#include "screens/screen.h"
#include "screens/settings_popup.h"
#include "screens/unlock_popup.h"

namespace wembleton {
namespace {

constexpr int kExitPopupZ = 1000000;
constexpr int kSettingsZ = 100000;
constexpr int kSettingsTag = 2828;
constexpr int kBurstZ = 100;
/// A finger that has moved further than this is dragging something.
constexpr float kDragDistance = 40;
/// How often a risen panel looks whether its popups have gone.
constexpr float kSettleCheck = 0.1f;

/// The dispatcher starts the clock by itself, so this reports only a view that was opened without it.
void startLevelClock() {
    if (isLevelPlayStartTimeSet()) return;
    setLevelPlayStartTime();
    demoClass::sendBBProgressionEvent("Start", "Levels", numbered("Level_%02d", LevelSelection));
    demoClass::sendBBEvent("LevelData", {"Level", "Start", "OriginalLevel"},
                           std::vector{std::to_string(LevelSelection), std::to_string(1),
                                       std::to_string(GetViewNum(LevelSelection - 1))});
}

}  // namespace

float dropBelowControls(float top) {
    constexpr float kButtonsBottom = 905;
    return std::max(0.0f, top - nearTop(kButtonsBottom));
}

void SettingPanel::init() {
    setName(kName);
    rearmAds(this);
    preloadSquareBannerOnce();
    Navigate();
    addButtons();
    startLevelClock();
    balloon_ = add<Balloon>([this](int position) { celebrateUnlock(position); });

    listener_ = listenForTouch({
        .began =
            [this](const Touch& touch) {
                onTouchesBegan(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { onTouchesMoved(touch); },
        .ended = [this](const Touch&) { show(); },
    });
    listener_->swallows = false;
    input().setEnabled(true);
}

void SettingPanel::Navigate() {
    demoClass::VeyraPromotion_HideMoreButton();
}

void SettingPanel::addButtons() {
    const float y = nearTop(960);
    levelsButton_ = createSprite(this, "PlayareaLevelBTN.png", {177, y}, 100);
    settingsButton_ = createSprite(this, "PlayareaSettingBTN.png", {66, y});
    doneButton_ = createSprite(this, "PlayareaDoneBTN.png", {IPAD_WIDTH - 100, y});
    doneButton_->setScale(0);

    // Nothing leads out of the game from inside a level.
    if (Node* support = links().addSupportPanel(this, 0, SupportLayout::Level)) {
        support->hide();
        park(support);
    }
}

void SettingPanel::ShowDoneBTN() {
    if (doneButton_->scaleX() >= 0.5f) return;
    doneButton_->setScale(1);
    doneButton_->run(delay(0.5f), forever(scaleTo(0.3f, 0.95f), scaleTo(0.2f, 1)));
}

void SettingPanel::setBalloonVisible(bool visible) {
    balloon_->setVisible(visible);
}

bool SettingPanel::isOnButton(Vec2 point) const {
    if (!isVisible()) return false;
    return isTapped(parent(), levelsButton_, point) || isTapped(parent(), settingsButton_, point);
}

void SettingPanel::onTouchesBegan(const Touch& touch) {
    if (!isVisible()) return;
    if (isTapped(levelsButton_, touch.position)) {
        openPopupWith(levelsButton_, [this] { addChild(make<ExitPopup>(), kExitPopupZ)->PauseMethod(); });
    } else if (isTapped(settingsButton_, touch.position)) {
        openPopupWith(settingsButton_,
                      [this] { addChild(make<Setting>(), kSettingsZ, kSettingsTag)->PauseMethod(); });
    } else if (isTapped(doneButton_, touch.position)) {
        finishLevel();
    }
}

void SettingPanel::onTouchesMoved(const Touch& touch) {
    if (distance(toLocal(touch.start), toLocal(touch.position)) > kDragDistance) hide();
}

void SettingPanel::press(Sprite* button) {
    TapButtonSound();
    TapEffect(button);
    DisableTouch();
}

void SettingPanel::openPopupWith(Sprite* button, Callback open) {
    // Otherwise it would float over the popup.
    balloon_->setGlobalZ(0);
    press(button);
    button->after(0.3f, [this, open = std::move(open)] {
        EnableTouch();
        if (LevelCompleteScreen::isOn(parent())) return;
        // The view may have hidden the panel since the tap, and the popup would be hidden with it.
        show();
        rise();
        open();
    });
}

void SettingPanel::rise() {
    // Already standing over the view for an earlier popup.
    if (restingZ_) return;
    // The view's own tools may stand as high as the panel, and would cover its popups.
    restingZ_ = z();
    int highest = *restingZ_;
    for (Node* sibling : parent()->children()) {
        if (sibling == this) continue;
        highest = std::max(highest, sibling->z());
        // Its hand is drawn over everything that has no depth of its own, and would point over the popup.
        if (dynamic_cast<MasterHintAnimation*>(sibling) && sibling->isVisible()) {
            sibling->hide();
            hiddenHints_.push_back(sibling);
        }
    }
    if (highest >= *restingZ_) setZ(highest + 1);
    scheduleEvery("settle", kSettleCheck, [this] {
        const auto children = this->children();
        if (std::ranges::any_of(children, [](Node* child) { return dynamic_cast<Popup*>(child); })) return;
        cancelTimer("settle");
        setZ(*std::exchange(restingZ_, std::nullopt));
        for (Node* hints : std::exchange(hiddenHints_, {})) hints->show();
    });
}

void SettingPanel::finishLevel() {
    press(doneButton_);
    const auto burst = [this] {
        ParticleSystem* confetti =
            AddParticle(parent(), "PhaseCompleteParticle.plist", kCanvasCenter, {.z = kBurstZ});
        if (confetti) confetti->setScale(0.5f, 0.7f);
    };
    doneButton_->run(delay(0.1f), burst, delay(2), [this] {
        EnableTouch();
        parent()->addChild(make<LevelCompleteScreen>(), LevelCompleteScreen::kZ);
    });
}

void SettingPanel::celebrateUnlock(int position) {
    if (LevelCompleteScreen::isOn(parent())) return;
    show();
    rise();
    UnlockLevelPopup::showOn(this, position);
}

}  // namespace wembleton
