#pragma once

#include "levels/snowcone_cottoncandy/card_pager.h"
#include "levels/snowcone_cottoncandy/fair_step.h"
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

namespace wembleton {

/// The snow cone's third step: choose a shape, and rub the heap of ice into it with a spatula.
class Phase4_Part3 : public FairStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

private:
    void Start_Vocal() override;
    void UINevigate() override;

    Sprite* addShapeCard(Node* parent, int shape, Vec2 position);
    void addSpatula();
    void startView(int shape);
    void takeSpatula(Vec2 point);
    /// A hand that rubs the ice from where the spatula is.
    void showRubHint(Vec2 spatula, float wait);
    void setShavingsFlying(bool flying);
    void shave();
    void finishShape();

    bool isChoosing() const { return shapedIce_ == nullptr; }
    bool isShaped() const { return shapedIce_->opacity() == 255; }

    CardPager* shapes_ = nullptr;
    std::vector<Sprite*> previews_;
    /// Null until a shape is chosen. Its opacity is how far the shaping has come.
    Sprite* shapedIce_ = nullptr;
    IceHeap heap_{};
    Sprite* spatula_ = nullptr;
    std::vector<ParticleSystem*> shavings_;
    LoopingSound shaveSound_;
    /// Lifting the finger does not end the hold: a small child can go on rubbing from anywhere.
    bool isSpatulaHeld_ = false;
    Vec2 grabOffset_;
};

}  // namespace wembleton
