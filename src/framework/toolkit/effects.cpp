/*
 * Runs scale, turn and fade actions that answer taps, attract the eye, or bring popups in and out.
 * Some effects aim at fixed scales, others at the scale the node has when the effect is built. The
 * latter should start from rest, because one built in mid-swell takes the swollen size for the
 * node's own.
 */
#include "framework/toolkit/effects.h"

#include "framework/globals.h"
#include "framework/toolkit/motions.h"

namespace wembleton {
namespace {

constexpr float kSwell = 0.1f;
constexpr float kPopupSeconds = 0.3f;

Action swellOnce() {
    return sequence(scaleTo(0.2f, 1 + kSwell), scaleTo(0.2f, 1));
}

Action swell(float seconds, const Node* node) {
    // The swell is added, not multiplied: a node at 0.5 grows to 0.6, and one at 2 to 2.1.
    return scaleTo(seconds, node->scaleX() + kSwell, node->scaleY() + kSwell);
}

Action settle(float seconds, const Node* node) {
    return scaleTo(seconds, node->scaleX(), node->scaleY());
}

Action pulseAboutOwnScale(const Node* node) {
    return forever(swell(0.5f, node), settle(0.5f, node));
}

}  // namespace

void TapEffect(Node* node) {
    node->runTagged(kTapEffectTag, backOut(swellOnce()));
}

void TapEffect2(Node* node) {
    if (!node || node->isBusy()) return;
    const float x = node->scaleX();
    const float y = node->scaleY();
    // Width and height move in opposition: a node at scale 2 goes to 1.7 by 2.3, then 2.3 by 1.7,
    // then back to 2.
    node->run(scaleTo(0.1f, 0.85f * x, 1.15f * y), scaleTo(0.1f, 1.15f * x, 0.85f * y), settle(0.1f, node));
}

void ScaleInOutEffect(Node* node) {
    node->runTagged(kPulseTag, pulse(0.5f, 1 + kSwell));
}

void ScaleInOutEffect(Node* node, float wait) {
    if (!node->hasActionTagged(kPulseTag)) node->runTagged(kPulseTag, delay(wait), pulseAboutOwnScale(node));
}

void ScaleInOutEffectOnce(Node* node) {
    node->runTagged(kPulseTag, swellOnce());
}

void ContinuesScaleInOut(Node* node) {
    node->runTagged(kPulseTag, pulseAboutOwnScale(node));
}

void addVideoButtonEffect(Node* node) {
    if (!node || node->isBusy()) return;
    // The rest is drawn once, when the action is built, so a button repeats its own rhythm and
    // several seldom wiggle in step.
    node->run(forever(swell(0.1f, node), wobble(0.1f, -5, 2, node->rotation()), settle(0.1f, node),
                      delay(randomFloat(1, 1.5f))));
}

float NEW_popupEnter(Node* panel, Node* dimmer) {
    dimmer->setOpacity(0);
    dimmer->run(delay(0.05f), fadeIn(0.2f));

    panel->setScale(0);
    panel->run(delay(kPopupSeconds));
    panel->run(backOut(scaleTo(kPopupSeconds, 1)));

    // The keys are bare node pointers, so entries from an earlier popup, whose nodes may be gone,
    // are dropped first.
    ActionMAP.clear();
    panel->forEachInTree([](Node& node) {
        ActionMAP[&node] = node.opacity();
        // The target opacity must be read before the next line clears it; the other way round, the
        // node would fade to 0.
        node.run(fadeTo(0.21f, node.opacity()));
        node.setOpacity(0);
    });
    return kPopupSeconds;
}

float NEW_popupExit(Node* panel, Node* dimmer, Node* popup) {
    if (!panel || !popup) return 0;
    // The tiny duration hides the panel almost at once. The delay holds the popup for 0.4 s,
    // longer than the 0.3 s answered, so a caller's wait ends before the popup is removed.
    const Action collapse = sequence(scaleTo(0.0001f, 0), delay(0.4f));
    if (dimmer) dimmer->run(fadeOut(kPopupSeconds));
    panel->run(collapse);
    popup->run(collapse, removeSelf());
    return kPopupSeconds;
}

void ExitPopups(Node* node, float seconds) {
    node->forEachInTree([seconds](Node& each) { each.run(fadeOut(seconds)); });
}

}  // namespace wembleton
