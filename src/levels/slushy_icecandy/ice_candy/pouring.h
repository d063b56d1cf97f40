#pragma once

#include "levels/shared/item_pages.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"
#include "levels/slushy_icecandy/ice_candy/stripes.h"

namespace wembleton {

class VideoLockedFamily;

/// Ice candy, step 2: the child picks flavours and holds the machine's button. Each press pours a stripe.
class View_2 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    /// Reminds the child of the machine, at the first flavour and at every fifth after it.
    void Start_Vocal() override;

private:
    void addMachine();
    void addMould();
    void addFlavours();

    void tapFlavour(int item);
    /// Shows again, after a while, the hint for what the child has still to do.
    void hintWayOn();
    /// Where the hand leads to the first flavour: its slot, or the arrow back to its page.
    Vec2 wayToFirstFlavour() const;
    void Select_Flavour(int flavour);
    void Switch_Idle();
    void askForFlavour();

    void startPouring();
    void Candy_Fill();
    void raiseStripe();
    void sparkleAtSurface();
    void celebrateFullMould();
    void stopPouring();
    void finish();

    Sprite* tank_ = nullptr;
    Sprite* stream_ = nullptr;
    Sprite* machine_ = nullptr;
    Sprite* machineButton_ = nullptr;
    Sprite* nextButton_ = nullptr;
    Sprite* banner_ = nullptr;
    Label* holdLabel_ = nullptr;
    ParticleSystem* spark_ = nullptr;
    CandyStripes* stripes_ = nullptr;
    /// The bar of the current press; null until its first tick.
    ProgressBar* stripe_ = nullptr;
    VideoLockedFamily* locks_ = nullptr;
    ItemPages picker_{3};
    LoopingSound pourSound_;

    /// Of the next press; 0 until one is picked.
    int flavour_ = 0;
    /// In percent of the mould. It goes on counting past 100.
    int fillLevel_ = 0;
    int reminderCalls_ = 0;
    bool isPouring_ = false;
    bool isSparkling_ = false;
    /// A flavour has been tapped, and the machine not pressed since.
    bool isArmed_ = false;
    bool isFull_ = false;
};

}  // namespace wembleton
