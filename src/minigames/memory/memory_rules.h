#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace wembleton {

/// The rules of the memory game. Cards are known by their index; cards 2k and 2k + 1 are a pair.
class MemoryRules {
public:
    static constexpr int kLastLevel = 5;
    static constexpr int kCardTypes = 10;

    struct Grid {
        int columns = 0;
        int rows = 0;
    };

    struct Card {
        /// Its picture, from 1.
        int type = 0;
        /// Its place in the grid, row by row from the bottom left.
        int slot = 0;
        bool isFaceUp = false;
        /// It has been turned up and down again.
        bool wasSeen = false;
    };

    /// Two cards that were turned one after the other.
    struct Attempt {
        int first = 0;
        int second = 0;
        bool isPair = false;
        /// A pair of which neither card had been seen before.
        bool isLucky = false;
    };

    /// Deals the level. `randomBelow(n)` answers a number from 0 to n - 1.
    MemoryRules(int level, const std::function<int(int)>& randomBelow);

    Grid grid() const { return grid_; }
    const std::vector<Card>& cards() const { return cards_; }
    bool isCleared() const;

    /// A good card to turn next, for the hand to show a child who has stopped: the partner of the card
    /// that lies face up, or of a seen card, once the child has seen it; otherwise a card not seen yet,
    /// the first by its place, so that the hand gives no pair away. Nothing once all lie face up.
    std::optional<int> goodTurn() const;

    /// Turns up a card that lies face down. Every second one ends an attempt, and both cards lie face
    /// down again unless they are a pair.
    std::optional<Attempt> turn(int index);

private:
    /// Gives each pair a type of its own, and each card a slot of its own.
    void RandomNumberGenerator(const std::function<int(int)>& randomBelow);

    Grid grid_;
    std::vector<Card> cards_;
    std::optional<int> firstTurned_;
};

}  // namespace wembleton
