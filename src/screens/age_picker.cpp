/*
 * Builds a page of age rows and answers a tap by highlighting the row and opening the story; the
 * row index serves the highlight alone. Two stored flags decide whether the heading moves down to
 * leave room for a square banner, and the banner is hidden both on an answer and on destruction.
 */
#include "screens/age_picker.h"

#include <array>

#include "host/demo_class.h"
#include "screens/story_screen.h"

namespace wembleton {
namespace {

constexpr std::array kAgeGroups{"5 and under", "6-8", "9-12", "13-15", "16-17", "18 and over"};
constexpr int kAgeGroupCount = kAgeGroups.size();
constexpr float kBelowLastRow = 80;
constexpr Color kTextColor{95, 95, 95};

}  // namespace

AgeSelectPopup::~AgeSelectPopup() {
    demoClass::hideSQBannerAd();
}

void AgeSelectPopup::init() {
    const bool leavesRoom = keys::isGamePlayFirstTime.get() || keys::showadonagescreen.get();
    buildPage(kAgeGroupCount, leavesRoom);
    page_->after(0.1f, [this] {
        if (keys::showadonagescreen.get()) demoClass::showSQBannerAd(this);
    });

    addHeading("Select Age", {IPAD_WIDTH / 2, leavesRoom ? NotchPixel + 555 : topHeadingY()});
    if (!leavesRoom) decorate("LS_Cupcake.png", -HeightAdjust, nearTop(kBelowLastRow));
    for (int row = 0; row < kAgeGroupCount; ++row) {
        addRowLabel(row, MultiLanguage(kAgeGroups[row]), SystemFontName, 50, {450, 50}, kTextColor)
            ->setBold(true);
    }
}

void AgeSelectPopup::LangBTNPressed(int row) {
    highlight(row, true);
    page_->after(0.25f, [this] { finishFirstRun(); });
}

void AgeSelectPopup::finishFirstRun() {
    // Read before the flag is set below, since reading it afterwards would always give 0. A first
    // run takes 0.25 + 0.2 = 0.45 seconds from the tap to the story.
    const float wait = keys::isGamePlayFirstTime.get() ? 0 : 0.2f;
    keys::isGamePlayFirstTime.set(true);
    demoClass::hideSQBannerAd();
    page_->after(wait, StoryScreen::open);
}

}  // namespace wembleton
