/*
 * Gives the steps of a level their common helpers for the control panel, speech, button presses
 * and the closing popup.
 */
#include "screens/level_step.h"

#include "screens/control_panel.h"
#include "screens/level_complete.h"

namespace wembleton {

// Must run before the panel is hidden or shown, since both use the pointer stored here without a
// check.
SettingPanel* LevelStep::addControlPanel(int z) {
    controlPanel_ = addChild(make<SettingPanel>(), z);
    return controlPanel_;
}

void LevelStep::hideControlPanel() {
    controlPanel_->hide();
}

void LevelStep::showControlPanel() {
    controlPanel_->show();
}

void LevelStep::pressButton(Node* button, Callback next, InputLock* lock) {
    constexpr float kPressSeconds = 0.3f;
    constexpr float kPressedScale = 0.95f;
    TapSound();
    (lock ? *lock : touchLock()).lockFor(10);
    // An action still running on the button, such as a pulse, would fight the press over its
    // scale. `next` follows after 0.6 seconds.
    button->stopActions();
    button->run(scaleTo(kPressSeconds, kPressedScale), scaleTo(kPressSeconds, 1), std::move(next));
}

void LevelStep::scheduleIntro(float seconds) {
    scheduleOnce("Start_Vocal", seconds, [this] { Start_Vocal(); });
}

void LevelStep::say(std::string_view line) {
    stopSpeaking();
    vocalID = audio().playEffect(line);
}

// The line is taken by value because the timer needs it after the caller has returned.
void LevelStep::sayAfter(float seconds, std::string line) {
    after(seconds, [this, line = std::move(line)] { say(line); });
}

void LevelStep::stopSpeaking() {
    audio().stopEffect(vocalID);
}

Node* LevelStep::showLevelComplete() {
    return addChild(make<LevelCompleteScreen>(), LevelCompleteScreen::kZ);
}

}  // namespace wembleton
