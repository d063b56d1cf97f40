/*
 * Plays the whole game with its own application and checks the two script commands for long runs:
 * way-back, which must reach the level list or name the screen where it is stuck, and census,
 * which compares later node counts with the first.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using namespace engine;
using ::testing::HasSubstr;

using Soaking = GameTest;

TEST_F(Soaking, TheWayBackIsFoundFromTheFirstLaunchAndFromBeneathPopups) {
    for (const char* start : {"wait 1", "follow tests/plays/balloon.play 100", "open SwipeSquiral_Play"}) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(play(start));
        EXPECT_TRUE(play("way-back \n until LevelScreen 0"));
    }
}

TEST_F(Soaking, AScreenThatHearsNothingIsADeadEndAndSoIsSuchAList) {
    for (const std::string screen : {"BurgerView1", "LevelScreen"}) {
        ASSERT_TRUE(play("open " + screen + "\n wait 10"));
        input().setEnabled(false);
        EXPECT_THAT(play("way-back").message(), HasSubstr("a dead end on " + screen));
    }
}

TEST_F(Soaking, ACensusNoticesOneNodeTooMany) {
    // The second census passes because nothing was added. The node below joins no scene, yet
    // counts for as long as the Ref keeps it.
    ASSERT_TRUE(play("open MiniGameLS \n wait 10 \n census \n census"));
    const Ref<Node> kept = make<Node>();
    EXPECT_THAT(play("census").message(), HasSubstr("but at first"));
}

}  // namespace
}  // namespace wembleton
