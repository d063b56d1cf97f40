/*
 * Builds the seaside scenery with two animated children and keeps them moving. `init` lays out the
 * layers from back to front and then switches on `update`, which gives a child a new random
 * gesture whenever the last one is over. The `Staging` handed to the constructor decides on the
 * sun, the children's height and their rests.
 */
#include "levels/slushy_icecandy/slushy/beach_bar.h"

#include "framework/toolkit/skeletons.h"
#include "levels/shared/praise.h"

namespace wembleton {
namespace {

constexpr int kTrack = 1;
constexpr float kArrivalSeconds = 2;

template <std::size_t Count>
const char* anyOf(const char* const (&names)[Count]) {
    // Returns the string itself, not a place in the array, so the result outlives a list written
    // in the call.
    return names[randomBelow(Count)];
}

}  // namespace

void BeachBar::init() {
    // Each scene adds the control panel where it lies among its own pieces.
    hints_ = layOutFrame<HintAnimation>(
        {.background = "SM_bg.png", .hintZ = kOverlayZ, .celebrationZ = kOverlayZ, .panelZ = std::nullopt});
    isShare = true;
    after(kArrivalSeconds, [] { isShare = false; });
    addScenery();
    // Comes last because `update` uses both children, which `addScenery` creates.
    setUpdating(true);
}

void BeachBar::addScenery() {
    if (staging_.hasSun) createBackground(this, "sun.png");
    AddParticle(this, "SkyParticle.plist", {384, 912});
    for (const char* layer : {"SM_bg11.png", "SM_Bg2.png", "SM_Bg3.png", "white-part.png", "SM_Black.png"}) {
        createBackground(this, layer);
    }
    boy_ = addChildFigure("Boy_1", {454, -216});
    // The negative x scale mirrors the boy without changing his size.
    boy_->setScale(-0.71f, 0.71f);
    girl_ = addChildFigure("Girl", {640, -425});
    PrintAllAnimation(girl_);
    createBackground(this, "SM_Bg4.png");
}

Skeleton* BeachBar::addChildFigure(const std::string& name, Vec2 position) {
    Skeleton* child =
        createSkeletonAnimation(this, name + ".json", name + ".atlas", 1, position + Vec2{0, staging_.lift});
    child->play(kTrack, "Idle_EB");
    return child;
}

void BeachBar::hideChildren() {
    boy_->hide();
    girl_->hide();
}

void BeachBar::update(float /*seconds*/) {
    keepGesturing(boy_, "Lookaround");
    keepGesturing(girl_, "Random");
}

void BeachBar::keepGesturing(Skeleton* child, const char* ownGesture) const {
    // A resting child counts as occupied until its whole sequence has played. Otherwise it is free
    // as soon as nothing is queued, so the next gesture cuts in when the final "Idle" has begun.
    const bool isOccupied = staging_.childrenRest ? child->isPlaying(kTrack) : child->hasQueued(kTrack);
    // A child that is not fully opaque gets no new gesture.
    if (isOccupied || child->opacity() < 255) return;
    child->play(kTrack, anyOf({"Happy", "Happy_EB", ownGesture, "Right", "Left"}));
    child->queue(kTrack, "Idle_EB");
    child->queue(kTrack, "Idle");
}

void BeachBar::praise() {
    audio().playEffect(kBeachBarPraise.draw());
}

}  // namespace wembleton
