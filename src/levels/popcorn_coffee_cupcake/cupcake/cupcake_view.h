#pragma once

#include "framework/toolkit/input_lock.h"
#include "levels/popcorn_coffee_cupcake/cupcake/batter.h"
#include "levels/popcorn_coffee_cupcake/cupcake/decoration.h"
#include "levels/popcorn_coffee_cupcake/cupcake/ending.h"
#include "levels/popcorn_coffee_cupcake/cupcake/filling.h"
#include "levels/popcorn_coffee_cupcake/cupcake/molds.h"
#include "levels/popcorn_coffee_cupcake/cupcake/oven.h"
#include "levels/shared/framed_step.h"

namespace wembleton {

/// The cupcake activity: batter, molds, filling, oven, decoration and the end, one after another
/// in one view. The view holds what they share and hands the touches to the stage that is on.
///
/// It is laid out 128 points further right than other views, so the canvas runs from x 128 to 896.
/// It has an exit button and hints of its own in place of the control panel and the hint overlay.
class CupCakeView : public FramedStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    friend class cupcake::Stage;

    void finishStage();
    /// What the ending asks of the decoration.
    void sendDecorationPanelsAway() { decoration_.sendPanelsAway(); }
    void showUI();
    void toolTouchEnd();
    void openExitPopup();

    Sprite* levelButton = nullptr;
    /// Unlike a screen's own lock, this one switches off all input, for the popups and keys too.
    InputLock inputLock_{this};
    cupcake::Shared shared_{*this};
    cupcake::Batter batter_{*this, shared_};
    cupcake::Molds molds_{*this, shared_};
    cupcake::Filling filling_{*this, shared_};
    cupcake::Oven oven_{*this, shared_};
    cupcake::Decoration decoration_{*this, shared_};
    cupcake::Ending ending_{*this, shared_};
    cupcake::Stage* stage_ = &batter_;
};

}  // namespace wembleton
