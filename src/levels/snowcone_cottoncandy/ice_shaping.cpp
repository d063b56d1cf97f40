#include "levels/snowcone_cottoncandy/ice_shaping.h"

#include "levels/snowcone_cottoncandy/choices.h"
#include "levels/snowcone_cottoncandy/syrup_pouring.h"

namespace wembleton {
namespace {

constexpr int kPreviewZ = 10;

constexpr Vec2 kConePlace{384, 450};
constexpr Vec2 kSpatulaHome{384, 753};
/// The hint's rub, from where the spatula is: down across the ice and back.
constexpr Vec2 kRubStroke{-84, -53};
/// A move shaves while the spatula meets this box, however long the move is.
constexpr Rect kShaveZone{255, 562, 200, 200};
constexpr int kOpacityPerMove = 5;
constexpr int kShapedOpacity = 250;

struct Shavings {
    const char* file;
    Vec2 place;
};

constexpr Shavings kShavings[] = {{"Kife_Partical.plist", {111, 107}}, {"Kife_Partical1.plist", {136, 96}}};

}  // namespace

void Phase4_Part3::init() {
    initFrame(kSnowConeRoom);
    shapes_ = add<CardPager>(kShapeCount, std::bind_front(&Phase4_Part3::addShapeCard, this),
                             [](int shape) { return keys::Tool_Sub_ConeShapeSelection(1, shape).name(); });
    hintOverlay->ShowTapHintHand(CardPager::kLeftPlace, 0, 0.7f);
    addSpatula();
    addNextButton();
    scheduleIntro(1);
}

Sprite* Phase4_Part3::addShapeCard(Node* parent, int shape, Vec2 position) {
    Sprite* card = addCone(parent, Choise_Corn, position);
    previews_.push_back(createSprite(card, numbered("Make_ice_patten_%d.png", shape),
                                     shapePlace(Choise_Corn, shape), kPreviewZ));
    return card;
}

void Phase4_Part3::addSpatula() {
    spatula_ = createSprite(this, "Ph4_Knife new.png", kSpatulaHome);
    exitTool(spatula_, Side::Right, 0, 0);
    for (const auto& [file, place] : kShavings) {
        if (ParticleSystem* system = AddParticle(spatula_, file, place)) shavings_.push_back(system);
    }
    setShavingsFlying(false);
}

void Phase4_Part3::Start_Vocal() {
    if (!isChoosing()) return;
    Touch_Method(0.5f);
    say("Select your favourite shape.mp3");
}

void Phase4_Part3::UINevigate() {
    goTo<Phase4_Part4>();
}

void Phase4_Part3::onTouchesBegan(Vec2 point) {
    if (isNextButtonTouched()) {
        leaveByNextButton();
    } else if (isChoosing()) {
        if (shapes_->turnPageAt(point)) Touch_Method(CardPager::kPageSeconds);
        if (const int shape = shapes_->freeCardAt(point); shape != CardPager::kNoCard) startView(shape);
    } else if (isTouched(spatula_)) {
        takeSpatula(point);
    }
}

// Not the shared drag: once taken, the spatula stays in the hand until the ice has its shape, so that
// each new touch goes on rubbing.
void Phase4_Part3::onTouchesMoved(Vec2 point) {
    if (!isSpatulaHeld_) return;
    spatula_->setPosition(point + grabOffset_);
    if (!isShaped() && spatula_->box().intersects(kShaveZone)) shave();
}

void Phase4_Part3::onTouchesEnded(Vec2 /*point*/) {
    shaveSound_.stop();
    showControlPanel();
    if (!isSpatulaHeld_) return;
    if (!isShaped()) return showRubHint(spatula_->position(), 0);
    // The spatula was taken up again after the ice had its shape. It is let go, and the way on is the
    // next button once more.
    isSpatulaHeld_ = false;
    setShavingsFlying(false);
    hintNextButton();
}

void Phase4_Part3::showRubHint(Vec2 spatula, float wait) {
    hintOverlay->TwoWayHintAnimation(wait, spatula, spatula + kRubStroke, HintAnimation::kForever, 1);
}

void Phase4_Part3::startView(int shape) {
    constexpr float kSpatulaWait = 2;
    constexpr float kSpatulaSeconds = 2;
    Choise_Corn_Patten = shape;
    hintOverlay->HideHint();
    Touch_Method(kSpatulaWait);
    shapes_->keepOnly(shape, kConePlace);
    say(kGuidedPraise.draw());
    CallGreatJobPopup(this, 1.5f);

    enterTool(spatula_, Side::Right, kSpatulaWait, kSpatulaSeconds);
    showRubHint(kSpatulaHome, kSpatulaWait + kSpatulaSeconds);
    run(delay(kSpatulaWait), SoundAction("Use the spatula to shape the icing.mp3", 2.5f));

    Sprite* cone = shapes_->card(shape);
    shapedIce_ = createSprite(cone, shapedIcePicture(shape), shapePlace(Choise_Corn, shape));
    shapedIce_->setOpacity(0);
    heap_ = addIceHeap(cone, Choise_Corn);
    previews_[shape - 1]->run(delay(1), vanish());
    for (Sprite* layer : heap_) layer->run(delay(1), fadeIn(0));
}

void Phase4_Part3::takeSpatula(Vec2 point) {
    hintOverlay->HideHint();
    hideControlPanel();
    isSpatulaHeld_ = true;
    grabOffset_ = spatula_->position() - point;
    setShavingsFlying(true);
    shaveSound_.keepPlaying("Ice Shave.mp3");
}

void Phase4_Part3::setShavingsFlying(bool flying) {
    for (ParticleSystem* system : shavings_) system->setScale(flying ? 1 : 0);
}

void Phase4_Part3::shave() {
    shapedIce_->setOpacity(shapedIce_->opacity() + kOpacityPerMove);
    for (Sprite* layer : heap_) layer->setOpacity(layer->opacity() - kOpacityPerMove);
    if (shapedIce_->opacity() >= kShapedOpacity) finishShape();
}

void Phase4_Part3::finishShape() {
    shapedIce_->setOpacity(255);
    for (Sprite* layer : heap_) layer->setOpacity(0);
    isSpatulaHeld_ = false;
    setShavingsFlying(false);
    // The rubbing may have gone on without a new grab, and so with the hand still showing.
    hintOverlay->HideHint();
    lightNextButton();
    hintNextButton();
    celebrateAt(placeOf(shapedIce_));
}

}  // namespace wembleton
