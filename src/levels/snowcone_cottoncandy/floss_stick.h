#pragma once

#include <array>

#include "framework/toolkit.h"

namespace wembleton {

inline constexpr const char* kFairStall = "ph1_bg.png";

/// The paper stick and its three layers of floss, which count from 0, lowest first.
class FlossStick : public Sprite {
public:
    static constexpr int kLayerCount = 3;

    /// Each layer stands `layerPitch` below the next, and the last on the stick's tip.
    FlossStick(int design, float layerPitch);

    void setDesign(int design);
    /// The flavour is its jar's number, from 1.
    void setFlavour(int layer, int flavour);
    const std::array<Sprite*, kLayerCount>& layers() const { return layers_; }
    /// Whether a point of its parent is on the stick or on a layer, wound yet or not.
    bool holds(Vec2 point) const;

    static std::string pictureOf(int design) { return numbered("Ph1_Part1_StickUse_%d.png", design); }

protected:
    void init() override;

private:
    float layerPitch_;
    std::array<Sprite*, kLayerCount> layers_{};
};

}  // namespace wembleton
