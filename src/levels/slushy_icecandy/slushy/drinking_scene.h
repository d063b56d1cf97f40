#pragma once

#include "engine/render/progress_bar.h"
#include "levels/slushy_icecandy/slushy/beach_bar.h"
#include "levels/slushy_icecandy/slushy/photo_frame.h"

namespace wembleton {

/// The end of the slushy level: the child may photograph the slushy, and holds it to drink it.
class Camera_fnal_main : public BeachBar {
public:
    Camera_fnal_main() : BeachBar({.hasSun = true, .lift = 150, .childrenRest = true}) {}

private:
    enum class Drink { Silent, Slurping, Finished };

    void init() override;
    void addBubble();
    void addSlushy();
    void Start_Vocal() override;

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;

    void DrinkAction();
    void setProgressvalue();
    void stopDrinking();
    /// Lets the next sip start the sound again.
    void endSlurp();

    void camera_button_action();
    void take_Photo();
    void Appreciation();

    /// The slush behind the straw and, see-through, in front of it.
    ProgressBar* slush_ = nullptr;
    ProgressBar* slushVeil_ = nullptr;
    /// Never seen: holding its box drinks.
    Sprite* drinkTarget_ = nullptr;
    Drink drink_ = Drink::Silent;
    SoundId slurp_ = kNoSound;

    Sprite* bubble_ = nullptr;
    Label* instruction_ = nullptr;
    Button* camera_ = nullptr;
    PhotoFrame* frame_ = nullptr;
};

}  // namespace wembleton
