#include "support/game/game_fixture.h"

#include <algorithm>

namespace wembleton {

GameTest::GameTest() {
    options.dataFolder = folder.path() + "data";
    playerOptions.outFolder = folder.path() + "out";
}

::testing::AssertionResult GameTest::play(std::string_view script) {
    try {
        player().play(script);
        return ::testing::AssertionSuccess();
    } catch (const playtest::PlayError& error) {
        return ::testing::AssertionFailure() << error.what();
    }
}

playtest::GameRun& GameTest::run() {
    if (!run_) run_ = std::make_unique<playtest::GameRun>(options);
    return *run_;
}

playtest::ScriptPlayer& GameTest::player() {
    if (!player_) {
        player_ = std::make_unique<playtest::ScriptPlayer>(run(), playerOptions);
    }
    return *player_;
}

std::vector<std::string> GameTest::openedLinks() {
    std::vector<std::string> links;
    for (const auto& call : run().record().hostCalls) {
        const bool opens = call.method == "openLink" || call.method == "openMoreAppUrl";
        if (opens) links.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return links;
}

long GameTest::timesPlayed(const std::string& sound) {
    return std::ranges::count(run().record().sounds, sound, &playtest::RunRecord::PlayedSound::file);
}

void GameTest::quit() {
    player_.reset();
    run_.reset();
}

}  // namespace wembleton
