#pragma once

#include "levels/popcorn_coffee_cupcake/cupcake/stage.h"

namespace wembleton {

class VideoLockedFamily;

namespace cupcake {

/// The last stage: cream, sprinkles, a fruit and a topping, each from a panel of five, with the
/// next button between the panels.
class Decoration : public Stage {
public:
    using Stage::Stage;

    /// The four panels, out of sight.
    void create();
    void createNextButton();
    void sendPanelsAway();

private:
    struct Board {
        Sprite* board = nullptr;
        std::array<Sprite*, kChoiceCount> items{};
        /// The copy of each item that follows the finger.
        std::array<Sprite*, kChoiceCount> dragItems{};
        VideoLockedFamily* locks = nullptr;
    };

    void enter() override;
    void tap() override;
    void setPanel(Panel panel);
    void pickUpItem(int item);
    void ringUndecoratedCups();
    Vec2 placeOfRing(const Cup& cup) const;
    /// Items work at a distance from the finger, but a child takes the finger itself to the ring.
    /// Only a cup that still needs the item counts, so one that is done can be crossed unchanged.
    bool isFingerOnRing(const Cup& cup) const;
    /// Answers whether the item has left the hand.
    bool carryItem(int item);
    void returnItem(int item);
    /// From an item to the first cup that lacks one, or else at the next button.
    void pointAtItem();

    void pipeCream(Cup& cup, int item);
    void shakeBottle(Cup& cup, int item);
    void throwSprinkle(Sprite* cream, int bottle, Vec2 from);
    /// Answers whether the piece was put on.
    bool putOn(const Cup& cup, Piece& piece, int item);

    void offerNextButton();
    void pressNextButton();
    void UINevigate();

    std::array<Board, kPanelCount> panels_;
    Panel panel_ = kCreams;
    Sprite* nextButton_ = nullptr;
    /// The first shake after a bottle was picked up is celebrated.
    bool hasShaken_ = false;
};

}  // namespace cupcake
}  // namespace wembleton
