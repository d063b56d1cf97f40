#pragma once

#include "levels/slushy_icecandy/slushy/decoration_tray.h"
#include "levels/slushy_icecandy/slushy/edit_panel.h"
#include "levels/slushy_icecandy/slushy/reset_prompt.h"

namespace wembleton {

/// The third panel: a straw, a sticker for the straw, and any number of stickers for the glass.
class DecorationPanel : public SlushyPanel {
public:
    /// The straw belongs to the level, because it stands between the layers of the glass.
    DecorationPanel(SlushyLevel& level, Sprite* straw, ResetPrompt* resetPrompt)
        : SlushyPanel(level), straw_(straw), resetPrompt_(resetPrompt) {}

    /// Points at the first tab.
    void begin();
    Node* stickerLayer() const { return stickerLayer_; }

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void init() override;

    bool pressButtonAt(Vec2 point);
    void DecorateItemThAction(DecorationTab tab);
    void lightStickerTabs(bool lit);
    void lightFinishButtons(bool lit);
    /// Points at the done button, once the child has something to finish.
    void hintFinish();
    /// Points into the open tray, until a straw is chosen.
    void hintTray();
    void setButtonsVisible(bool visible);

    void decorate(DecorationTab tab, int item);
    void StarwTapAction(int straw);
    void StarwStickerTapAction(int kind);
    void StickerTapAction(int kind);
    void edit(Decoration* decoration);
    void discard(Decoration* decoration);
    void discardAll();

    Decoration* decorationAt(Vec2 point) const;
    void takeHold(Decoration* decoration);
    void letGo();

    Sprite* straw_;
    ResetPrompt* resetPrompt_;
    int strawNumber_ = 0;
    Decoration* strawSticker_ = nullptr;
    Layer* stickerLayer_ = nullptr;
    /// In the order they were placed.
    std::vector<Decoration*> stickers_;
    Decoration* held_ = nullptr;

    std::map<DecorationTab, Sprite*> tabs_;
    DecorationTray* tray_ = nullptr;
    EditPanel* editPanel_ = nullptr;
    Sprite* replayButton_ = nullptr;
    Sprite* doneButton_ = nullptr;
};

}  // namespace wembleton
