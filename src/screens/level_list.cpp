/*
 * Builds the scrolling two-column list of levels and decides what greets the player there. The
 * level order is loaded first, then the grid is built from it and scrolled, and last the rating or
 * notification prompt is scheduled. Presses on thumbnails go through the shared chooser, which
 * calls back here for the tap effect, the unlock burst and the pager. The background doubles as
 * the busy flag: while it runs an action, thumbnails and the mini-games button ignore presses.
 */
#include "screens/level_list.h"

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "framework/level_order.h"
#include "host/demo_class.h"
#include "host/links.h"
#include "screens/change_of_scene.h"
#include "screens/how_to_pager.h"
#include "screens/level_catalogue.h"
#include "screens/menu_popup.h"
#include "screens/rating_popup.h"

namespace wembleton {
namespace {

constexpr int kColumns = 2;
constexpr float kRowHeight = 403;
constexpr float kFirstColumnX = 175;
/// From the top of the grid's content to the middle of its first row.
constexpr float kFirstRowDrop = 1940 / 9.0f;
constexpr Vec2 kThumbnailGap{10, 15};

constexpr int kMiniGamesZ = 10;
constexpr int kSupportPanelZ = 100;
constexpr int kBurstZ = 10000;
constexpr int kRatingPopupZ = 1000000;
constexpr int kLevelsBetweenRatingPrompts = 2;

}  // namespace

void LevelScreen::init() {
    Screen::init();
    isBallonDisable = false;
    prepareAds();
    setUpLevelVideoDisplayFromJson();
    // This has to come before `addGrid`, which takes the number of levels and their places from
    // the sequence.
    setUpLevelDisplaySequenceFromJson();
    audio().playMusic("level screen.mp3", true);

    background_ = add<SC9Sprite>("LS_BG_New.png", Size{1.5f * IPAD_WIDTH1, 1.5f * IPAD_HEIGHT1});
    background_->setPosition(kCanvasCenter);
    // The action does nothing but keep the background busy, so presses in the first second are
    // ignored.
    background_->run(delay(1));
    links().addSupportPanel(this, kSupportPanelZ, SupportLayout::LevelList);
    addMiniGamesButton();
    addGrid();
    // The old value picks the branch and the flag is set in the same step, so the next visit goes
    // straight to the last level.
    if (std::exchange(hasShownLevelList, true)) {
        scrollToLastLevel();
    } else {
        showOffGrid();
    }

    enableKeyBackAfter(1);
    input().setEnabled(true);
    schedulePrompts();
}

void LevelScreen::prepareAds() {
    rearmAds(this);
    preloadSquareBannerOnce();
    after(0.5f, [] { links().addLocalAds(); });
    after(1.5f, demoClass::VeyraPromotion_ShowMoreButton);
}

void LevelScreen::addMiniGamesButton() {
    Button* button = addChild(createButtonTP("MiniGameBTN.png"), kMiniGamesZ);
    button->setPosition({120, HeightAdjust + 960});
    button->onClick([this, button] { pressMiniGames(button); });
    createLabelTTF(button, "Mini Games", 35, {140, 35}, {button->width() / 2, -7})->setOutline(kBlack, 2);
}

void LevelScreen::addGrid() {
    const float frameHeight = 852 + 2 * HeightAdjust - NotchPixel;
    add<SC9Sprite>("RE_ScrollBack.png", Size{728, frameHeight})->setPosition({375, 598});

    const int count = levelCount();
    // Rounds up, so that an odd last level gets a row of its own: 7 levels make (7 + 1) / 2 = 4
    // rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const Size view{722, frameHeight - 140};
    grid_ = add<ScrollView>(ScrollView::Axis::Vertical, view,
                            Size{view.width, HeightAdjust / 3 + kRowHeight * rows});
    grid_->setBounces(true);
    grid_->setAnchor({0.5f, 0.5f});
    grid_->setPosition({384, 528});

    // Heights count upwards from the bottom of the content, so later rows get smaller ones.
    // Position 5 falls in column 1 of row 2. Rows step by the picture's height plus 15, while the
    // content was sized with `kRowHeight`; the two agree for a picture 388 high.
    const float firstRowY = std::trunc(grid_->content()->height() - kFirstRowDrop);
    for (int position = 0; position < count; ++position) {
        LevelThumbnail* thumbnail = addThumbnail(grid_->content(), position);
        const int column = position % kColumns;
        const int row = position / kColumns;
        thumbnail->setPosition({kFirstColumnX + column * (thumbnail->width() + kThumbnailGap.x),
                                firstRowY - row * (thumbnail->height() + kThumbnailGap.y)});
    }
}

void LevelScreen::showOffGrid() {
    grid_->scrollToPercent(100, 0.5f);
    // Waits until the half-second scroll to the bottom has ended, then glides back to the top.
    after(0.51f, [this] { grid_->scrollToPercent(0, 3.5f, ScrollView::Pace::Steady); });
}

// `LevelForReplay` counts from 1, as the thumbnails' tags do, so it finds the thumbnail directly.
// Without one the list goes to the top. Of 20 levels, 19 and 20 go to the very bottom and 1 to 3
// practically to the top. Between them the height decides: y = 1000 in a content 4000 high is
// about 25 percent from the bottom, so the list scrolls to about 75.
void LevelScreen::scrollToLastLevel() {
    const int place = keys::LevelForReplay.get();
    const Node* thumbnail = place > 0 ? grid_->content()->childByTag(place) : nullptr;
    const auto percentFromBottom = [&]() -> float {
        if (!thumbnail) return 100;
        if (place > std::ssize(ViewSequence) - 2) return 0;
        if (place < 4) return 99.99f;
        const float total = grid_->content()->height();
        return (thumbnail->y() - 0.5f + thumbnail->y() / total) * 100 / total;
    };
    grid_->scrollToPercent(100 - percentFromBottom(), 0.2f);
}

void LevelScreen::schedulePrompts() {
    if (RateUSCounter >= kLevelsBetweenRatingPrompts) {
        // The counter starts over even if the player has chosen not to be asked, which is looked
        // up only when the popup is due.
        RateUSCounter = 0;
        after(0.5f, [this] {
            if (!keys::isRateUSDntAsk.get()) addChild(make<RateUS>(), kRatingPopupZ);
        });
    } else if (RateUSCounter > 0 && !hasAskedForNotifications) {
        const auto ask = [] {
            demoClass::AskForNotificationPermission();
            hasAskedForNotifications = true;
        };
        // The flag is set at the end of the sequence, so one that is cut short leaves the question
        // for a later visit.
        run(
            delay(1.5f), [] { demoClass::SetAppOpenAdsNeedToDisplay(2); }, delay(0.1f), ask);
    }
}

void LevelScreen::onBackKey() {
    if (!isNewFlowKeybackStop) toggleExitPopup(this);
}

void LevelScreen::acknowledgePress(LevelThumbnail* thumbnail) {
    TapEffect(thumbnail);
    if (!thumbnail->isLocked()) demoClass::VeyraPromotion_HideMoreButton();
}

void LevelScreen::celebrateUnlock(LevelThumbnail* thumbnail) {
    audio().playEffect("PARTICLE 1.mp3");
    AddParticle(thumbnail, "ToolCompleteParticle.plist", thumbnail->size().center(), {.z = kBurstZ});
}

void LevelScreen::openPager() {
    DisableKeyBack();
    DisableTouch();
    LVL_StoryScreen::showOn(this, FullScreenAd::OnLevelEntry);
}

void LevelScreen::pressMiniGames(Button* button) {
    if (background_->isBusy()) return;
    TapSound();
    button->setEnabled(false);
    TapEffect(button);

    const auto leave = [this] {
        const auto arrive = [] { director().replace(links().miniGamePickerScene()); };
        changeSceneWithLoading(this, arrive, {.ad = FullScreenAd::OnLevelEntry, .cover = Cover::OverCaller});
    };
    // The first delay lets the tap effect show. The last one keeps the background busy while the
    // loading cover is up, so no thumbnail can be chosen meanwhile.
    background_->run(delay(0.3f), leave, delay(kLoadingSeconds));
}

}  // namespace wembleton
