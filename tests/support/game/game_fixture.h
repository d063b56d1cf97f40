#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "playtest/script_player.h"
#include "playtest/stage_search.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace wembleton {

/// The real game and desktop host, without a window, on a simulated clock. The game starts when it
/// is first needed, so a test can change `options` until then.
///
///     ASSERT_TRUE(play("set WatchAd2 true \n open LevelScreen \n wait 1 \n tap 384,512"));
///     EXPECT_NE(findNode<LVL_StoryScreen>(), nullptr);
class GameTest : public ::testing::Test {
protected:
    GameTest();

    /// Plays lines of a script. Unlike the tool, it lets missing files and translations pass.
    ::testing::AssertionResult play(std::string_view script);
    playtest::GameRun& run();
    playtest::ScriptPlayer& player();
    /// Quits the game. It starts again, when next needed, with what it has saved.
    void quit();
    /// Every link that the game has had the host open.
    std::vector<std::string> openedLinks();
    long timesPlayed(std::string_view sound);
    /// Exactly that many moves of the finger that is down, to and fro on one spot.
    void wiggle(int x, int y, int moves);
    /// Whether the tapping hand in view points at the button from beside it, so that it shows: its
    /// fingertip, where its top corner on the right is once turned towards a button at the right edge,
    /// lies on the button, and little of the hand lies under it.
    static ::testing::AssertionResult pointsFromBeside(std::string_view hand, std::string_view button);
    /// Whether the tapping hand in view has its fingertip, its top-left corner, on the picture in view.
    static ::testing::AssertionResult pointsAt(std::string_view hand, std::string_view picture);

    template <class T>
    static T* findNode() {
        return playtest::findNode<T>();
    }

    playtest::RunOptions options;
    /// Its out folder is out/.
    playtest::PlayerOptions playerOptions;
    /// Holds the saved data in data/, and shots and dumps in out/.
    TempFolder folder;

private:
    /// Large enough for each screen shape. It is not shared, as other fixtures open windows of their own.
    engine::Window window_{headlessWindow({1600, 1600})};
    std::unique_ptr<playtest::GameRun> run_;
    std::unique_ptr<playtest::ScriptPlayer> player_;
};

}  // namespace wembleton
