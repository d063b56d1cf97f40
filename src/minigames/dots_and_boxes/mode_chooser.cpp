/*
 * Asks for one or two players and starts the game in the chosen mode. The two row labels and the
 * back button made at the start are what later touches are tested against. A choice locks the
 * screen, waits briefly and then hands the mode to DotsScreen, while the back button returns to
 * the mini-game list.
 */
#include "minigames/dots_and_boxes/mode_chooser.h"

#include "minigames/dots_and_boxes/dots_screen.h"
#include "minigames/picker/picker.h"

namespace wembleton {

void CTD_ChoosePlayerType::init() {
    MiniGameScreen::init();
    lockFor(kOpeningLock);
    createBackground(this, dots::kBackground);
    addDimmer(this);
    createSprite(this, dots::kPanel, kCanvasCenter);
    onePlayer_ = addRow("SINGLE PLAYER", "CTD_LS_Icon1.png", 64, 60, 67);
    twoPlayers_ = addRow("MULTI PLAYER", "CTD_LS_Icon2.png", -65, -70, -63);
    backButton_ = createSprite(this, "CTD_BACKBtn.png",
                               {70 - WidthAdjust + NotchPixel, IPAD_HEIGHT - 70 + HeightAdjust});
}

Label* CTD_ChoosePlayerType::addRow(const char* english, const char* icon, float boxY, float iconY,
                                    float labelY) {
    createSprite(this, "CTD_LineBOX.png", kCanvasCenter + Vec2{0, boxY});
    createSprite(this, icon, kCanvasCenter + Vec2{-198, iconY});
    return createLabelTTF(this, english, 70, {405, 70}, kCanvasCenter + Vec2{49, labelY}, dots::kInk);
}

void CTD_ChoosePlayerType::onTouchesBegan(Vec2 /*point*/) {
    if (isLocked()) return;
    if (isTouched(onePlayer_)) {
        choose(onePlayer_, dots::Mode::AgainstComputer);
    } else if (isTouched(twoPlayers_)) {
        choose(twoPlayers_, dots::Mode::TwoPlayers);
    } else if (isTouched(backButton_)) {
        answerTap(backButton_);
        leaveTo<MiniGameLS>("CTD_PlayerType", FullScreenAd::Skip);
    }
}

void CTD_ChoosePlayerType::choose(Label* choice, dots::Mode mode) {
    answerTap(choice);
    // The lock outlasts the 0.4 second wait below, so a second tap cannot schedule another start.
    lockFor(5);
    // The callback holds its own copy of the mode and calls a static method, so it uses nothing of
    // this object when it runs.
    scheduleOnce("navigate_To_Next_Screen", 0.4f, [mode] { navigate_To_Next_Screen(mode); });
}

void CTD_ChoosePlayerType::navigate_To_Next_Screen(dots::Mode mode) {
    DotsScreen::start(mode);
}

}  // namespace wembleton
