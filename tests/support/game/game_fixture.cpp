/*
 * Builds the game and its script player on first use and keeps both until quit(). Scripts, counts
 * and links go through run() or player(), so the first of them starts the game with the options of
 * that moment. The two pointing checks only look at the nodes in view and start nothing.
 */
#include "support/game/game_fixture.h"

#include <algorithm>

#include "engine/core/format.h"

namespace wembleton {

// The folder's path ends in a slash, so the names can be appended as they are.
GameTest::GameTest() {
    options.dataFolder = folder.path() + "data";
    playerOptions.outFolder = folder.path() + "out";
}

::testing::AssertionResult GameTest::play(std::string_view script) {
    try {
        player().play(script);
        return ::testing::AssertionSuccess();
    } catch (const playtest::PlayError& error) {
        // Only a script's own failure becomes a test failure with its message; other exceptions go
        // on to the test framework.
        return ::testing::AssertionFailure() << error.what();
    }
}

playtest::GameRun& GameTest::run() {
    if (!run_) run_ = std::make_unique<playtest::GameRun>(options);
    return *run_;
}

playtest::ScriptPlayer& GameTest::player() {
    if (!player_) {
        // The player is built on the current run, so asking for a player also starts the game.
        player_ = std::make_unique<playtest::ScriptPlayer>(run(), playerOptions);
    }
    return *player_;
}

std::vector<std::string> GameTest::openedLinks() {
    std::vector<std::string> links;
    for (const auto& call : run().record().hostCalls) {
        const bool opens = call.method == "openLink" || call.method == "openMoreAppUrl";
        // Both methods carry the link as their first argument; a missing one or one of another
        // type throws here.
        if (opens) links.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return links;
}

long GameTest::timesPlayed(std::string_view sound) {
    return std::ranges::count(run().record().sounds, sound, &playtest::RunRecord::PlayedSound::file);
}

void GameTest::wiggle(int x, int y, int moves) {
    // Three moves from x = 100 go to 100, 101 and 100, so each differs from the one before. A
    // failed assertion leaves this function, not the test that called it.
    for (int move = 0; move < moves; ++move) ASSERT_TRUE(play(engine::format("move %d,%d", x + move % 2, y)));
}

::testing::AssertionResult GameTest::pointsFromBeside(std::string_view hand, std::string_view button) {
    // A hand laid with its fingertip on the button's middle has a quarter of itself under the button.
    constexpr float kMostUnder = 0.15f;
    const engine::Node* handNode = playtest::findInView(hand);
    const engine::Node* buttonNode = playtest::findInView(button);
    if (!handNode || !buttonNode) return ::testing::AssertionFailure() << "no hand or no button in view";
    const engine::Rect handBox = playtest::boxOnCanvas(*handNode);
    const engine::Rect buttonBox = playtest::boxOnCanvas(*buttonNode);
    if (!buttonBox.contains({handBox.right(), handBox.top()})) {
        return ::testing::AssertionFailure() << "the fingertip is off the button";
    }
    const engine::Rect under = handBox.intersection(buttonBox);
    // The share is of the hand's area, not the button's: a 100 x 100 hand with 30 x 50 under the
    // button gives 0.15, which still passes, while 50 x 50 gives 0.25 and fails.
    const float share = under.width * under.height / (handBox.width * handBox.height);
    if (share > kMostUnder)
        return ::testing::AssertionFailure() << share << " of the hand is under the button";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameTest::pointsAt(std::string_view hand, std::string_view picture) {
    const engine::Node* handNode = playtest::findInView(hand);
    const engine::Node* pictureNode = playtest::findInView(picture);
    if (!handNode || !pictureNode)
        return ::testing::AssertionFailure() << "no hand or no " << picture << " in view";
    const engine::Rect handBox = playtest::boxOnCanvas(*handNode);
    if (!playtest::boxOnCanvas(*pictureNode).contains({handBox.left(), handBox.top()}))
        return ::testing::AssertionFailure() << "the hand is not on " << picture;
    return ::testing::AssertionSuccess();
}

void GameTest::quit() {
    // The player goes first, as it was built on the run.
    player_.reset();
    run_.reset();
}

}  // namespace wembleton
