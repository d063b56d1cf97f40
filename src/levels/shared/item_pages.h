#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// A picker that shows its items a page at a time. Items and pages count from 1, and the page never
/// leaves its range. The step makes and places the sprites; this only shows, hides and finds them.
class ItemPages {
public:
    explicit ItemPages(int perPage) : perPage_(perPage) {}

    /// The next item, hidden until its page is shown.
    void add(Sprite* item);
    /// Optional. An arrow is hidden while there is no page on its side.
    void setArrows(Node* back, Node* forward);

    void showPage(int page);
    void hideItems();
    int page() const { return page_; }
    int pageCount() const { return (itemCount() + perPage_ - 1) / perPage_; }

    int itemCount() const { return static_cast<int>(items_.size()); }
    Sprite* item(int number) const { return items_.at(number - 1); }
    /// The item's place on its page, from 1.
    int slotOf(int number) const { return (number - 1) % perPage_ + 1; }
    /// Gives every item but one its full opacity; 0 dims none.
    void dimOnly(int number, int opacity);

    // Points are in the space of the sprites' parent.

    /// The shown item there, or 0.
    int itemAt(Vec2 point) const;
    /// Turns the page if a shown arrow is there, and answers that arrow; else null.
    Node* turnAt(Vec2 point);
    /// Where a hand leads a child to an item: the item while its page is shown, or else the arrow
    /// that turns towards its page.
    const Node* wayTo(int number, const Node* back, const Node* forward) const;
    /// The same by the arrows that `setArrows` gave.
    const Node* wayTo(int number) const { return wayTo(number, back_, forward_); }

private:
    int perPage_;
    int page_ = 1;
    std::vector<Sprite*> items_;
    Node* back_ = nullptr;
    Node* forward_ = nullptr;
};

}  // namespace wembleton
