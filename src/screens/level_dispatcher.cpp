// The ways into a level and back to the list, which need no `LevelScreen` on stage.

#include "framework/level_order.h"
#include "framework/play_clocks.h"
#include "screens/change_of_scene.h"
#include "screens/level_list.h"

namespace wembleton {

Scene* LevelScreen::createScene() {
    return sceneWith<LevelScreen>();
}

void LevelScreen::open() {
    startAfresh(createScene);
}

void LevelScreen::replacePlayarea() {
    isBallonDisable = false;
    keys::GreatJobShowCount.set(0);
    setLevelPlayStartTime();

    startAfresh([view = GetViewNum(LevelSelection - 1)] {
        Scene* level = view >= 1 && view <= kLevelCount ? links().levelScene(view) : nullptr;
        return level ? level : createScene();
    });
}

}  // namespace wembleton
