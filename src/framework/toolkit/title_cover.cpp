/*
 * Lays a background, a title picture chosen by `LanguageID` and a spinner over a node, and takes
 * them away again. The fixed tags join the two calls: removal finds the sprites by tag, so the
 * caller keeps no pointers.
 */
#include "framework/toolkit/title_cover.h"

#include "framework/globals.h"
#include "framework/toolkit/factories.h"

namespace wembleton {
namespace {

constexpr int kBackgroundTag = 7777;
constexpr int kSpinnerTag = 7778;
constexpr int kTitleTag = 7779;

// A language without a case here gets the default picture.
const char* titlePicture() {
    switch (LanguageID) {
        case 1: return "Title_French.png";
        case 2: return "Title_German.png";
        case 8: return "Title_Arabic.png";
        case 10: return "Title_Spanish.png";
        case 13: return "Title_Japanese.png";
        case 15: return "Title_Hindi.png";
        default: return "Title_Engilsi.png";
    }
}

}  // namespace

void AddLoadingScreen(Node* node) {
    createBackground(node, "Loading_Bgipad.png")->setTag(kBackgroundTag);
    createSprite(node, titlePicture(), kCanvasCenter + Vec2{0, 120})->setTag(kTitleTag);

    Sprite* spinner = createSprite(node, "Loading_Loading.png", kCanvasCenter - Vec2{0, 200});
    spinner->setTag(kSpinnerTag);
    // The turning has no end of its own and lasts until the spinner is removed.
    spinner->run(forever(rotateBy(0.1f, 20)));
}

void RemoveLoadingScreen(Node* node) {
    for (const int tag : {kBackgroundTag, kSpinnerTag, kTitleTag}) node->removeChildByTag(tag);
}

}  // namespace wembleton
