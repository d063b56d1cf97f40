#pragma once

#include "framework/toolkit.h"

namespace wembleton {

struct FlossMachineModel;

/// One of the two cotton-candy machines. It hears no touch itself, and its points are its parent's.
class FlossMachine : public Layer {
public:
    /// `machineType` is 1 or 2.
    explicit FlossMachine(int machineType);

    bool isOn() const { return isOn_; }
    bool isOnSwitch(Vec2 point) const { return isObjectIntersect(point, switch_, parent()); }
    Vec2 placeOfSwitch() const { return getCenterPoint(switch_); }
    Vec2 placeOfFloss() const { return getCenterPoint(floss_); }
    Vec2 placeOfBurst() const;

    void switchOn();
    /// Also empties the bowl.
    void switchOff();
    /// The flavour, from 1, of the sugar and the floss that are yet to show.
    void setFlavour(int flavour);
    /// The sugar gathers in the bowl as the spoon tips.
    void showSugar(Callback shown);
    void showFloss(float wait, float seconds);

protected:
    void init() override;

private:
    Sprite* addOverlay(Vec2 position);

    const FlossMachineModel& model_;
    Sprite* head_ = nullptr;
    Sprite* sugar_ = nullptr;
    Sprite* floss_ = nullptr;
    Sprite* switch_ = nullptr;
    LoopingSound motor_;
    bool isOn_ = false;
};

}  // namespace wembleton
