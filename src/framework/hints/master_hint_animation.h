#pragma once

#include <array>

#include "framework/prelude.h"

namespace wembleton {

/// The hint overlay of the burger and pizza levels: one hand, pulsing rings and bobbing arrows.
/// Points are in its own space, and `wait` is the seconds before a hint shows. Making one switches
/// input on.
class MasterHintAnimation : public Layer {
public:
    static constexpr int kMarkerCount = 20;
    /// What the alert finds it by.
    static constexpr const char* kName = "MasterHintAnimation";

    // The hand repeats its hint, the wait included, until it is hidden.

    void ShowHandTappedHint(float wait, Vec2 position);
    void ShowHandHint(float wait, Vec2 from, Vec2 to);
    void ShowHandHint(const std::vector<Vec2>& path);
    void ShowTwoWaysHandHint(float wait, Vec2 from, Vec2 to);

    void ShowRoundHint(Vec2 position, float wait);
    void ShowSmallRoundHint(Vec2 position, float wait);
    void ShowArrowHint(Vec2 position, float wait);
    /// One marker to a point, as far as the markers go.
    void ShowRoundHints(const std::vector<Vec2>& positions, float wait);
    void ShowArrowHints(const std::vector<Vec2>& positions, float wait);

    /// All but `HideArrowHint` also stop the overlay's own actions, and so a hint timed with `after`.
    void HideHint();
    void HideHandHint();
    void HideRoundHint();
    void HideArrowHint();

    /// The first ring and the first arrow double as drop zones, which are far away while hidden.
    Rect roundBox() const { return rounds_.front()->box(); }
    Rect arrowBox() const { return arrows_.front()->box(); }
    /// Whether the point is on the first arrow or on the spot that it points at.
    bool isAtArrow(Vec2 point) const;
    Sprite* hand() const { return hand_; }
    /// Whether the last touch began on that marker: 0 to 19 are the rings, 20 to 39 the arrows.
    bool isHintTapped(int index) const;

protected:
    void init() override;

private:
    void repeatGesture(float wait, Vec2 start, Action gesture);

    Sprite* hand_ = nullptr;
    std::array<Sprite*, kMarkerCount> rounds_{};
    std::array<Sprite*, kMarkerCount> arrows_{};
    Vec2 lastTouch_;
};

}  // namespace wembleton
