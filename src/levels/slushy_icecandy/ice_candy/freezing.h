#pragma once

#include <array>
#include <optional>

#include "levels/slushy_icecandy/ice_candy/candy_step.h"

namespace wembleton {

/// Ice candy, step 5: the child puts the candy into the freezer, shuts it, switches it on and opens it.
class View_5 : public CandyStep {
protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void Start_Vocal() override;

private:
    /// In order; none can be undone.
    enum class Stage { CandyOutside, CandyInside, DoorClosed, Freezing, Frozen, DoorOpened };

    void addFreezer();
    void addTimer();
    void addCandy();
    void addBanners();

    /// Also takes back the last stage's hand, and whatever it was about to show or say.
    void enter(Stage stage);
    void prompt(float wait, Callback show);
    void showBanner(int index);
    void hideBanner();
    /// The candy stands just where the timer is, which is therefore lit only while the candy is inside.
    void fadeTimerTo(int opacity);
    void showHand(Vec2 position, Action gesture);
    void showSwipe(Vec2 from, Vec2 to);

    // Each stage's banner, hand and voice line.
    void Instruction();
    void Instruction1();
    void Instruction2();
    void Instruction3();

    bool isOnOpenDoor(Vec2 point) const;
    void slideCandyIn();
    void closeDoor();
    void switchOn();
    void timer_clock();
    void finishFreezing();
    void openDoor();
    void pressNext();
    void leaveAfter(float seconds, Callback goToStep);

    Sprite* nextButton_ = nullptr;
    Sprite* previousButton_ = nullptr;
    Sprite* candy_ = nullptr;
    Sprite* stick_ = nullptr;
    Sprite* door_ = nullptr;
    Sprite* switch_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* timerWindow_ = nullptr;
    Label* timerLabel_ = nullptr;
    std::array<Sprite*, 4> banners_{};
    Sprite* shownBanner_ = nullptr;
    LoopingSound clockSound_;

    Stage stage_ = Stage::CandyOutside;
    /// Where a touch on the candy began.
    std::optional<Vec2> dragStart_;
    int secondsLeft_ = 0;
};

}  // namespace wembleton
