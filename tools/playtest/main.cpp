// Plays the game from a script; see docs/playtest.md.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "desktop/command_line.h"
#include "playtest/contact_sheet.h"
#include "playtest/json_output.h"
#include "playtest/screen_table.h"
#include "playtest/script_player.h"

namespace wembleton::playtest {
namespace {

/// How long a child who stops may wait for a hint.
constexpr float kHintPatienceSeconds = 8;

struct Options {
    RunOptions run;
    PlayerOptions player;
    std::string script;
    bool makesSheet = false;
};

/// Answers whether `work` went well, and says why if not.
bool attempt(const std::function<void()>& work) {
    // Turns an exception into a false answer, so that `play` can go on to its later checks and
    // still write the report after a script has failed.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return false;
    }
}

// The window comes first because the run draws with the current GL context. Locals are destroyed
// in reverse, so the player goes before the run it refers to, and the run before the window.
bool play(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const engine::Window window({.size = options.run.size, .headless = true});
    GameRun run(options.run);
    ScriptPlayer player(run, options.player);

    const bool ranThrough = attempt([&] {
        if (options.script == "-") {
            player.play(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
        } else {
            player.playFile(options.script);
        }
        // A script may end without having needed a running game. Launching here makes such a run
        // start the game too; after a script that did launch it, this does nothing. A script that
        // throws skips it.
        run.launch();
    });
    // An attempt of its own, so missing files and texts are looked for even when the script
    // failed.
    const bool lacksNothing = attempt([&] { player.checkNothingIsMissing(); });
    const std::vector<std::string> gaps = player.hintGaps();
    for (const std::string& gap : gaps) std::fprintf(stderr, "playtest: %s\n", gap.c_str());

    // Taken before the report is built, so writing files and encoding the sheet do not count,
    // though opening the window does.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    player.save("report.json", reportJson(run, spent.count()));
    if (options.makesSheet && !player.shots().empty()) {
        player.save("sheet.png",
                    encodePng(contactSheet(player.shots(), options.run.size), engine::Channels::Rgb));
    }
    // All three must hold: one hint gap is enough to fail a run whose script went through.
    return ranThrough && lacksNothing && gaps.empty();
}

/// One file name to a line.
std::set<std::string> readVoiceLines(const std::string& file) {
    std::ifstream lines(file);
    if (!lines) throw PlayError("cannot read " + file);
    // Blank lines are dropped and repeated names fall together. Nothing is trimmed, so a stray
    // space becomes part of the name.
    std::set<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) names.insert(line);
    }
    return names;
}

void listScreens() {
    for (const std::string& name : screenNames()) std::puts(name.c_str());
    // Ends the parsing as a success, the way CLI11 treats a request for help, so the list can be
    // had without naming a SCRIPT.
    throw CLI::Success();
}

}  // namespace
}  // namespace wembleton::playtest

int main(int argc, char** argv) try {
    using namespace wembleton;
    using namespace wembleton::playtest;

    Options options;
    // Stays empty unless the option is given, and then the default in `RunOptions` stands.
    std::optional<engine::Size> size;
    std::string outFolder = "playtest-out";
    CLI::App command("Plays Wembleton from a script, with no window, on a simulated clock.", "playtest");
    addSizeOption(command, size, "Size of the screen (default: 720x1280)");
    command.add_option("--seed", options.run.seed, "Seeds the game and the monkey")->capture_default_str();
    command.add_option("--data-dir", options.run.dataFolder,
                       "Saved data (default: an empty temporary folder)");
    addSetOption(command, options.run.overrides);
    command.add_flag("--draw", options.run.drawsEveryFrame, "Draw every frame");
    command.add_flag("--full-redraw", options.run.drawsWhole, "Draw each frame whole, not only what changed");
    command
        .add_option("--check-redraw", options.run.redrawCheckEvery,
                    "At about one frame in N, picked by the seed, compare what changed with a whole redraw")
        ->check(CLI::PositiveNumber);
    command.add_option("--out", outFolder, "Where shots, dumps and report.json go")->capture_default_str();
    command.add_flag("--sheet", options.makesSheet, "Also put all shots on sheet.png");
    command.add_flag("--allow-missing", options.player.allowsMissing, "Pass despite missing files and texts");
    std::string voiceLines;
    command.add_option("--hints", voiceLines,
                       "Before each gesture, require a hint hand or one of these voice lines within 8 s");
    command.add_flag("--verbose", options.run.verbose, "Print the game's diagnostics");
    command.add_flag_callback("--screens", listScreens, "List what `open` can open");
    command.add_option("SCRIPT", options.script, "A file, or - for the standard input")->required();
    // A status means that the program is to end here with that exit code; without one the game is
    // played.
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;
    options.run.size = size.value_or(options.run.size);
    options.player.outFolder = outFolder;
    // Hints are required only when a file is named. An empty file still turns the check on, with
    // no voice line to satisfy it.
    if (!voiceLines.empty()) {
        options.player.hintPatience = kHintPatienceSeconds;
        options.player.hintVoices = readVoiceLines(voiceLines);
    }

    return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Catches what `attempt` does not cover, such as an unreadable voice list or an error while
    // the window opens.
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return EXIT_FAILURE;
}
