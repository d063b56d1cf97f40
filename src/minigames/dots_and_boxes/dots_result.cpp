/*
 * Shows the outcome of a finished game on a panel that grows open, then a banner and a fanfare. A
 * tap on one of the panel's two buttons starts a new game in the same mode or goes back to the
 * choice of players. Both ways out pass through `leaveWith`, which takes the banner down first.
 */
#include "minigames/dots_and_boxes/dots_result.h"

#include "host/demo_class.h"
#include "minigames/dots_and_boxes/dots_screen.h"
#include "minigames/dots_and_boxes/mode_chooser.h"

namespace wembleton {
namespace {

/// Leaves room above the panel for the square banner.
constexpr float kPanelDrop = 200;
constexpr float kButtonY = 403;
constexpr float kButtonSpread = 195;

}  // namespace

void CTD_LevelComplete::init() {
    MiniGameScreen::init();
    lockFor(kOpeningLock);
    createBackground(this, dots::kBackground);
    addDimmer(this);
    addPanel();
    // Timed to the panel, which needs 0.5 seconds to grow: the banner comes as it reaches full
    // size, and the fanfare just after.
    after(0.5f, [this] { demoClass::showSQBannerAd(this); });
    after(0.6f, [this] { setTouchOn(); });
}

void CTD_LevelComplete::addPanel() {
    auto* popup = add<Layer>();
    popup->setSize({IPAD_WIDTH, IPAD_HEIGHT});
    // The children keep plain canvas coordinates and the whole layer is shifted instead, so
    // buttons placed at 403 end up at 203.
    popup->setY(-kPanelDrop);
    popup->setScale(0);
    popup->run(scaleTo(0.5f, 1));

    constexpr float kMiddle = IPAD_WIDTH / 2;
    // `winner` must be tested before it is read, since a tie leaves it empty.
    const char* outcome = winner ? dots::textsOf(Player_Check, *winner).won : "It's a Tie !";
    createSprite(popup, dots::kPanel, kCanvasCenter);
    createLabelTTF(popup, "LEVEL COMPLETED", 60, {454, 60}, {kMiddle, 633}, dots::kInk);
    createLabelTTF(popup, outcome, 50, {454, 50}, {kMiddle, 522}, dots::kInk);
    replayButton_ = createSprite(popup, "CTD_level_complete_Replay.png", {kMiddle + kButtonSpread, kButtonY});
    menuButton_ = createSprite(popup, "CTDMenu.png", {kMiddle - kButtonSpread, kButtonY});
    createSprite(popup, "Cmplt_Stars.png", {kMiddle, kButtonY + 4})->setScale(0.44f);
}

void CTD_LevelComplete::setTouchOn() {
    playSound("level completed_final.mp3");
    AddParticle(this, "PressView_Finish1Par.plist", {568, 320}, {.z = 3, .removesItself = true});
}

void CTD_LevelComplete::onTouchesBegan(Vec2 /*point*/) {
    if (isLocked()) return;
    if (isTouched(replayButton_)) {
        // The mode is copied into the callback, so that starting the new game does not depend on
        // this screen still being there.
        leaveWith(replayButton_, [mode = Player_Check] { DotsScreen::start(mode); });
    } else if (isTouched(menuButton_)) {
        leaveWith(menuButton_, replaceScene<CTD_ChoosePlayerType>);
    }
}

void CTD_LevelComplete::leaveWith(Sprite* button, Callback arrive) {
    demoClass::hideSQBannerAd();
    answerTap(button);
    leave("CTD_LevelComplete", std::move(arrive));
}

}  // namespace wembleton
