/*
 * Reports a finished level to the host, then offers the level list, a replay and, unless it was
 * the last level, the next one. Reporting happens once, as the popup is set up, before the panel
 * is laid out. The first tap on a button shuts out later ones, and a short timer then changes the
 * scene. Moving on advances `LevelForReplay` and `LevelSelection` together, because the level list
 * reads the one and the start of a level reads the other.
 */
#include "screens/level_complete.h"

#include "framework/level_order.h"
#include "framework/play_clocks.h"
#include "host/demo_class.h"
#include "screens/change_of_scene.h"
#include "screens/how_to_pager.h"
#include "screens/level_catalogue.h"
#include "screens/level_list.h"
#include "screens/panel_ornament.h"

namespace wembleton {
namespace {

constexpr const char* kName = "LevelCompleteScreen";
constexpr float kGlobalZ = 50;
constexpr Color kTitleColor{31, 193, 180};
/// Only a player's first few completions are counted for the host.
constexpr int kLastCountedCompletion = 10;

// The values must stay in the order of the names sent with them. For `LevelSelection` 7 the first
// event carries "Level_07", and the last value is the view at list position 6.
void reportCompletion() {
    demoClass::sendBBProgressionEvent("Complete", "Levels", numbered("Level_%02d", LevelSelection));
    std::vector<std::string> values;
    for (const int value : {LevelSelection, 1, static_cast<int>(getLevelPlaytime()),
                            keys::GreatJobShowCount.get(), GetViewNum(LevelSelection - 1)}) {
        values.push_back(std::to_string(value));
    }
    demoClass::sendBBEvent("LevelData", {"Level", "Complete", "PlayTime", "GreateJob", "OriginalLevel"},
                           values);

    // The count goes up before it is read, so the first completion sends "Levelup_01", the tenth
    // "Levelup_10" and the eleventh nothing.
    keys::FirebaseLevelUP.add(1);
    const int completions = keys::FirebaseLevelUP.get();
    if (completions <= kLastCountedCompletion) {
        demoClass::sendTruckDataStar(numbered("Levelup_%.2d", completions), 0);
    }
}

}  // namespace

bool LevelCompleteScreen::isOn(const Node* view) {
    return view->childByName(kName) != nullptr;
}

void LevelCompleteScreen::init() {
    Popup::init();
    setName(kName);
    isBallonDisable = true;
    showSquareBanner();
    // The level list reads this counter to decide whether to ask for a rating, and sets it back to
    // 0 when it does.
    ++RateUSCounter;
    reportCompletion();
    dimmer_->setScale(1.5f);
    CreatePopup();
    setGlobalZOfTree(this, kGlobalZ);
}

void LevelCompleteScreen::CreatePopup() {
    const auto [width, height] = addPanel({700, 488}, 46)->size();
    const float middle = width / 2;

    // `LevelForReplay` counts from 1, so in a list of 20 it is 20 at the last level.
    const bool isLastLevel = keys::LevelForReplay.get() == std::ssize(ViewSequence);
    if (isLastLevel) {
        levelsButton_ = createSprite(panel_, "Cmplt_LevelBTN.png", {middle - 107, 180});
        replayButton_ = createSprite(panel_, "Cmplt_ReplayBTN.png", {middle + 107, 180});
    } else {
        levelsButton_ = createSprite(panel_, "Cmplt_LevelBTN.png", {middle - 185, 115});
        replayButton_ = createSprite(panel_, "Cmplt_ReplayBTN.png", {middle, 115});
        nextButton_ = createSprite(panel_, "Cmplt_NextBTN.png", {middle + 185, 115});
        ContinuesScaleInOut(nextButton_);
    }

    const std::string words = MultiLanguage("Level") + "\n" + MultiLanguage("Completed!");
    Label* title =
        createVerbatimLabel(panel_, words, 75, {0.9f * width, 200}, {middle, height - 145}, kTitleColor, -8);
    StringConvertToUpperCase(title);
    // The ornament fills what is left between the replay button and the title, so both must be in
    // place first.
    addPanelOrnament(panel_, "Cmplt_Stars.png", replayButton_->box().top() + 10, title->box().bottom());
}

void LevelCompleteScreen::onTouchesBegan(Vec2 point) {
    if (hasChosen_) return;
    if (isTapped(this, levelsButton_, point)) {
        choose(levelsButton_);
        after(0.4f, [this] { goToLevelList(true); });
    } else if (isTapped(this, replayButton_, point)) {
        choose(replayButton_);
        after(0.4f, [this] { replay(); });
    } else if (isTapped(this, nextButton_, point)) {
        goOn();
    }
}

void LevelCompleteScreen::onDiscard() {
    isBallonDisable = false;
}

void LevelCompleteScreen::choose(Sprite* button) {
    hasChosen_ = true;
    TapSound();
    TapEffect(button);
    demoClass::hideSQBannerAd();
}

void LevelCompleteScreen::goToLevelList(bool hidesSmallAd) {
    changeSceneWithLoading(this, LevelScreen::open, {.hidesSmallAd = hidesSmallAd});
}

void LevelCompleteScreen::replay() {
    changeSceneWithLoading(this, LevelScreen::replacePlayarea);
}

// With both numbers at 4, both become 5, the "New" tag at list position 4 is cleared, and
// `openLevel` gets 4, since positions count from 0.
void LevelCompleteScreen::goOn() {
    keys::LevelForReplay.add(1);
    isLevelStartTimeSet = false;
    ++LevelSelection;
    keys::LevelNewTagAt(LevelSelection - 1).set(false);

    // The finished view's timers and sounds are stopped first. If `choose` came earlier, its tap
    // sound would be cut off too.
    parent()->cancelTimers();
    audio().stopAllEffects();
    choose(nextButton_);
    after(0.3f, [this, position = keys::LevelForReplay.get() - 1] { openLevel(position); });
}

void LevelCompleteScreen::openLevel(int position) {
    if (isLevelOpen(position) && missingPacksOfLevel(position).empty()) {
        LVL_StoryScreen::showOnPopup(this, FullScreenAd::Show);
    } else {
        // The level list sees to the video or the download.
        goToLevelList(false);
    }
}

}  // namespace wembleton
