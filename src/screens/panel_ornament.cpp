#include "screens/panel_ornament.h"

#include "framework/toolkit/factories.h"

namespace wembleton {
namespace {

/// Below this height the picture reads as a smudge, so it moves out of the panel instead.
constexpr float kLeastRoom = 100;
/// Standing on the panel's upper border, the picture is this tall and dips this far into the panel:
/// enough to look attached, not enough to reach the title.
constexpr float kCrownHeight = 150;
constexpr float kCrownDip = 45;

}  // namespace

void addPanelOrnament(Node* panel, std::string_view picture, float bottom, float top) {
    const float room = top - bottom;
    if (room >= kLeastRoom) {
        Sprite* ornament = createSprite(panel, picture, {panel->width() / 2, bottom + room / 2});
        if (ornament->height() > room) ornament->setScale(room / ornament->height());
        return;
    }
    // A short panel (a wide screen) keeps its content where it is and wears the picture as a crown.
    Sprite* crown = createSprite(panel, picture, {panel->width() / 2, panel->height() - kCrownDip});
    crown->setAnchor({0.5f, 0});
    if (crown->height() > kCrownHeight) crown->setScale(kCrownHeight / crown->height());
}

}  // namespace wembleton
