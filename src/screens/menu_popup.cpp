/*
 * Finds the popup that is up by one shared tag, which keeps the screen to one at a time.
 */
#include "screens/menu_popup.h"

#include "host/demo_class.h"
#include "screens/exit_popup.h"

namespace wembleton {
namespace {

constexpr int kPopupTag = 2020;
constexpr int kPopupZ = 1000;

}  // namespace

// Does not look for a popup already there; that is up to the caller.
void addMenuPopup(Node* screen, Node* popup) {
    screen->addChild(popup, kPopupZ, kPopupTag);
}

void openExitPopup(Node* screen) {
    if (!screen->childByTag(kPopupTag)) addMenuPopup(screen, make<ExitPopup>());
}

void toggleExitPopup(Node* screen) {
    Node* popup = screen->childByTag(kPopupTag);
    if (!popup) return openExitPopup(screen);
    demoClass::hideSQBannerAd();
    popup->removeFromParent();
}

}  // namespace wembleton
