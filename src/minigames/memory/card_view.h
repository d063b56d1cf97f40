#pragma once

#include "framework/toolkit.h"

namespace wembleton {

/// The two sides of one memory card. The side that is turned away has no width.
class CardView {
public:
    static constexpr const char* kBlankPicture = "AlphaMemoryBlnkCrd.png";

    /// Face down and off the screen, waiting to be dealt to `place`.
    CardView(Node* table, int type, Vec2 place, float scale);

    Vec2 place() const { return place_; }
    bool isBackReachedBy(const Rect& finger) const;

    void deal(float wait);
    void turnUp(Callback turned);
    void turnDown(Callback turned);
    /// Only a card that has never been seen carries the question mark.
    void hideQuestionMark() { questionMark_->hide(); }
    /// Swells, and stays on the table dimmed.
    void showMatched();

private:
    void flip(Node* from, Node* to, float halfSeconds, Callback turned);

    Vec2 place_;
    float scale_;
    Sprite* face_;
    Sprite* picture_;
    Sprite* back_;
    Sprite* questionMark_;
};

}  // namespace wembleton
