#pragma once

#include <array>

#include "levels/shared/photo.h"
#include "levels/snowcone_cottoncandy/fair_step.h"
#include "levels/snowcone_cottoncandy/syrup_bottle.h"

namespace wembleton {

/// The snow cone's fourth step: three pours of syrup, each of which colours one band of the ice.
class Phase4_Part4 : public FairStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void Start_Vocal() override;
    void UINevigate() override;

    void addBottleStrip();
    void addIce();
    void scrollWith(Vec2 point);
    void putBottleBack();
    void choose(SyrupBottle* bottle);
    void pouring_Effect();
    void finishPour();
    void offerNextBottle();
    /// After a scroll, for a child who waits: the bottle nearest the middle, or the next button.
    void hintInView();
    /// Colours the next band with the chosen syrup, and blinks it to show where that will go.
    void MAsking();
    void take_Finel_Photo();
    /// The ice and its coloured bands, with `coat` between them if there is one, cut out by the mask.
    RenderTexture* photographIce(std::string_view mask, Sprite* coat = nullptr);

    bool isColoured() const { return pours_ == std::ssize(bands_); }

    Node* strip_ = nullptr;
    std::vector<SyrupBottle*> bottles_;
    SyrupBottle* chosen_ = nullptr;
    Sprite* ice_ = nullptr;
    std::array<Sprite*, 3> bands_{};
    int pours_ = 0;
    Vec2 pressPoint_;
    Vec2 dragAnchor_;
};

}  // namespace wembleton
