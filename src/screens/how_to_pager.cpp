/*
 * Shows the how-to pictures of the chosen level over a screen or a popup and starts the level
 * after the last one. init() picks a layout by the room on the screen and builds a strip of pages,
 * two buttons and a row of dots. `page_` is the state they share: turn() changes it and brings the
 * buttons, dots, caption and strip into line with it. One step past the last page starts the
 * level.
 */
#include "screens/how_to_pager.h"

#include "engine/storage/files.h"
#include "engine/ui/scroll_view.h"
#include "framework/level_order.h"
#include "host/demo_class.h"
#include "screens/level_list.h"

namespace wembleton {
namespace {

constexpr int kPagerZ = 1000;
constexpr float kOverPopupGlobalZ = 51;

struct Layout {
    float pagesY;
    float pagesScale;
    float controlsY;
};

constexpr Layout kRaised{563, 1.1f, 206};
/// Leaves the upper part of the screen to the square banner.
constexpr Layout kLowered{353, 1.3f, -44};
/// With less room than this below the canvas, the lowered buttons would lie off the screen.
constexpr float kRoomForLowered = 91;
/// Where that room is missing, the square banner takes the top 40 % of the screen, and the pages
/// shrink into what it leaves above the buttons.
constexpr Layout kUnderBanner{362, 0.95f, 66};

constexpr Size kWindow{520, 490};
constexpr float kStripWidth = 2093;
constexpr float kFirstPageX = 270;
// Page centres lie 507 apart: 270, 777, 1284 and 1791.
constexpr float kPagePitch = 477 + 30;
// One entry per page, tied to the strip and window widths. Of the 2093 - 520 = 1573 units by which
// the strip exceeds the window, 32.5 % is about 511, close to one pitch. A change of either width
// or of the pitch needs new values here.
constexpr float kPagePercent[] = {0, 32.5f, 65, 96.86f};

constexpr float kFirstDotX = 329;
constexpr float kDotPitch = 40;
constexpr float kControlScale = 1.2f;

// Falls back page by page, so a level may bring its own picture for some pages and share the rest.
// `page` counts from 1 here, unlike `page_`.
std::string pagePicture(int view, int page) {
    const std::string own = numbered("NEW_LS_Level_%d_%d.png", view, page);
    return files().exists(own) ? own : numbered("NEW_LS_Level_Z_%d.png", page);
}

const char* dotPicture(bool isCurrent) {
    return isCurrent ? "NEW_LS_BigDot.png" : "NEW_LS_SmallDot.png";
}

Node* addPagingButton(Node* parent, Vec2 position) {
    Node* button = parent->add<SC9Sprite>("Lvl_NextPrevBTN.png", Size{206, 78});
    button->setPosition(position);
    button->setScale(kControlScale);
    return button;
}

Label* addCaption(Node* button, std::string_view text) {
    return createLabelTTF(button, text, 60, {180, 60}, button->size().center() + Vec2{0, 3});
}

}  // namespace

LVL_StoryScreen* LVL_StoryScreen::showOn(Node* parent, FullScreenAd ad) {
    return parent->addChild(make<LVL_StoryScreen>(ad), kPagerZ);
}

LVL_StoryScreen* LVL_StoryScreen::showOnPopup(Node* popup, FullScreenAd ad) {
    LVL_StoryScreen* pager = showOn(popup, ad);
    // Comes after showOn(), since it can only raise pieces that are already in the tree.
    setGlobalZOfTree(pager, kOverPopupGlobalZ);
    return pager;
}

void LVL_StoryScreen::init() {
    Popup::init();
    showSquareBanner();
    isNewFlowKeybackStop = true;
    // A download popup that has opened the pager clears the flag as it goes.
    after(0.5f, [] { isNewFlowKeybackStop = true; });
    dimmer_->setScale(3);

    // With HeightAdjust at 50 the screen is short: kUnderBanner if the banner is shown, kRaised if
    // not. With 120 it is kLowered, unless Scale_Ratio is 1 or more, which gives kRaised.
    const bool isShort = HeightAdjust < kRoomForLowered;
    const bool isRaised = keys::Scale_Ratio.get() >= 1 || isShort;
    const Layout& layout = !isRaised                                ? kLowered
                           : isShort && keys::IsSQBannerShown.get() ? kUnderBanner
                                                                    : kRaised;
    addPages(layout.pagesY, layout.pagesScale);
    addControls(layout.controlsY);
    input().setEnabled(true);
}

void LVL_StoryScreen::addPages(float y, float scale) {
    pages_ =
        mainLayer_->add<ScrollView>(ScrollView::Axis::Horizontal, kWindow, Size{kStripWidth, kWindow.height});
    pages_->setAnchor({0.5f, 0.5f});
    pages_->setPosition({IPAD_WIDTH / 2, y});
    pages_->setScale(scale);
    // The strip moves through turn() alone; a drag would leave `page_`, the dots and the caption
    // behind.
    pages_->setTouchEnabled(false);

    // chooseLevel() stores the position plus one, so this gets back the position counted from 0.
    const int view = GetViewNum(keys::LevelForReplay.get() - 1);
    for (int page = 0; page < kPageCount; ++page) {
        createSprite(pages_->content(), pagePicture(view, page + 1),
                     {kFirstPageX + page * kPagePitch, kWindow.height / 2});
    }
}

void LVL_StoryScreen::addControls(float y) {
    nextButton_ = addPagingButton(mainLayer_, {600, y});
    nextCaption_ = addCaption(nextButton_, "Next");
    prevButton_ = addPagingButton(mainLayer_, {170, y});
    addCaption(prevButton_, "Prev");
    prevButton_->hide();

    for (int page = 0; page < kPageCount; ++page) {
        dots_[page] = createSprite(mainLayer_, dotPicture(page == 0), {kFirstDotX + page * kDotPitch, y});
        dots_[page]->setScale(kControlScale);
    }
}

void LVL_StoryScreen::onTouchesBegan(Vec2 point) {
    // Done has been pressed and the scene change is under way, so a further tap must not turn past
    // the end.
    if (page_ == kPageCount) return;
    if (isPressed(nextButton_, point)) {
        turn(nextButton_, 1);
    } else if (isPressed(prevButton_, point)) {
        turn(prevButton_, -1);
    }
}

void LVL_StoryScreen::onDiscard() {
    isNewFlowKeybackStop = false;
}

void LVL_StoryScreen::turn(Node* button, int pages) {
    TapSound();
    TapEffect2(button);
    page_ += pages;
    prevButton_->setVisible(page_ > 0);
    for (int page = 0; page < kPageCount; ++page) dots_[page]->setPicture(dotPicture(page == page_));
    // Has to return before the scroll below, as kPagePercent has no entry for kPageCount. From
    // page 2, Next gives 3 and the caption "Done"; the next press gives 4, which leaves no dot
    // large and starts the level.
    if (page_ == kPageCount) return startLevel();

    nextCaption_->setText(MultiLanguage(page_ == kPageCount - 1 ? "Done" : "Next"));
    pages_->scrollToPercent(kPagePercent[page_], 0.5f);
}

void LVL_StoryScreen::startLevel() {
    changeSceneWithLoading(this, LevelScreen::replacePlayarea, {.ad = ad_, .cover = Cover::OverCaller});
    demoClass::hideSQBannerAd();
}

}  // namespace wembleton
