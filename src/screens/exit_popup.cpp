/*
 * Asks whether to leave, and offers a scrolling strip of level thumbnails as another way on. init
 * builds the buttons and the strip first, because the question is fitted between them; PauseMethod
 * then scrolls to the level stored for replay. The first answer locks out the others and acts
 * after a short wait. Where Yes leads depends on the parent: out of the app from the home screen,
 * to the home screen from the level list, and to LevelScreen from anywhere else.
 */
#include "screens/exit_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"
#include "framework/nodes/celebration.h"
#include "host/demo_class.h"
#include "screens/change_of_scene.h"
#include "screens/home_screen.h"
#include "screens/how_to_pager.h"
#include "screens/level_catalogue.h"
#include "screens/level_list.h"

namespace wembleton {
namespace {

constexpr int kCelebrationZ = 100;
constexpr float kPanelGlobalZ = 10;
constexpr float kStripGlobalZ = 20;

constexpr float kQuestionHeight = 140;
/// As wide as the inside of the panel's frame.
constexpr Size kStripWindow{675, 300};
constexpr float kStripWidthPerLevel = 282;
constexpr float kFirstThumbnailX = 135;
constexpr float kThumbnailScale = 0.76f;
constexpr float kThumbnailGap = 10;

}  // namespace

void ExitPopup::init() {
    Popup::init();
    // While this is set, an alert shown on top leaves the square banner up. onDiscard clears it
    // again.
    isNativeNotHideOnPopup = true;
    input().setEnabled(true);

    const auto [width, height] = addPanel({721, 547}, 17)->size();
    yesButton_ = addButton("Exit_YesBTN.png", "Yes", {width / 2 - 180, 86});
    noButton_ = addButton("Exit_NoBTN.png", "No", {width / 2 + 180, 86});
    addStrip();
    addQuestion();
    addCloseButton(9)->setY(height - 5);

    celebration_ = addChild(make<ParticleSetup>(), kCelebrationZ);
    celebration_->setName(kNoPraiseName);

    // The whole tree goes to 10 first, and then the strip, the close button and the celebration to
    // 20. In the other order they would be flattened to 10 as well.
    setGlobalZOfTree(this, kPanelGlobalZ);
    setGlobalZOfTree(strip_, kStripGlobalZ);
    closeButton_->setGlobalZ(kStripGlobalZ);
    celebration_->setGlobalZ(kStripGlobalZ);
    showSquareBanner();
}

void ExitPopup::addQuestion() {
    const std::string question =
        MultiLanguage("Are You Sure?") + " " + MultiLanguage("Do You Really Want To Leave?");
    // On a tablet the panel is short, and the words have to fit between the buttons and the strip.
    const float middle = 190 * IPAD_HEIGHT1 / IPAD_HEIGHT;
    // The band of 140 around the middle is cut where the strip or the buttons reach into it. On a
    // panel 547 high the strip's lower edge is at 357 - 150 = 207, so with a middle of 190 the top
    // is 207 instead of 260.
    const float top = std::min(middle + kQuestionHeight / 2, strip_->box().bottom());
    const float bottom = std::max(middle - kQuestionHeight / 2, yesButton_->box().top());
    createVerbatimLabel(panel_, question, 65, {panel_->width() * 0.9f, top - bottom},
                        {panel_->width() / 2, (top + bottom) / 2}, kBlack);
}

void ExitPopup::addStrip() {
    const int count = levelCount();
    strip_ = panel_->add<ScrollView>(ScrollView::Axis::Horizontal, kStripWindow,
                                     Size{count * kStripWidthPerLevel, kStripWindow.height});
    strip_->setBounces(true);
    strip_->setAnchor({0.5f, 0.5f});
    strip_->setPosition({panel_->width() / 2, panel_->height() - 190});

    float x = kFirstThumbnailX;
    for (int position = 0; position < count; ++position) {
        LevelThumbnail* thumbnail = addThumbnail(strip_->content(), position);
        thumbnail->setScale(kThumbnailScale);
        thumbnail->setPosition({x, kStripWindow.height / 2});
        // The next place follows from this thumbnail's scaled width, cut to a whole number: from
        // 135, a width of 351 gives 135 + 266.76 + 10 = 411.76, hence 411.
        x = std::trunc(x + thumbnail->width() * kThumbnailScale + kThumbnailGap);
    }
}

void ExitPopup::PauseMethod() {
    Popup::PauseMethod();
    strip_->scrollToPercent(percentOfLastLevel(), 0.2f);
}

float ExitPopup::percentOfLastLevel() const {
    const int place = keys::LevelForReplay.get();
    // Places 0 and 1, and a place that has no thumbnail, leave the strip at its start.
    const Node* thumbnail = place > 1 ? strip_->content()->childByTag(place) : nullptr;
    if (!thumbnail) return 0;
    // With 10 entries in ViewSequence, places 9 and 10 go straight to the far end.
    if (place > std::ssize(ViewSequence) - 2) return 99.99f;
    const float total = strip_->content()->width();
    // The thumbnail's x as a share of the content's width, with a shift that grows from -0.5 to
    // +0.5 along the strip. At x 1410 of 2820 the shift is 0 and the result 50.
    return (thumbnail->x() - 0.5f + thumbnail->x() / total) * 100 / total;
}

void ExitPopup::onTouchesBegan(Vec2 point) {
    // The buttons stay on the screen during the wait after an answer, so without this check a
    // second tap would act again.
    if (isAnswered_ || isTouchTakenByAd()) return;
    if (isPressed(yesButton_, point)) {
        // Stopped before answer() plays the tap sound, which would otherwise be cut off too.
        audio().stopAllEffects();
        answer(yesButton_, 0.1f, [this] { leave(); });
    } else if (isPressed(noButton_, point)) {
        answer(noButton_, 0.2f, [this] { close(); });
    } else if (isDismissal(point)) {
        answer(closeButton_, 0.4f, [this] {
            demoClass::hideSQBannerAd();
            close();
        });
    }
}

void ExitPopup::onDiscard() {
    isNativeNotHideOnPopup = false;
}

void ExitPopup::answer(Sprite* button, float wait, Callback act) {
    isAnswered_ = true;
    TapEffect(button);
    TapButtonSound();
    demoClass::hideSQBannerAd();
    dimmer_->after(wait, std::move(act));
}

void ExitPopup::leave() {
    // Inside a level the parent is the control panel, which leads to the last branch.
    if (links().isHomeScreen(parent())) {
        demoClass::ExitApp();
    } else if (links().isLevelList(parent())) {
        changeSceneWithLoading(this, [] { startAfresh(createScene<MainScreen>); });
    } else {
        changeSceneWithLoading(this, LevelScreen::open);
    }
}

void ExitPopup::close() {
    releaseScreen();
    removeFromParent();
}

void ExitPopup::acknowledgePress(LevelThumbnail* thumbnail) {
    TapEffect2(thumbnail);
    if (!thumbnail->isLocked()) demoClass::hideSQBannerAd();
}

void ExitPopup::celebrateUnlock(LevelThumbnail* thumbnail) {
    // The thumbnail sits in scaled, scrolled content, so its centre goes through world space to
    // reach the celebration's own.
    const Vec2 center = thumbnail->toWorld(thumbnail->size().center());
    celebration_->ResetParticle(Burst::Small, celebration_->toLocal(center), 0);
}

void ExitPopup::openPager() {
    // Keeps Yes, No and the close button from answering while the pager is up.
    isAnswered_ = true;
    audio().playEffect("PARTICLE 1.mp3");
    LVL_StoryScreen::showOnPopup(this, FullScreenAd::OnLevelEntry);
}

}  // namespace wembleton
