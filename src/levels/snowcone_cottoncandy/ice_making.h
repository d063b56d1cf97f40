#pragma once

#include "levels/snowcone_cottoncandy/crusher.h"
#include "levels/snowcone_cottoncandy/crusher_hints.h"
#include "levels/snowcone_cottoncandy/fair_step.h"
#include "levels/snowcone_cottoncandy/freezer.h"
#include "levels/snowcone_cottoncandy/machine_choice.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

namespace wembleton {

/// The snow cone's first step: freeze the cubes, crush them, and empty the crushed ice into a bowl.
class Phase4_Part1 : public FairStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    /// What the step waits for the child to do.
    enum class Task {
        /// Something runs by itself.
        Watch,
        SwitchOn,
        ChooseCrusher,
        OpenLid,
        TakeTray,
        CarryTray,
        CloseLid,
        Crush,
        TakeJug,
        CarryJug,
        GoOn,
    };

    void Start_Vocal() override;
    void UINevigate() override;

    void startFreezer();
    void finishFreezing();
    void MixChar_Popup();
    void chooseCrusherAt(Vec2 point);
    void Crate_Tow_Michar();

    void openLid();
    void takeTray();
    void returnTray();
    void pourTray();
    void iceAction(Sprite* cube, int index);
    void closeLid();
    void crush();
    void finishCrushing();

    void takeJug();
    void returnJug();
    void tipJug();
    void onAcceleration(Vec2 tilt);
    void mix_ice_go_bowl();
    void offerNextStep();

    Task task_ = Task::SwitchOn;
    CrusherHints* crusherHints_ = nullptr;
    TiltListener* tiltListener_ = nullptr;
    Freezer* freezer_ = nullptr;
    IceTray* tray = nullptr;
    IceBowl bowl_;
    /// These two are null until their turn.
    MachineChoice* choice_ = nullptr;
    Crusher* crusher_ = nullptr;
};

}  // namespace wembleton
