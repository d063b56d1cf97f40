/*
 * Plays a script line by line. play() gives each line a place such as a.txt:3: followed by its
 * text, and playLine() splits the line, performs it and puts the place in front of any error. A
 * line that throws saves a picture and a dump of the scene and ends the play. A missing file or
 * translation saves them once and lets the play go on, so checkNothingIsMissing() has to be called
 * after the scripts to turn misses into an error.
 */
#include "playtest/script_player.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "playtest/json_output.h"

namespace wembleton::playtest {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDeepestInclude = 16;

/// Passes up through the lines that included the script without being given their places too.
struct PlacedError : PlayError {
    using PlayError::PlayError;
};

std::string readScript(const fs::path& file) {
    auto script = files().read(fs::absolute(file).string());
    if (!script) throw PlayError("cannot read " + file.string());
    return std::move(*script);
}

bool onlyLooksOn(const std::string& command) {
    return command == "shot" || command == "dump" || command == "census" || command.starts_with("expect");
}

}  // namespace

ScriptPlayer::ScriptPlayer(GameRun& run, PlayerOptions options)
    : run_(run), options_(std::move(options)), finger_(run), monkey_(run, ~run.seed()) {
    // Reads options_, since the parameter has been moved from by now.
    if (options_.hintPatience > 0) hintWatch_.emplace(run_, options_.hintVoices, options_.hintPatience);
}

std::vector<std::string> ScriptPlayer::hintGaps() const {
    return hintWatch_ ? hintWatch_->gaps() : std::vector<std::string>{};
}

void ScriptPlayer::play(std::string_view script, const fs::path& name) {
    // Sixteen scripts may be open at once; the seventeenth throws, which stops a script that
    // includes itself.
    if (openScripts_.size() >= kDeepestInclude) throw PlayError("scripts include each other without end");
    openScripts_.push_back(name);
    std::istringstream lines{std::string(script)};
    std::string line;
    try {
        for (int number = 1; std::getline(lines, line); ++number) {
            playLine(line, name.string() + ":" + std::to_string(number) + ": " + line);
        }
    } catch (...) {
        // Popped on failure too, or a player used again after an error would still count this
        // script as open.
        openScripts_.pop_back();
        throw;
    }
    openScripts_.pop_back();
}

void ScriptPlayer::playFile(const fs::path& file) {
    play(readScript(file), file);
}

// Reads and splits the lines without performing them. The depth is passed along by hand because
// openScripts_ only tracks scripts being played.
std::vector<Arguments> ScriptPlayer::movesOf(const fs::path& file, std::size_t depth) {
    if (depth >= kDeepestInclude) throw PlayError("scripts include each other without end");
    std::vector<Arguments> moves;
    std::istringstream lines(readScript(file));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<Word> words = splitWords(line);
        if (words.empty() || onlyLooksOn(words.front().text)) continue;
        if (words.front().text == "include") {
            // The path is taken from the folder of the including script, and the included moves
            // land where the include stood.
            const auto included = movesOf(file.parent_path() / words.back().text, depth + 1);
            moves.insert(moves.end(), included.begin(), included.end());
        } else {
            moves.emplace_back(words);
        }
    }
    return moves;
}

void ScriptPlayer::checkNothingIsMissing() const {
    if (options_.allowsMissing) return;
    std::string list;
    for (const std::string& name : missingFiles()) list += "\n  missing file \"" + name + "\"";
    for (const std::string& text : missingTexts()) list += "\n  no translation of \"" + text + "\"";
    // No place is known when, for example, the misses came up after the last line was played.
    if (!list.empty()) throw PlayError(placeOfFirstMiss_.value_or("outside any script") + list);
}

fs::path ScriptPlayer::save(const std::string& name, std::string_view bytes) const {
    fs::path file = fs::absolute(options_.outFolder / name);
    // A folder that cannot be made shows up as a failed write just below.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (!files().write(file.string(), bytes)) throw PlayError("cannot write " + file.string());
    return file;
}

void ScriptPlayer::playLine(std::string_view line, const std::string& place) {
    place_ = place;
    try {
        Arguments words(splitWords(line));
        if (words.remaining() > 0) perform(std::move(words));
    } catch (const PlacedError&) {
        // The inner line has already saved its failure and named itself. Handling it again would
        // overwrite the picture and add a second place.
        throw;
    } catch (const std::exception& error) {
        saveFailure();
        throw PlacedError(place + "\n  " + error.what());
    }
    noteFirstMiss(place);
}

// Runs after each line that did not throw. Once a place is set it returns at once, so later misses
// neither move the place nor save again.
void ScriptPlayer::noteFirstMiss(const std::string& place) {
    if (options_.allowsMissing || placeOfFirstMiss_) return;
    if (missingFiles().empty() && missingTexts().empty()) return;
    placeOfFirstMiss_ = place;
    saveFailure();
}

// The picture goes first, so if it cannot be written the dump is skipped as well. An exception
// leaving here would replace the error that playLine is about to report.
void ScriptPlayer::saveFailure() {
    try {
        save("failure.png", encodePng(run_.screenshot(), Channels::Rgb));
        save("failure.json", sceneJson());
    } catch (const PlayError& error) {
        // The failure itself matters more than its picture.
        logWarning("%s", error.what());
    }
}

}  // namespace wembleton::playtest
