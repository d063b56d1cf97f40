#pragma once

#include "levels/shared/guided_step.h"

namespace wembleton {

class ChoiceBoard;
class PopcornMachine;

/// The popcorn level: a flavour is chosen, poured and popped, and scooped into a carton for the gift box.
/// Its content lies 128 points to the right of the canvas, and the view as far to the left.
class PopCorn_View : public GuidedStep {
protected:
    void init() override;
    void Start_Vocal() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    enum class Step { BowlWaits, BowlHeld, CornPoured, PopcornReady, SpoonWaits, SpoonHeld, BoxFilled };

    void addBowl();
    void addBoxAndSpoon();
    void addBoards();

    void chooseFlavour(int flavour);
    void showPouringHint(float wait);
    /// From the spoon to the popcorn in the cabinet: the ring on the box takes over once it is full.
    void showScoopingHint(float wait);
    void pickUpBowl();

    void returnBowl();
    void pourCorn();

    void switchOn();
    void MachineOff();

    void chooseBox(int design);
    void pickUpSpoon();
    /// Scoops where the tip meets the corn, and answers whether a full spoon is over the box.
    bool carrySpoon();
    void fillSpoon();
    void returnSpoon();
    void fillBox();
    void take_photo();

    Step popcornStep = Step::BowlWaits;
    int flavourNumber = 1;
    /// Kernels that the spoon's tip has touched, counted at every move and over the whole level.
    int scoopCount = 0;

    PopcornMachine* machineLayer = nullptr;
    ChoiceBoard* flavourPanel = nullptr;
    ChoiceBoard* boxPanel_ = nullptr;
    /// Its ring leads the empty spoon to the popcorn, and the full one to the carton.
    HintAnimation* scoopHint = nullptr;

    Sprite* bowlShadow_ = nullptr;
    Sprite* bowl_ = nullptr;
    /// It carries the box, which carries the heaps and its own front.
    Sprite* boxShadow_ = nullptr;
    Sprite* box_ = nullptr;
    std::vector<Sprite*> heaps_;
    Sprite* boxTop_ = nullptr;
    Sprite* spoon_ = nullptr;
    /// Shown while the spoon is full.
    Sprite* spoonPopcorn_ = nullptr;
    /// Never seen: the point that scoops, and the box that must reach the carton.
    Sprite* spoonTip_ = nullptr;
};

}  // namespace wembleton
