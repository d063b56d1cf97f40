/*
 * Holds the puzzle layouts as a fixed table, and a second table that maps a level to its layout,
 * so that several levels can share one.
 */
#include "minigames/arrow_box/arrow_rules.h"

namespace wembleton::arrow {

// `index` counts from 0 and must be below `TOTAL_LEVEL`. The result refers to static data, so it
// stays valid. In the fifth layout the box goes up from 23 to the portal's entrance at 3, comes
// out at 21 and climbs to its star at 1. In the eighth it goes up from 18, is turned left at 8 and
// down at 6, and reaches 16.
const Level& levelAt(int index) {
    using enum Direction;
    // Boxes, stars, portal, signs.
    static const Level layouts[] = {
        {{{1, Down}, {3, Down}}, {21, 23}, {}, {}},
        {{{16, Right}, {8, Left}}, {18, 6}, {}, {}},
        {{{10, Right}, {11, Right}}, {13, 14}, {}, {}},
        {{{17, Up}, {12, Right}}, {2, 8}, {}, {}},
        {{{23, Up}}, {1}, Portal{3, 21}, {}},
        {{{23, Up}, {12, Right}}, {11, 14}, Portal{9, 21}, {}},
        {{{19, Left}, {3, Down}}, {5, 12}, Portal{22, 2}, {}},
        {{{18, Up}}, {16}, {}, {{8, Left}, {6, Down}}},
        {{{12, Right}, {8, Down}}, {10, 11}, {}, {{14, Left}}},
        {{{12, Right}, {18, Up}}, {11, 10}, {}, {{14, Left}}},
        {{{16, Up}, {12, Left}}, {13, 17}, {}, {{2, Down}, {6, Right}}},
        {{{6, Down}}, {5}, Portal{16, 8}, {{18, Left}}},
        {{{5, Right}, {1, Down}}, {6, 9}, Portal{16, 8}, {{18, Up}}},
        {{{5, Right}, {1, Down}}, {3, 7}, Portal{8, 16}, {{18, Left}, {22, Up}}},
        {{{17, Left}, {6, Down}}, {14, 13}, {}, {{18, Up}, {16, Right}}},
        {{{9, Left}, {3, Down}}, {18, 17}, {}, {{6, Down}, {10, Right}, {12, Down}}},
        {{{21, Up}, {19, Left}}, {2, 3}, {}, {{1, Down}, {4, Left}, {14, Up}, {11, Right}}},
        {{{3, Down}}, {20}, Portal{6, 18}, {{16, Right}, {9, Down}, {24, Left}}},
        {{{2, Down}, {16, Right}}, {15, 23}, Portal{6, 18}, {{8, Down}, {14, Left}, {21, Right}}},
        {{{10, Down}, {5, Right}}, {14, 2}, Portal{20, 8}, {{0, Down}, {18, Left}, {22, Up}, {11, Right}}},
    };
    // The layout of each level, counted from 1. The later levels repeat the harder layouts.
    static constexpr int kLayoutOfLevel[TOTAL_LEVEL] = {
        1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
        10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    };
    // Index 20 finds layout number 10, which is `layouts[9]`.
    return layouts[kLayoutOfLevel[index] - 1];
}

}  // namespace wembleton::arrow
