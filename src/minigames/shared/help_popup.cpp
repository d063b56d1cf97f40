#include "minigames/shared/help_popup.h"

namespace wembleton {

HelpPopup::HelpPopup(const std::string& picture, Vec2 closeOffset) {
    // It grows from the middle of the canvas, which on a tall screen is not the middle of the layer.
    setSize({IPAD_WIDTH, IPAD_HEIGHT});
    addDimmer(this);
    createBackground(this, picture);
    closeButton_ = createSprite(this, "CTD_Share_Close.png", kCanvasCenter + closeOffset);
    close();
}

void HelpPopup::growOpen(float wait, float seconds, Callback grown) {
    setScale(0);
    open();
    run(delay(wait), scaleTo(seconds, 1), [grown = std::move(grown)] {
        if (grown) grown();
    });
}

SC9Sprite* addDimmer(Node* parent, int z) {
    auto* dimmer = make<SC9Sprite>("Complete_PopupBg.png", Size{IPAD_WIDTH1, IPAD_HEIGHT1} * 1.5f);
    dimmer->setPosition(kCanvasCenter);
    return parent->addChild(dimmer, z);
}

}  // namespace wembleton
