/*
 * Gives the ice-candy steps their common parts: praise lines, corner buttons, banners, the candy
 * in its mould and the set-up of backdrop and hints. Much of it rests on a node being busy while
 * it runs an action, which is how a repeated tap is told from a first one.
 */
#include "levels/slushy_icecandy/ice_candy/candy_step.h"

#include "levels/shared/praise.h"
#include "screens/praise_popup.h"

namespace wembleton {
namespace {

constexpr int kSuccessesPerPraise = 10;

constexpr float kCornerButtonY = 110;
/// Longer than a step lives once it is being left.
constexpr float kRestOfStep = 50;
constexpr Color kBannerOutline{0, 0, 255};

}  // namespace

void sound_Maker() {
    const char* line = kIceCandyPraise.draw();
    // The earlier line is cut even when this draw is silent, so two praise lines started here
    // never overlap.
    audio().stopEffect(sound_M);
    if (line) sound_M = audio().playEffect(line);
}

void CandyStep::setUp(std::string_view backdrop, int hintZ) {
    hint_ = layOutFrame<HintAnimation>({.background = backdrop, .hintZ = hintZ});
}

void CandyStep::onTouchesEnded(Vec2 point) {
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

void CandyStep::cancelPlans() {
    stopActions();
    cancelTimers();
}

Sprite* CandyStep::addCandyInMould(Vec2 position, float scale) {
    // The mould carries the photo, so that there is something to touch even if that was not written.
    Sprite* mould = createSprite(this, numbered("v3_back-part-%d.png", which_candy), position);
    mould->setScale(scale);
    createSprite(mould, filename, mould->size().center());
    // The mould's front part lies at 2, above the photo, so the candy appears to sit inside.
    createSprite(mould, numbered("v3_up-part-%d.png", which_candy), mould->size().center(), 2);
    return mould;
}

Sprite* CandyStep::addNextButton(int z) {
    return createSprite(this, "Common_next.png", {678, nearBottom(kCornerButtonY)}, z);
}

Sprite* CandyStep::addPreviousButton(int z) {
    Sprite* button = createSprite(this, "Common_next.png", {90, nearBottom(kCornerButtonY)}, z);
    button->setFlippedX(true);
    return button;
}

Action CandyStep::pressed(float seconds) {
    // The press ends at scale 1 whatever the scale was before, so it suits buttons that rest at 1.
    return sequence(scaleTo(seconds, 0.8f), scaleTo(seconds, 1));
}

bool CandyStep::takesPrevious(Sprite* button) {
    if (!isTouched(button) || button->isBusy()) return false;
    // The long delay keeps the button busy after the press, so the test above refuses every
    // further tap.
    button->run(pressed(), delay(kRestOfStep));
    return true;
}

Action CandyStep::zoomInAfter(float seconds) {
    // The button has to be hidden by its scale beforehand, as this only brings the scale to 1.
    return sequence(delay(seconds), startSound("zoom in out.mp3"), scaleTo(0.1f, 1));
}

Sprite* CandyStep::addBanner(std::string_view picture, std::string_view english, Size labelBox,
                             Vec2 position) {
    Sprite* banner = createSprite(this, picture, position);
    // Language 0 keeps the picture with its English words. Otherwise the picture turns transparent
    // but stays, as the parent that gives the label its place.
    if (LanguageID != 0) {
        banner->setOpacity(0);
        createLabelTTF(banner, english, 80, labelBox, banner->size().center())->setOutline(kBannerOutline, 3);
    }
    return banner;
}

void CandyStep::askForPraise() {
    CallGreatJobPopup(this, 0);
}

void CandyStep::countSuccess() {
    // Calls 10, 20 and so on earn a draw, which may still be a silent one. The count belongs to
    // the step, so the next step starts again from 0.
    if (++successes_ % kSuccessesPerPraise == 0) sound_Maker();
}

}  // namespace wembleton
