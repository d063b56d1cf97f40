#pragma once

#include "levels/shared/item_panel.h"
#include "levels/snowcone_cottoncandy/fair_step.h"
#include "levels/snowcone_cottoncandy/floss_machine.h"
#include "levels/snowcone_cottoncandy/floss_stick.h"
#include "levels/snowcone_cottoncandy/machine_choice.h"
#include "levels/snowcone_cottoncandy/sugar_shelf.h"

namespace wembleton {

/// The cotton candy's first step: choose a machine, then three times over switch it on, pour in a
/// sugar and wind the floss on a stick.
class Phase1_Part1 : public FairStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    /// How far the present layer has come. From `Poured` on, the next button leads further.
    enum class Stage { Empty, JarOpened, Poured, ChoosingStick, Stirring, Stirred };

    void Start_Vocal() override;
    void UINevigate() override;
    void Create_PlayArea();
    void addStick();
    void addStickPanel();
    void pressNextButton();

    // The machine
    void chooseMachine(Vec2 point);
    void MachineCreate(int machineType);
    void askForSwitch(float voiceWait);
    void Entry_Sound();
    void switchOn();
    void ResetView();

    // The sugar
    void ScorllEntry();
    bool isJarTap(Vec2 point) const;
    void openJar(int jar);
    void showPourHint();
    void takeSpoon();
    void pour();
    void returnSpoon(Vec2 spoonBackPoint);

    // The stick
    void offerSticks();
    /// The hand leads to the first stick, by the page arrows while another page shows.
    void hintStick();
    void touchStickPanel(Vec2 point);
    void chooseStick(int design);
    void bringStickToMachine();
    void showStirHint();
    void takeStick();
    void windFloss();
    void finishLayer();

    MachineChoice* machineChoice_ = nullptr;
    /// Null until one is chosen.
    FlossMachine* machine_ = nullptr;
    SugarShelf* shelf_ = nullptr;
    /// The one that the finger carries; the shelf has its own.
    SugarSpoon* spoon_ = nullptr;
    FlossStick* stick_ = nullptr;
    ItemPanel* stickPanel_ = nullptr;

    Stage stage_ = Stage::Empty;
    int doneLayers = 0;
    /// Where the finger came down; none when that touch was the control panel's.
    std::optional<Vec2> StartPoint;
    /// Spoken when the spoon or the stick is first taken for this layer; null for no line.
    const char* spoonLine_ = nullptr;
    const char* stickLine_ = nullptr;
    bool isDropVoiceCut = false;
};

}  // namespace wembleton
