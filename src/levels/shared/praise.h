#pragma once

#include <array>
#include <span>

#include "framework/prelude.h"

namespace wembleton {

/// The words of praise that one level's voice draws from.
struct PraiseLines {
    std::span<const char* const> lines;
    /// How many outcomes a draw has. Those past the end of `lines` are silent.
    int draws = static_cast<int>(lines.size());

    /// A line at random, or null for a silent draw. Each call takes one number from the game's dice.
    const char* draw() const {
        const int drawn = randomBelow(draws);
        return drawn < std::ssize(lines) ? lines[drawn] : nullptr;
    }
};

namespace praise_lines {

inline constexpr std::array kIceCandy{"amazing.mp3",  "awesome.mp3", "excellent.mp3", "febulous.mp3",
                                      "good job.mp3", "great.mp3",   "nice.mp3",      "very good.mp3"};
inline constexpr std::array kGuided{"nice.mp3",     "Good job.mp3",   "good.mp3",
                                    "great.mp3",    "Great work.mp3", "Fantastic job.mp3",
                                    "Welldone.mp3", "Wonderful.mp3",  "wow.mp3"};
inline constexpr std::array kBeachBar{"awesome.mp3", "good.mp3", "great.mp3", "nice.mp3"};
inline constexpr std::array kCupcake{"thats perfect.mp3",    "thats splended.mp3", "great.mp3",
                                     "great job.mp3",        "excellent.mp3",      "thats beautiful.mp3",
                                     "thats suprer nice.mp3"};

}  // namespace praise_lines

/// The ice candy's voice is silent in two draws of ten.
inline constexpr PraiseLines kIceCandyPraise{praise_lines::kIceCandy, 10};
/// The snow cone and the cotton candy.
inline constexpr PraiseLines kGuidedPraise{praise_lines::kGuided};
inline constexpr PraiseLines kBeachBarPraise{praise_lines::kBeachBar};
inline constexpr PraiseLines kCupcakePraise{praise_lines::kCupcake};

}  // namespace wembleton
