/*
 * Runs the step in which a cone is chosen and then filled by spoon. Touches are sorted by task_:
 * ChooseCone leads to TakeSpoon, a grab to CarrySpoon, and a spoon that reaches the cone to Watch
 * while it empties. countSpoonful then returns to TakeSpoon, or lights the next button once the
 * last layer is in. A spoon let go too early goes home and can be taken again.
 */
#include "levels/snowcone_cottoncandy/cone_filling.h"

#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/ice_shaping.h"

namespace wembleton {
namespace {

constexpr int kSpoonHintZ = 5;
constexpr int kSpoonZ = 5;
constexpr int kHeldSpoonZ = 20;

constexpr Vec2 kConePlace{170, 548};
constexpr Vec2 kSpoonHome{601, 629};
constexpr Vec2 kSpoonPourPlace{386, 930};
/// A moving finger holds the spoon by the end of its handle.
constexpr Vec2 kSpoonGrip{120, 98};
constexpr Vec2 kConeHint{243, 713};
/// The spoon empties when it meets this box.
constexpr Rect kConeZone{232, 692, 100, 100};

}  // namespace

void Phase4_Part2::init() {
    initFrame(kSnowConeRoom);
    spoonHint = addChild(make<HintAnimation>(), kSpoonHintZ);
    spoonHint->roundMarker()->setTint({255, 0, 0});
    Creat_Panal();
    bowl_ = addIceBowl(this, {485, 481});
    addSpoon();
    addNextButton();
    scheduleIntro(1);
}

void Phase4_Part2::Creat_Panal() {
    cones = add<CardPager>(kConeCount, addCone,
                           [](int cone) { return keys::Tool_Sub_ConeSelection(1, cone).name(); });
    // Points at card 1, which is free because the pager locks the even cards.
    hintOverlay->ShowTapHintHand(CardPager::kLeftPlace, 0, 2);
}

void Phase4_Part2::addSpoon() {
    spoon = createSprite(this, "spoon.png", kSpoonHome, kSpoonZ);
    // With no wait and no duration the spoon is gone from the start; startView brings it in once a
    // cone is chosen.
    exitTool(spoon, Side::Right, 0, 0);
    spoonIce_ = createSprite(spoon, "Spoon_In_ice.png", {72, 75});
    scoopParticle = AddParticle(spoon, "icePour.plist", {1, 19}, {.stopped = true});
}

void Phase4_Part2::Start_Vocal() {
    // A child may choose before the intro is due, and would then be told to do what is already
    // done.
    if (task_ != Task::ChooseCone) return;
    Touch_Method(0.5f);
    say("Select a nice cone.mp3");
}

void Phase4_Part2::UINevigate() {
    goTo<Phase4_Part3>();
}

void Phase4_Part2::onTouchesBegan(Vec2 point) {
    if (isNextButtonTouched()) {
        leaveByNextButton();
    } else if (task_ == Task::ChooseCone) {
        if (cones->turnPageAt(point)) Touch_Method(CardPager::kPageSeconds);
        if (const int cone = cones->freeCardAt(point); cone != CardPager::kNoCard) startView(cone);
    } else if (task_ == Task::TakeSpoon && isTouched(spoon) && !spoon->isBusy()) {
        takeSpoon(point);
    }
}

void Phase4_Part2::startView(int cone) {
    constexpr float kToolWait = 2;
    constexpr float kToolSeconds = 0.5f;
    task_ = Task::TakeSpoon;
    Choise_Corn = cone;
    hintOverlay->HideHint();
    // Ignores the finger for 2.5 s, until the tools are in. They set off at 2 s, when the cone has
    // finished its own 1.5 s move.
    Touch_Method(kToolWait + kToolSeconds);
    cones->keepOnly(cone, kConePlace);
    // The layers are made on the card itself, so they travel with it to its place.
    coneLayers = addIceHeap(cones->card(cone), cone);
    enterTool(bowl_.bowl, Side::Right, kToolWait, kToolSeconds);
    enterTool(spoon, Side::Right, kToolWait, kToolSeconds);
    showSpoonHint(kToolWait + kToolSeconds);
    sayAfter(kToolWait, "Fill it with the crushed ice.mp3");
    CallGreatJobPopup(this, 0);
}

void Phase4_Part2::showSpoonHint(float wait) {
    hintOverlay->OneWayHintAnimation(wait, kSpoonHome, kConeHint, HintAnimation::kForever, 2);
}

void Phase4_Part2::takeSpoon(Vec2 point) {
    task_ = Task::CarrySpoon;
    hintOverlay->HideHint();
    TapButtonSound();
    spoon->setZ(kHeldSpoonZ);
    spoon->setPosition(point + Vec2{50, 50});
    spoonHint->RoundHint(kConeHint, 0.1f);
    // The drag ends in one of two ways: the spoon meets the cone's zone and empties, or it is let
    // go and returns. Both paths call letGoOfSpoon, which takes the ring away.
    beginDrag({.carried = spoon,
               .grip = kSpoonGrip,
               .advance = [this] { return spoon->box().intersects(kConeZone); },
               .done = [this] { emptySpoon(); },
               .abandoned = [this] { returnSpoon(); }});
}

void Phase4_Part2::letGoOfSpoon() {
    spoonHint->HideRoundHint();
}

void Phase4_Part2::returnSpoon() {
    task_ = Task::TakeSpoon;
    letGoOfSpoon();
    ToolBackSound();
    spoon->run(moveTo(0.2f, kSpoonHome), [this] { showSpoonHint(0); });
}

void Phase4_Part2::emptySpoon() {
    task_ = Task::Watch;
    letGoOfSpoon();
    // Outlasts the whole sequence: the pour, the refill that starts at 1.3 s and the count at 1.6
    // s.
    Touch_Method(3);
    spoon->run(moveTo(0.1f, kSpoonPourPlace));
    run(delay(0.1f), SoundAction("Ice Pour in Cup.mp3", 1.28f, true));
    // The particles are null without their file; the filling goes on without them, since its
    // timing hangs on the sprites.
    if (scoopParticle) {
        scoopParticle->run(
            delay(0.2f), [this] { scoopParticle->restart(); }, delay(1.1f),
            [this] { scoopParticle->stop(); });
    }
    // Calls countSpoonful at 1.6 s, after refillSpoon at 1.3 s. refillSpoon relies on that order,
    // because it reads spoonfuls_ before the count goes up.
    coneLayers[spoonfuls_]->run(fadeIn(1.2f), delay(0.4f), [this] { countSpoonful(); });
    spoonIce_->run(fadeOut(1.3f), [this] { refillSpoon(); });
}

void Phase4_Part2::refillSpoon() {
    // The spoonful just poured is not counted yet, hence the + 1: the first one shows
    // Bowl_ice1.png. The level also sinks by 10 each time, at the same moment as the picture
    // changes.
    bowl_.ice->run(delay(0.2f), showPicture(numbered("Bowl_ice%d.png", spoonfuls_ + 1)), moveBy(0, {0, -10}));
    spoon->run(moveTo(0.2f, kSpoonHome));
    spoonIce_->run(delay(0.3f), fadeIn(0.2f));
    run(delay(0.3f), SoundAction("Scoop in Crushed ice Bowl.mp3", 0.9f));
    celebrateAt(placeOf(bowl_.ice));
}

void Phase4_Part2::countSpoonful() {
    // After the last layer task_ stays at Watch, so the spoon cannot be taken again and coneLayers
    // is never indexed past its end.
    if (++spoonfuls_ == std::ssize(coneLayers)) {
        nextButton->run(fadeIn(0.2f));
        return hintNextButton(0.2f);
    }
    task_ = Task::TakeSpoon;
    showSpoonHint(0.5f);
}

}  // namespace wembleton
