/*
 * Puts a panel with a text above the running scene and fades it in and out again. showNotice
 * removes the notice before it, then starts age, which posts itself once a step with a higher
 * count. The posted Ref keeps the node alive, and the chain ends when the life is over or the node
 * has left the stage.
 */
#include "desktop/notice.h"

#include <algorithm>

#include "engine/render/nine_slice.h"
#include "framework/popup.h"
#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr const char* kNoticeName = "Notice";
constexpr Size kPanelSize{700, 170};
constexpr Size kTextBox{600, 100};
constexpr int kFontSize = 40;
/// Of the panel's centre.
constexpr float kDistanceFromTop = 170;
constexpr int kTopmost = 2'000'000'000;

constexpr int kLifeSteps = kStepsPerSecond * 5 / 2;
constexpr int kFadeSteps = kStepsPerSecond / 5;

/// Posted from step to step: a popup that opened meanwhile would freeze an action.
void age(const Ref<Node>& notice, int stepsLived) {
    const int stepsLeft = kLifeSteps - stepsLived;
    if (stepsLeft == 0 || !notice->isOnStage()) return notice->removeFromParent();

    // The smallest value makes both ramps: at 60 steps a second, step 3 gives 255 * 3 / 12 = 63,
    // and so does step 147.
    const int opacity = 255 * std::min({stepsLived, stepsLeft, kFadeSteps}) / kFadeSteps;
    notice->forEachInTree([opacity](Node& node) { node.setOpacity(opacity); });
    director().post([notice, stepsLived] { age(notice, stepsLived + 1); });
}

}  // namespace

void showNotice(const std::string& text) {
    Scene* scene = director().runningScene();
    if (!scene) return;
    if (Node* earlier = scene->childByName(kNoticeName)) earlier->removeFromParent();

    Node* panel = scene->addChild(make<NineSlice>("SC9_Popup.png", kPanelSize), kTopmost);
    panel->setName(kNoticeName);
    panel->setPosition({scene->width() / 2, scene->height() - NotchPixel - kDistanceFromTop});
    createLabelTTF(panel, text, kFontSize, kTextBox, kPanelSize.center(), kPopupTextColor);
    setGlobalZOfTree(panel, kTopmost);
    age(panel, 0);
}

}  // namespace wembleton
