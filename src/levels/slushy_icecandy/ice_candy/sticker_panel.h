#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A sweet or a face, as the tray offers it.
struct CandySticker {
    std::string picture;
    float scale;
    float previewScale;
};

/// The stickers on the candy, and the panel that turns, mirrors, resizes, deletes and locks the
/// selected one. Points are in the space of the panel's parent.
class CandyStickerPanel : public Sprite {
public:
    /// The stickers become children of `board`, which lies at the origin of that space.
    explicit CandyStickerPanel(Node* board) : Sprite("v6_side_panel.png"), board_(board) {}

    bool hasStickers() const { return !stickers_.empty(); }
    void showPreview(const CandySticker& kind);
    /// Also selects it, and shows the panel.
    void place(const CandySticker& kind, Vec2 point);
    /// Takes hold of the topmost sticker there, and answers whether there was one.
    bool grabAt(Vec2 point);
    /// Answers whether a sticker followed.
    bool dragTo(Vec2 point);

    /// Presses the button there, if any, and answers whether the point is on the panel at all.
    bool press(Vec2 point);
    /// The finger has lifted: ends a drag and whatever a held button was doing.
    void letGo();

protected:
    void init() override;

private:
    struct Placed {
        Sprite* sprite;
        CandySticker kind;
        bool isLocked = false;
    };
    struct Tool {
        Sprite* button;
        Callback use;
    };

    Sprite* addButton(std::string_view picture, float y);
    Placed& selected() { return stickers_[selected_]; }
    void select(std::size_t index);
    void showLock();
    void manageStiker();

    void whileHeld(float period, Callback change);
    void turnWhileHeld(float degrees);
    void resizeWhileHeld(float step);
    void flip();
    void trash();
    void toggleLock();

    Node* board_;
    /// Oldest first. The panel is hidden while there are none.
    std::vector<Placed> stickers_;
    std::size_t selected_ = 0;
    bool isDragging_ = false;

    /// The buttons that a lock switches off.
    std::vector<Tool> tools_;
    Sprite* lockButton_ = nullptr;
    Sprite* preview_ = nullptr;
};

}  // namespace wembleton
