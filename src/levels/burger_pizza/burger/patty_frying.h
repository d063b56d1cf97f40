#pragma once

#include "levels/burger_pizza/burger/frying_pan.h"
#include "levels/burger_pizza/kitchen_step.h"

namespace wembleton {

/// The burger's second step: the child lights the stove, melts butter, fries the patty and flips it twice.
class BurgerView2 : public KitchenStep {
public:
    BurgerView2();

private:
    /// The one thing that answers a touch.
    enum class Awaiting { Nothing, Switch, Butter, Patty, Stirring, Spatula, Flip };

    /// An ingredient and the tray that brings it.
    struct Serving {
        std::string fullTray;
        Sprite* tray = nullptr;
        Sprite* item = nullptr;
    };

    void Create_PlayArea() override;
    void Start_Vocal() override;
    void onPress() override;

    Serving addServing(int number, Vec2 itemAnchor);
    void takeFromTray(const Serving& serving, const std::function<Rect()>& target, Callback dropped);
    void returnToTray(const Serving& serving);
    /// An arrow at the tray, and the hand carrying its food to the pan.
    void pointAtTray(float wait);
    void showHowToFillPan(float wait);
    void sendTrayAway(const Serving& serving);
    void letGo();

    void lightStove();
    void offerButter();
    void takeButter();
    void meltButter();
    void offerPatty();
    void takePatty();
    void fryPatty();

    void beginStirring();
    void interruptStirring();
    bool stir();
    void finishStirring();

    void pickUpSpatula();
    bool isSpatulaAtPatty() const;
    void slideSpatulaUnderPatty();
    void returnSpatula();
    void showHowToLaySpatula(float wait);
    void flip();
    void showCookedSide();
    void finishFrying();

    std::optional<FryingPan> pan_;
    Serving butter_;
    Serving patty_;
    Sprite* cookedPatty_ = nullptr;
    Sprite* spatula_ = nullptr;
    Awaiting awaiting_ = Awaiting::Switch;
    int stirPosition_;
    int flips_ = 0;
};

}  // namespace wembleton
