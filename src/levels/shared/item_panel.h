#pragma once

#include "levels/shared/item_pages.h"
#include "screens/video_lock.h"

namespace wembleton {

/// Where a panel's pieces lie in its own space, and how it sounds.
struct ItemPanelLayout {
    /// The line from which the board and its page arrows are placed, a little below their middles.
    float boardY = 0;
    float itemY = 0;
    /// The x of each item of a page.
    std::vector<float> columns;
    /// From the middle of an item.
    Vec2 badgeOffset;
    float badgeScale = 1;
    const char* pageSound = "";
};

/// What a panel offers. Items are numbered from 1.
struct ItemPanelStock {
    int count = 0;
    std::function<std::string(int item)> pictureOf;
    std::function<bool(int item)> costsVideo;
    VideoLockedFamily::KeyOf keyOf;
};

/// A board of items, a page at a time, with a frame round the chosen one. One video unlocks all of its
/// items. It hears no touch itself: its step asks it, with points in the space of the panel's parent.
///
///     if (panel_->turnPageAt(point)) Touch_Method(ItemPanel::kPageSeconds);
///     const int item = panel_->itemAt(point);
///     if (item == ItemPanel::kNoItem || panel_->offerVideoFor(item)) return;
///     panel_->select(item);
class ItemPanel : public Layer {
public:
    static constexpr int kNoItem = 0;
    /// How long a step ignores the finger after a page turn.
    static constexpr float kPageSeconds = 0.5f;

    ItemPanel(ItemPanelLayout layout, ItemPanelStock stock);

    /// Turns the page if the point is on a lit arrow, and says whether it did.
    bool turnPageAt(Vec2 point);
    int itemAt(Vec2 point) const { return pages_.itemAt(point - position()); }
    bool isOnBoard(Vec2 point) const { return holds(board_, point); }
    bool isOnSelection(Vec2 point) const { return holds(selectionFrame_, point); }

    /// Asks for the video if the item is locked, and says whether it is.
    bool offerVideoFor(int item);
    /// Frames the item, with a sound.
    void select(int item);
    int selectedItem() const { return selected_; }
    /// Where a hand leads to the item, in the space of the panel's parent: the item while its page
    /// shows, or else the arrow that turns towards it.
    Vec2 wayToItem(int item) const {
        return position() + pages_.wayTo(item, previousArrow_, nextArrow_)->position();
    }

protected:
    void init() override;

private:
    bool holds(const Node* piece, Vec2 point) const { return piece->box().contains(point - position()); }
    void showPage(int page);

    ItemPanelLayout layout_;
    ItemPanelStock stock_;
    ItemPages pages_;
    VideoLockedFamily* locks_ = nullptr;
    Sprite* board_ = nullptr;
    Sprite* nextArrow_ = nullptr;
    Sprite* previousArrow_ = nullptr;
    Sprite* selectionFrame_ = nullptr;
    int selected_ = kNoItem;
};

}  // namespace wembleton
