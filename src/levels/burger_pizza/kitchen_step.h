#pragma once

#include "framework/hints/master_hint_animation.h"
#include "levels/shared/framed_step.h"

namespace wembleton {

/// What the views of the burger and the pizza have in common: a background, the control panel, a hint
/// overlay and one drag at a time. A view builds its scene in `Create_PlayArea` and says in
/// `onPress` what a touch takes hold of.
class KitchenStep : public FramedStep {
protected:
    static constexpr int kOverlayZ = 100;
    static constexpr int kCarriedZ = 101;
    /// How long input rests after a thing has been put down.
    static constexpr float kHandOverSeconds = 0.5f;
    /// How long after a job has been left unfinished the hand shows how to go on.
    static constexpr float kReminderSeconds = 1;

    enum class Hints { UnderControlPanel, OverControlPanel };

    explicit KitchenStep(const char* backgroundPicture, Hints hints = Hints::UnderControlPanel)
        : backgroundPicture_(backgroundPicture), hintOrder_(hints) {}

    void init() override;
    virtual void Create_PlayArea() = 0;
    /// A finger came down at `touchPoint` while nothing was held.
    virtual void onPress() = 0;

    /// A parked sprite for the finger to carry. By default it stands on the finger, which so hides none of
    /// it.
    Sprite* addCarried(std::string_view picture, Vec2 anchor = {0.5f, 0});
    /// After a moment the hand goes round that path without lifting, as the finger has to.
    void remindToRub(std::vector<Vec2> path, float wait = kReminderSeconds);
    /// Confetti, and then the level-complete popup.
    void finishLevel();
    /// For a view that is scaled or shifted, and has to undo that for the popup.
    virtual void placeLevelComplete(Node* /*popup*/) {}

    MasterHintAnimation* hints_ = nullptr;

private:
    void onTouchesBegan(Vec2 point) final;

    const char* backgroundPicture_;
    Hints hintOrder_;
};

}  // namespace wembleton
