/*
 * Translates between running level numbers and the pack and place that name a level's file, and
 * stores progress. The selection lives in globals, so a level has to be selected before its board
 * is loaded.
 */
#include "minigames/fill_the_square/fill_levels.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "framework/toolkit.h"
#include "minigames/minigame_globals.h"

namespace wembleton::fill {

void selectLevel(int number) {
    FTSWhichLevelSeq = number;
    // Level 100 becomes pack 1, place 100, and level 101 becomes pack 2, place 1.
    FTSWhichLavel = (number - 1) / kLevelsPerPack + 1;
    FTSWhichSubLavel = (number - 1) % kLevelsPerPack + 1;
}

void reachNextLevel() {
    // FTSWhichLevelSeq is not touched here, so callers have to move it themselves.
    if (FTSWhichSubLavel < kLevelsPerPack) {
        ++FTSWhichSubLavel;
    } else if (FTSWhichLavel < kPackCount) {
        ++FTSWhichLavel;
        FTSWhichSubLavel = 1;
        keys::WhichLavel(FTSWhichLavel).set(true);
    }
    keys::WhichSubLavel(FTSWhichLavel, FTSWhichSubLavel).set(true);
}

std::optional<Board> loadBoard() {
    const std::string file = numbered("level%d_%d.json", FTSWhichLavel, FTSWhichSubLavel);
    const std::optional<Board> board = parseBoard(files().read(file).value_or(""));
    if (!board) logWarning("Missing or damaged level: %s", file.c_str());
    return board;
}

int highestCompletedLevel() {
    return std::clamp(keys::FTS_currentSelectedLevel.get(), 0, kLevelCount);
}

void recordCompleted(int number) {
    // Replaying an earlier level must not lower the record.
    if (number > highestCompletedLevel()) keys::FTS_currentSelectedLevel.set(number);
}

std::string levelCaption(int number) {
    return format("%s - %d", MultiLanguage("LEVEL").c_str(), number);
}

}  // namespace wembleton::fill
