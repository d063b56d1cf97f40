#pragma once

#include "engine/render/progress_bar.h"
#include "framework/toolkit/looping_sound.h"
#include "levels/snowcone_cottoncandy/ice_tray.h"

namespace wembleton {

/// The freezer with its tray and its gauge. Once it is switched on, it stops by itself.
class Freezer : public Node {
public:
    static constexpr Vec2 kSwitchPlace{530, 418};

    Sprite* powerSwitch() const { return switch_; }
    IceTray* tray() const { return tray_; }

    void switchOn(Callback frozen);

protected:
    void init() override;
    void onDiscard() override { hum_.stop(); }

private:
    void CheckCompletion();

    Sprite* frost_ = nullptr;
    Sprite* switch_ = nullptr;
    Sprite* windowMark = nullptr;
    ProgressBar* freezeBar = nullptr;
    IceTray* tray_ = nullptr;
    LoopingSound hum_;
    Callback frozen_;
    bool isWindowReached = false;
};

}  // namespace wembleton
