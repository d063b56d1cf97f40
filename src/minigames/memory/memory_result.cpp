/*
 * Builds the end panel with its title and two buttons, and swaps the scene for the one that the
 * tapped button stands for. `init` shows the banner and raises a shared flag; leaving hides the
 * banner, and the destructor lowers the flag. The level is not touched here, so a replay starts at
 * whatever `MemoryLevel` holds.
 */
#include "minigames/memory/memory_result.h"

#include "host/demo_class.h"
#include "minigames/memory/memory_screen.h"
#include "minigames/picker/picker.h"
#include "screens/panel_ornament.h"

namespace wembleton {
namespace {

constexpr float kGlobalZ = 50;
constexpr Color kMessageColor{31, 193, 180};
constexpr float kButtonY = 115;
constexpr float kButtonSpread = 107;

}  // namespace

LevelComplete_Memory::~LevelComplete_Memory() {
    isBallonDisable = false;
}

void LevelComplete_Memory::init() {
    Popup::init();
    isBallonDisable = true;
    showSquareBanner();
    CreatePopup();
    // Comes after `CreatePopup`, so that the panel and its buttons are already in the tree that is
    // raised.
    setGlobalZOfTree(this, kGlobalZ);
}

void LevelComplete_Memory::CreatePopup() {
    const auto [width, height] = addPanel({700, 488}, 46)->size();
    const std::string message = MultiLanguage("Level") + "\n" + MultiLanguage("Completed!");
    Label* title = createVerbatimLabel(panel_, message, 75, {0.95f * width, 200}, {width / 2, height - 145},
                                       kMessageColor, -8);
    StringConvertToUpperCase(title);
    pickerButton_ = createSprite(panel_, "Cmplt_LevelBTN.png", {width / 2 - kButtonSpread, kButtonY});
    replayButton_ = createSprite(panel_, "Cmplt_ReplayBTN.png", {width / 2 + kButtonSpread, kButtonY});
    // The ornament fills the space between the buttons and the title, so both must have been
    // placed by now.
    addPanelOrnament(panel_, "Cmplt_Stars.png", replayButton_->box().top() + 10, title->box().bottom());
}

// The main layer stays busy until the cover is up, which keeps a second tap from this popup and from the
// game beneath it.
template <class Next>
void LevelComplete_Memory::leaveWith(Sprite* button) {
    // `Next` is the screen to open. The change waits 0.4 seconds, which leaves time for the tap
    // effect on the button.
    TapSound();
    TapEffect(button);
    demoClass::hideSQBannerAd();
    mainLayer_->after(0.4f, [this] { changeSceneWithLoading<Next>(this); });
}

void LevelComplete_Memory::onTouchesBegan(Vec2 point) {
    if (isPressed(pickerButton_, point)) {
        leaveWith<MiniGameLS>(pickerButton_);
    } else if (isPressed(replayButton_, point)) {
        leaveWith<Memory_Playarea>(replayButton_);
    }
}

}  // namespace wembleton
