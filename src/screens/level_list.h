#pragma once

#include "screens/level_chooser.h"
#include "screens/screen.h"

namespace engine {
class ScrollView;
}

namespace wembleton {

/// The scrolling grid of the treat levels, and the way to the mini-games.
class LevelScreen : public Screen, public LevelChooser {
public:
    LevelScreen() : LevelChooser(this) {}

    static Scene* createScene();
    /// Goes to the list, leaving nothing of a level behind.
    static void open();
    /// The only way into a level: starts the one at `LevelSelection`, or the list if there is none.
    static void replacePlayarea();

protected:
    void init() override;
    void onBackKey() override;

    Node* pressGuard() const override { return background_; }
    void acknowledgePress(LevelThumbnail* thumbnail) override;
    void celebrateUnlock(LevelThumbnail* thumbnail) override;
    void openPager() override;

private:
    void prepareAds();
    void addMiniGamesButton();
    void addGrid();
    void showOffGrid();
    void scrollToLastLevel();
    void schedulePrompts();
    void pressMiniGames(Button* button);

    /// The screen is busy while this runs an action.
    SC9Sprite* background_ = nullptr;
    ScrollView* grid_ = nullptr;
};

}  // namespace wembleton
