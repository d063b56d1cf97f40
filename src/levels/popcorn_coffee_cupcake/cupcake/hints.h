#pragma once

#include <optional>

#include "framework/toolkit.h"
#include "levels/popcorn_coffee_cupcake/cupcake/cups.h"

namespace wembleton::cupcake {

/// The cupcake's own hints: a hand and a ring for each cup, which all pulse from the start.
class Hints {
public:
    void create(Node* view);

    void park();
    void showHand(Vec2 place, Action motion = beckon(), int z = kHandZ);
    /// The hand carries something from one place to the other, and again, by way of `via` if given.
    void slideHand(Vec2 from, Vec2 to, std::optional<Vec2> via = std::nullopt);
    void turnHand(float degrees);
    /// The hand is raised above the buttons at the end, which stand over the dimmer.
    void pointAtButton(const Sprite* button, float degrees = 0);
    void showRing(Vec2 place);
    /// The ring, and a hand that comes to beckon there too should the child wait.
    void showRingAndHand(Vec2 place);
    /// Each cup has a ring of its own, and `placeFor` answers `kParked` for one that needs none.
    void ringCups(const Tray& tray, const std::function<Vec2(const Cup&)>& placeFor);
    /// The ring that `showRing` places.
    const Sprite* ring() const { return rings_[0]; }

private:
    static constexpr int kHandZ = 11;
    static constexpr int kRingZ = 9;
    static constexpr int kOverButtonsZ = 1001;

    static Action beckon();

    Sprite* hand_ = nullptr;
    std::array<Sprite*, 2> rings_{};
};

}  // namespace wembleton::cupcake
