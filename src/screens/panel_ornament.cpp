#include "screens/panel_ornament.h"

#include "framework/toolkit/factories.h"

namespace wembleton {

void addPanelOrnament(Node* panel, std::string_view picture, float bottom, float top) {
    constexpr float kLeastRoom = 100;
    const float room = top - bottom;
    if (room < kLeastRoom) return;
    Sprite* ornament = createSprite(panel, picture, {panel->width() / 2, bottom + room / 2});
    if (ornament->height() > room) ornament->setScale(room / ornament->height());
}

}  // namespace wembleton
