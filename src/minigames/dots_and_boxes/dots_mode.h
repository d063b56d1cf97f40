#pragma once

#include "framework/prelude.h"
#include "minigames/dots_and_boxes/dots_rules.h"

namespace wembleton::dots {

enum class Mode { AgainstComputer, TwoPlayers };

/// The texts that tell of one side.
struct SideTexts {
    const char* name;
    const char* turn;
    /// As the last box falls, and on the result screen.
    const char* wins;
    const char* won;
};

inline constexpr SideTexts kTextsAgainstComputer[]{
    {"You", "Your Turn", "You Win", "You Won"},
    {"Computer", "Computer Turn", "Computer Win", "Computer Won"}};
inline constexpr SideTexts kTextsForTwoPlayers[]{
    {"Player 1", "Player 1 Turn", "Player 1 Win", "Player 1 Won"},
    {"Player 2", "Player 2 Turn", "Player 2 Win", "Player 2 Won"}};

constexpr const SideTexts& textsOf(Mode mode, Side side) {
    return (mode == Mode::AgainstComputer ? kTextsAgainstComputer : kTextsForTwoPlayers)[indexOf(side)];
}

// What the game's three screens have in common.
inline constexpr const char* kBackground = "CTD_Choose_player_Ipad.png";
inline constexpr const char* kPanel = "CTD_Pause_pop_up.png";
inline constexpr Color kInk{148, 66, 36};

}  // namespace wembleton::dots
