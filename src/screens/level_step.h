#pragma once

#include "screens/screen.h"

namespace wembleton {

class SettingPanel;

/// One view of a cooking level. The back key does nothing in it. A step's `init` calls
/// `LevelStep::init` and then adds its pieces; of two with one z, the later lies on top.
///
/// A step keeps each looping sound in a `LoopingSound` member, so that the sound ends with it.
class LevelStep : public Screen {
public:
    static constexpr int kControlPanelZ = 10000;

protected:
    /// Adding the panel also switches input on, which a change of scene may have left off.
    SettingPanel* addControlPanel(int z = kControlPanelZ);
    /// The panel steps aside while the child holds something.
    void hideControlPanel();
    void showControlPanel();

    /// The step's first words. A timer calls it, so it does not make the step busy.
    virtual void Start_Vocal() {}
    void scheduleIntro(float seconds);
    /// Speaks a line in place of the one that this step spoke last. The music stays as it is.
    void say(std::string_view line);
    void sayAfter(float seconds, std::string line);
    void stopSpeaking();

    /// Goes on to another step of the level, at the next frame.
    template <class Step>
    static void goTo() {
        director().replace(createScene<Step>());
    }
    /// Adds the level-complete popup, and answers it for a step that has to place it.
    Node* showLevelComplete();
    /// The tapped button gives a little, and then `next` runs. Input stays off for ten seconds,
    /// so the step that follows is the one to turn it on. A step that locks more than its own touch
    /// passes that lock.
    void pressButton(Node* button, Callback next, InputLock* lock = nullptr);

    SettingPanel* controlPanel_ = nullptr;

private:
    SoundId vocalID = kNoSound;
};

}  // namespace wembleton
