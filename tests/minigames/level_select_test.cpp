/*
 * Opens two level lists with a finished game's record on three screen heights, and checks that the
 * last level is in view and the title is neither cut off nor covered by the list.
 */
#include "minigames/shared/level_select.h"

#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

class LevelSelectTest : public GameTest {
protected:
    // Two opposite corners are enough for an upright node, since the rest of its box lies between
    // them.
    static bool isWhollyOnScreen(const Node* node) {
        return playtest::isOnScreen(node->toWorld({0, 0})) &&
               playtest::isOnScreen(node->toWorld({node->width(), node->height()}));
    }
};

TEST_F(LevelSelectTest, AFinishedGameShowsItsLastLevelUnderTheTitleOnEveryScreenShape) {
    struct List {
        const char* screen;
        const char* record;
        const char* lastLevel;
    };
    const List lists[] = {
        {"FTS_LS", "FTS_currentSelectedLevel 500", "500"},
        {"SwipeSquiral_LS", "Level_Store 39", "40"},
    };
    for (const int height : {1024, 1366, 1706}) {
        // Ends the previous run so that the next script starts the game at the new size.
        quit();
        options.size = {768, height};
        for (const auto& [screen, record, lastLevel] : lists) {
            SCOPED_TRACE(format("%s at %d", screen, height));
            ASSERT_TRUE(play(format("set OneTimeLoad true \n set %s \n open %s \n wait 1", record, screen)));
            EXPECT_NE(playtest::findInView(lastLevel), nullptr);

            const Node* title = playtest::findInView("LEVELS");
            ASSERT_NE(title, nullptr);
            EXPECT_TRUE(isWhollyOnScreen(title));
            // With y growing upwards, this places the whole title above the list.
            EXPECT_GT(title->box().bottom(), findNode<ScrollView>()->box().top());
        }
    }
}

}  // namespace
}  // namespace wembleton
