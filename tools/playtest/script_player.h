#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/census.h"
#include "playtest/finger.h"
#include "playtest/game_run.h"
#include "playtest/hint_watch.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace wembleton::playtest {

struct PlayerOptions {
    /// Where shots and dumps go; it is made when first needed.
    std::filesystem::path outFolder = ".";
    /// Lets a run pass although files or translations are missing.
    bool allowsMissing = false;
    /// Before each gesture, waits that long for a hint hand or one of `hintVoices`; 0 does not wait.
    float hintPatience = 0;
    std::set<std::string> hintVoices;
};

/// Carries out play scripts; docs/playtest.md describes the commands. A line that fails leaves the shot
/// `failure.png` and throws a `PlayError` that names it.
class ScriptPlayer {
public:
    ScriptPlayer(GameRun& run, PlayerOptions options);

    /// `name` is for messages, and its folder is where includes are looked for.
    void play(std::string_view script, const std::filesystem::path& name = "script");
    void playFile(const std::filesystem::path& file);
    /// Fails for all that the game has missed. A script plays on past a miss, so that one run names all.
    void checkNothingIsMissing() const;

    const std::vector<std::filesystem::path>& shots() const { return shots_; }
    /// The gestures that no hint came before, each with its place; empty unless hints are awaited.
    std::vector<std::string> hintGaps() const;
    /// Writes a file into the out folder and answers its path.
    std::filesystem::path save(const std::string& name, std::string_view bytes) const;

private:
    struct Command;

    static const Command& commandNamed(const std::string& name);
    void playLine(std::string_view line, const std::string& place);
    void perform(Arguments words);
    void noteFirstMiss(const std::string& place);
    void saveFailure();
    /// The commands of a script and of all that it includes, less those that only look on.
    static std::vector<Arguments> movesOf(const std::filesystem::path& file, std::size_t depth = 0);

    // The commands and their helpers, in commands.cpp
    void open(Arguments& words);
    void level(Arguments& words);
    void wait(Arguments& words);
    void until(Arguments& words);
    void absent(Arguments& words);
    void tap(Arguments& words);
    void hold(Arguments& words);
    void path(Arguments& words);
    void rub(Arguments& words);
    void down(Arguments& words);
    void move(Arguments& words);
    void up(Arguments& words);
    void back(Arguments& words);
    void background(Arguments& words);
    void foreground(Arguments& words);
    void tilt(Arguments& words);
    void set(Arguments& words);
    void configure(Arguments& words);
    void expect(Arguments& words);
    void expectSound(Arguments& words);
    void expectNoLoops(Arguments& words);
    void expectCall(Arguments& words);
    void shot(Arguments& words);
    void dump(Arguments& words);
    void monkey(Arguments& words);
    void burst(Arguments& words);
    void wayBack(Arguments& words);
    void follow(Arguments& words);
    void census(Arguments& words);
    void repeat(Arguments& words);
    void include(Arguments& words);
    void await(Arguments& words, bool present);
    /// Ends a touch or a trip to the background that a script has left unfinished.
    void letGo();
    void requireRunningGame();
    void beforeGesture();
    void afterGesture();
    engine::Vec2 point(Arguments& words);

    GameRun& run_;
    PlayerOptions options_;
    Finger finger_;
    Monkey monkey_;
    std::vector<std::filesystem::path> openScripts_;
    std::vector<std::filesystem::path> shots_;
    std::optional<std::string> placeOfFirstMiss_;
    std::optional<HintWatch> hintWatch_;
    std::string place_;  ///< Of the line being played.
    std::optional<Census> firstCensus_;
    /// How many sounds and host calls earlier expectations have used up.
    std::size_t soundsSeen_ = 0;
    std::size_t callsSeen_ = 0;
    bool ignoresExit_ = false;
};

}  // namespace wembleton::playtest
