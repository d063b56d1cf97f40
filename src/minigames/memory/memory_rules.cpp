/*
 * Deals pairs into random slots and keeps track of which cards are up, which have been seen, and
 * which one waits for a partner. `turn` is the only way the state changes after the deal. Partners
 * sit next to each other in `cards_`, so an index reveals a pair while a slot does not.
 */
#include "minigames/memory/memory_rules.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace wembleton {
namespace {

// Each grid has an even number of cards. The largest, 5 by 4, makes 10 pairs and uses up all
// `kCardTypes`, so a larger grid would need more types.
MemoryRules::Grid gridOf(int level) {
    switch (level) {
        case 1: return {2, 2};
        case 2: return {3, 2};
        case 3: return {4, 3};
        case 4: return {4, 4};
        default: return {5, 4};
    }
}

std::vector<int> numbersFrom(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

MemoryRules::MemoryRules(int level, const std::function<int(int)>& randomBelow) : grid_(gridOf(level)) {
    RandomNumberGenerator(randomBelow);
}

void MemoryRules::RandomNumberGenerator(const std::function<int(int)>& randomBelow) {
    // Taking a number out of its pool is what keeps types and slots from repeating.
    const auto takeOneOf = [&](std::vector<int>& pool) {
        const auto place = pool.begin() + randomBelow(static_cast<int>(pool.size()));
        const int taken = *place;
        pool.erase(place);
        return taken;
    };
    std::vector<int> types = numbersFrom(1, kCardTypes);
    std::vector<int> slots = numbersFrom(0, grid_.columns * grid_.rows);
    while (!slots.empty()) {
        const int type = takeOneOf(types);
        cards_.push_back({.type = type, .slot = takeOneOf(slots)});
        cards_.push_back({.type = type, .slot = takeOneOf(slots)});
    }
}

bool MemoryRules::isCleared() const {
    return std::ranges::all_of(cards_, &Card::isFaceUp);
}

std::optional<int> MemoryRules::goodTurn() const {
    // `index ^ 1` is the other card of the pair: 6 gives 7, and 7 gives 6. While a first card is
    // up, only its partner counts; otherwise both cards must have been seen and lie face down.
    const auto isKnownPartner = [this](int index) {
        const Card& card = cards_[index];
        const Card& partner = cards_[index ^ 1];
        if (card.isFaceUp || !card.wasSeen) return false;
        return firstTurned_ ? *firstTurned_ == (index ^ 1) : partner.wasSeen && !partner.isFaceUp;
    };
    std::optional<int> unseen;
    std::optional<int> faceDown;
    for (int index = 0; index < std::ssize(cards_); ++index) {
        if (isKnownPartner(index)) return index;
        const Card& card = cards_[index];
        if (card.isFaceUp) continue;
        // Compares slots, because going by index would offer the two cards of a pair one after the
        // other.
        const auto isEarlier = [&](const std::optional<int>& other) {
            return !other || card.slot < cards_[*other].slot;
        };
        if (!card.wasSeen && isEarlier(unseen)) unseen = index;
        if (isEarlier(faceDown)) faceDown = index;
    }
    return unseen ? unseen : faceDown;
}

std::optional<MemoryRules::Attempt> MemoryRules::turn(int index) {
    Card& second = cards_[index];
    // A card that is already up changes nothing, and gives the same empty answer as the first card
    // of an attempt.
    if (second.isFaceUp) return std::nullopt;
    second.isFaceUp = true;
    if (!firstTurned_) {
        firstTurned_ = index;
        return std::nullopt;
    }

    // Emptying `firstTurned_` here lets the next turn start a new attempt.
    const int firstIndex = *std::exchange(firstTurned_, std::nullopt);
    Card& first = cards_[firstIndex];
    const bool isPair = first.type == second.type;
    if (!isPair) {
        first.isFaceUp = second.isFaceUp = false;
        first.wasSeen = second.wasSeen = true;
    }
    // `wasSeen` is set only by a miss, so a pair is lucky when neither card was part of an earlier
    // one.
    return Attempt{firstIndex, index, isPair, isPair && !first.wasSeen && !second.wasSeen};
}

}  // namespace wembleton
