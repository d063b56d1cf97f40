/*
 * Gives the stages their way to the view they share: the finger, the input lock, the drag and the
 * move to the next stage are reached through it. It also sends a dropped piece home and sets off
 * bursts of particles. The view points at one stage as the current one, but an animation may end
 * after its stage has.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

#include "framework/nodes/celebration.h"
#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"

namespace wembleton::cupcake {
namespace {

constexpr int kBurstZ = 1000;
constexpr float kSendBackSeconds = 0.45f;
constexpr float kSendBackLock = 0.5f;

}  // namespace

void Stage::finish() {
    view_.finishStage();
}

bool Stage::isOn() const {
    return view_.stage_ == this;
}

Layer* Stage::view() const {
    return &view_;
}

Vec2 Stage::finger() const {
    return view_.touchPoint;
}

bool Stage::isTouched(const Node* node) const {
    return view_.isTouched(node);
}

void Stage::lockInput(float seconds) {
    view_.inputLock_.lockFor(seconds);
}

void Stage::carry(Drag drag) {
    view_.beginDrag(std::move(drag));
}

void Stage::showExitButton() {
    view_.showUI();
}

void Stage::pressButton(Node* button, Callback next) {
    view_.pressButton(button, std::move(next), &view_.inputLock_);
}

void Stage::sendBack(Node* choice, Vec2 home, Action settle, Callback pointAgain) {
    showExitButton();
    hints().park();
    lockInput(kSendBackLock);
    // Read before the run, because `settle` may make the piece visible on arrival. One that starts
    // out transparent makes neither sound.
    const bool isSeen = choice->opacity() > 0;
    if (isSeen) ToolBackSound();
    choice->run(moveTo(kSendBackSeconds, home), std::move(settle),
                [this, isSeen, pointAgain = std::move(pointAgain)] {
                    if (isSeen) PutSound();
                    // The last piece of a stage may land when the next stage is already on, and
                    // must not move the hints then.
                    if (isOn()) pointAgain();
                });
}

void Stage::sendDecorationPanelsAway() {
    view_.sendDecorationPanelsAway();
}

void Stage::celebrate() {
    setParticle(&view_, kCanvasCenter, 0, Burst::Small);
}

void Stage::celebrateOn(Node* piece, float wait) {
    // The praise popup would open as a child of the piece, mostly off the screen.
    auto* layer = piece->addChild(make<ParticleSetup>(), kBurstZ);
    // Ending looks for this name to hide bursts that are still flying when it takes a photo.
    layer->setName(kNoPraiseName);
    layer->leaveAfterBurst();
    layer->ResetParticle(Burst::Small, piece->size().center(), wait);
}

Vec2 Stage::inView(const Node* node, Vec2 point) const {
    return view_.toLocal(node->toWorld(point));
}

void Stage::ringCups(const std::function<Vec2(const Cup&)>& placeFor) {
    hints().ringCups(tray(), placeFor);
}

}  // namespace wembleton::cupcake
