/*
 * Checks the rules and screens of a puzzle in which one path must run through every open cell of a
 * board. The plain tests build boards or level texts by hand and drive parseBoard, Path and
 * nextStepToCover directly, while the fixture tests play scripts in the running game. Solver is
 * the independent judge: it holds a board as bits, finds a covering route by backtracking and
 * tells whether a half-drawn path can still be finished. Its routes are replayed on a Path or
 * turned into a drag across the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <set>

#include "engine/storage/files.h"
#include "minigames/fill_the_square/fill_levels.h"
#include "minigames/fill_the_square/fill_play.h"
#include "support/game/game_fixture.h"

namespace wembleton::fill {
namespace {

using ::testing::ElementsAre;

/// A level file whose first row is `topRow`, with six blocked rows under it.
std::string levelText(const std::string& topRow, const std::string& start) {
    std::string rows = topRow;
    for (int row = 1; row < kRows; ++row) rows += ", [1,1,1,1,1,1,1,1]";
    return R"({"rows": [)" + rows + R"(], "s": )" + start + "}";
}

/// Cells as the bits of a number, row by row. It shares no code with the game's path.
class Solver {
public:
    explicit Solver(const Board& board) : start_(indexOf(board.start)) {
        for (const Cell cell : board.openCells()) open_ |= bit(indexOf(cell));
    }

    /// The cells after the start; empty if there is no way to cover the board.
    std::vector<Cell> solve() const {
        std::vector<Cell> route;
        // The search takes back each step that fails, so an unsolvable board leaves the route
        // empty.
        search(start_, open_ & ~bit(start_), route);
        return route;
    }
    std::pair<std::uint64_t, int> identity() const { return {open_, start_}; }
    /// Whether the rest of the board can be covered from the path's end.
    bool canFinish(const Path& path) const {
        // The path's own cells, its end included, are taken out first, so the search starts from
        // the end with only the uncovered cells. The route found is thrown away; only the answer
        // counts.
        std::uint64_t free = open_;
        for (const Cell cell : path.cells()) free &= ~bit(indexOf(cell));
        std::vector<Cell> route;
        return search(indexOf(path.cells().back()), free, route);
    }

    /// Whether a path that takes every step at random covers the board.
    bool wander(Random& dice) const {
        std::uint64_t free = open_ & ~bit(start_);
        // The step clears the cell just entered before the neighbours are looked up again, so the
        // walk never returns to it. It stops when no free neighbour is left, whether the board is
        // covered or not.
        for (std::uint64_t at = bit(start_); std::uint64_t ways = around(at) & free; free &= ~at) {
            // Each pass drops the lowest set bit, so a roll of k picks the k-th way. With ways
            // 1010 in binary and a roll of 2, one pass leaves 1000, and the next line isolates
            // that bit.
            for (int skip = dice.nextInt(1, std::popcount(ways)); skip > 1; --skip) ways &= ways - 1;
            at = ways & -ways;
        }
        return free == 0;
    }

private:
    static int indexOf(Cell cell) { return cell.row * kColumns + cell.column; }
    static std::uint64_t bit(int index) { return std::uint64_t{1} << index; }
    /// The outer columns are blocked, so no step wraps round into another row.
    static std::uint64_t around(std::uint64_t cells) {
        // Takes a whole set of cells at once and returns their neighbours in all four directions.
        // The result can hold blocked or used cells, so callers must mask it with the free ones.
        return cells << 1 | cells >> 1 | cells << kColumns | cells >> kColumns;
    }

    // Floods outwards from one cell, a ring of free neighbours at a time, removing each ring from
    // the free cells. Whatever remains is cut off. Passing is necessary for a covering path but
    // not enough: a T-shaped board passes and still has none.
    static bool canReachAll(int from, std::uint64_t free) {
        for (std::uint64_t front = bit(from); front; free &= ~front) front = around(front) & free;
        return free == 0;
    }

    // Depth first: enters each free neighbour in turn and recurses with that cell removed, popping
    // it again if the rest cannot be covered. On success the route holds the steps after `from`,
    // in order. The reachability check abandons a branch as soon as a cell is stranded, which
    // keeps the search short.
    static bool search(int from, std::uint64_t free, std::vector<Cell>& route) {
        if (free == 0) return true;
        if (!canReachAll(from, free)) return false;
        for (std::uint64_t ways = around(bit(from)) & free; ways; ways &= ways - 1) {
            // The lowest set bit is the neighbour's index. With eight columns, index 10 becomes
            // row 1, column 2.
            const int next = std::countr_zero(ways);
            route.push_back({next / kColumns, next % kColumns});
            if (search(next, free & ~bit(next), route)) return true;
            route.pop_back();
        }
        return false;
    }

    std::uint64_t open_ = 0;
    int start_;
};

TEST(FillRules, DamagedOrEmptyLevelsAreRefused) {
    const std::string row = "[1,0,0,1,1,1,1,1]";
    // Surplus entries in a row or in the start are accepted. This also shows that levelText builds
    // a valid file, so the refusals below come from the one thing each text has wrong.
    ASSERT_TRUE(parseBoard(levelText("[1,0,0,1,1,1,1,1,\"spare\"]", "[0,1,9]")));
    // The cases run from broken JSON through short rows and starts off the board to a board whose
    // only open cell is the start, which leaves nothing to cover.
    for (const std::string& text : {
             std::string(),
             std::string("[1]"),
             std::string(100000, '['),
             std::string(R"({"s": [0,1]})"),
             R"({"rows": [)" + row + R"(], "s": [0,1]})",
             levelText("[1,0,0]", "[0,1]"),
             levelText("[1,0,0,1,1,1,1,null]", "[0,1]"),
             levelText(row, "[0]"),
             levelText(row, "[7,1]"),
             levelText(row, "[0,-1]"),
             levelText("[1,0,1,1,1,1,1,1]", "[0,1]"),
         }) {
        // The text is shortened because one case is 100000 characters long.
        EXPECT_FALSE(parseBoard(text)) << text.substr(0, 60);
    }
}

TEST(FillRules, ThePathGrowsAndShrinksOneNeighbourAtATime) {
    Board board;
    board.start = {1, 1};
    // A value other than 1 must block as well, as the first drag below shows.
    board.values[0][1] = 2;
    Path path(board);

    using enum Path::Step;
    // The order matters, since each drag acts on the path left by those before it. Only the cell
    // just before the end shortens the path; the start also touches the end at that point, but
    // lies further back and is ignored.
    const std::pair<Cell, Path::Step> drags[] = {
        {{0, 1}, None},       // blocked
        {{2, 2}, None},       // diagonal
        {{1, 3}, None},       // a jump
        {{1, 2}, Extended},   //
        {{2, 2}, Extended},   //
        {{2, 1}, Extended},   //
        {{1, 1}, None},       // earlier on the path
        {{2, 2}, Shortened},  //
    };
    for (const auto& [cell, step] : drags) EXPECT_EQ(path.dragOnto(cell), step) << cell.row << cell.column;

    // The last drag took this cell off the path, so there is nothing to cut back to and the path
    // must stay as it is.
    EXPECT_FALSE(path.cutBackTo({2, 1}));
    EXPECT_THAT(path.cells(), ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{2, 2}));
    EXPECT_TRUE(path.cutBackTo(board.start));
    EXPECT_THAT(path.cells(), ElementsAre(board.start));
}

class FillTheSquare : public GameTest {
protected:
    // loadBoard takes no level and reads the one selected, so the selection comes first and
    // remains in force afterwards.
    static Board boardOf(int level) {
        selectLevel(level);
        return loadBoard().value();
    }

    /// From the level select to the result screen.
    void win(int level) {
        // The level select must already be showing. The solution is worked out beforehand, and the
        // drag then visits every cell in one stroke.
        const Board board = boardOf(level);
        std::vector<Cell> route = Solver(board).solve();
        // The solver leaves out the start, but the drag has to begin there.
        route.insert(route.begin(), board.start);
        // Near enough to a cell's centre, whether the board is shifted or not.
        std::string drag = "path";
        // Rows count downwards while the screen's y grows upwards: row 1, column 2 gives 232,654.
        for (const Cell cell : route) drag += format(" %d,%d", 12 + 110 * cell.column, 764 - 110 * cell.row);

        ASSERT_TRUE(play(format("wait 1.2 \n tap \"%d\" \n until FTSPlayarea \n wait 1.2", level)));
        ASSERT_TRUE(play(drag + " 5 \n until FTSGameOverScreen 2 \n wait 1.2"));
    }
};

TEST_F(FillTheSquare, EveryLevelIsOnTheScreenAndDistinctAndCanBeSolved) {
    ASSERT_TRUE(play("open FTS_LS"));
    std::set<std::pair<std::uint64_t, int>> seen;
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const Board board = boardOf(level);
        ASSERT_TRUE(board.isOpen(board.start));
        std::set<int> columns;
        for (const Cell cell : board.openCells()) columns.insert(cell.column);
        // The open columns must be centred to within half a cell and leave both outer columns
        // blocked: 1 to 6 sum to 7, and 2 to 4 sum to 6. Solver's shifts depend on those blocked
        // columns.
        ASSERT_GE(*columns.begin(), 1);
        ASSERT_THAT(*columns.begin() + *columns.rbegin(), ::testing::AnyOf(6, 7));
        ASSERT_LE(*columns.rbegin(), 6);

        const Solver solver(board);
        // Boards with the same open cells still count as distinct if their starts differ.
        EXPECT_TRUE(seen.insert(solver.identity()).second);
        Path path(board);
        // If the solver found no route, the path stays at the start and the completeness check
        // below fails.
        for (const Cell cell : solver.solve()) path.dragOnto(cell);
        EXPECT_TRUE(path.isComplete());
    }
}

TEST_F(FillTheSquare, FollowingTheNextStepCoversEveryLevel) {
    ASSERT_TRUE(play("open FTS_LS"));
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Path path(boardOf(level));
        while (const std::optional<Cell> step = nextStepToCover(path)) {
            // Besides checking the hint, this ends the loop if the path refuses a step, which
            // could otherwise be offered again for ever.
            ASSERT_EQ(path.dragOnto(*step), Path::Step::Extended);
        }
        EXPECT_TRUE(path.isComplete());
    }
}

// The hint the board shows for a path that went astray on the largest boards: taken back cell by cell,
// the path has no next step until it can be finished, and then one that finishes it.
TEST_F(FillTheSquare, APathThatWentAstrayHasANextStepOnlyOnceItCanBeFinished) {
    ASSERT_TRUE(play("open FTS_LS"));
    Random dice(3);
    // Only the last pack is tried.
    for (int level = kLevelCount - kLevelsPerPack + 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const Board board = boardOf(level);
        const Solver solver(board);
        Path path(board);
        // Walks at random, with a fixed seed, until the path's end has no free neighbour.
        for (;;) {
            const Cell end = path.cells().back();
            std::vector<Cell> ways;
            for (const Cell next : {Cell{end.row - 1, end.column}, Cell{end.row + 1, end.column},
                                    Cell{end.row, end.column - 1}, Cell{end.row, end.column + 1}}) {
                // The range check must come before isOpen, which is asked only about cells on the
                // board.
                const bool isOnBoard =
                    next.row >= 0 && next.row < kRows && next.column >= 0 && next.column < kColumns;
                if (isOnBoard && board.isOpen(next) && !path.covers(next)) ways.push_back(next);
            }
            if (ways.empty()) break;
            path.dragOnto(ways[dice.nextInt(0, static_cast<int>(ways.size()) - 1)]);
        }
        // A copy, because the path shrinks while the loop below goes through these cells.
        const std::vector<Cell> wandered = path.cells();
        // Goes from the end back towards the start, so the first cut changes nothing. The loop
        // stops at the start at the latest if the level can be solved, and does not run at all if
        // the random walk happened to cover the board.
        for (auto cell = wandered.rbegin(); !solver.canFinish(path); ++cell) {
            path.cutBackTo(*cell);
            if (!solver.canFinish(path)) {
                ASSERT_EQ(nextStepToCover(path), std::nullopt);
            }
        }
        while (const std::optional<Cell> step = nextStepToCover(path)) {
            ASSERT_EQ(path.dragOnto(*step), Path::Step::Extended);
        }
        EXPECT_TRUE(path.isComplete());
    }
}

TEST(FillRules, ThereIsNoNextStepFromAPathThatCannotBeFinished) {
    const auto boardOf = [](std::initializer_list<Cell> open) {
        Board board;
        // Everything is blocked first, so that only the listed cells are open.
        for (auto& row : board.values) row.fill(1);
        for (const Cell cell : open) board.values[cell.row][cell.column] = 0;
        board.start = {1, 1};
        return board;
    };
    // From the middle of the bar the path can enter either remaining arm, but not both. Every cell
    // is reachable, so a check of reachability alone would not notice.
    EXPECT_EQ(nextStepToCover(Path(boardOf({{1, 1}, {1, 2}, {1, 3}, {2, 2}}))), std::nullopt) << "a T";
    // The start is no open cell, and a blocked start bars the way to its right.
    const Board walled = boardOf({{1, 2}, {1, 3}});
    EXPECT_EQ(nextStepToCover(Path(walled)), std::nullopt) << "a wall";

    // On this board of two rows by three, going right and then down separates {2,1} from the
    // right-hand column. Cut back by one cell, the path can go round the right side and finish at
    // {2,1}.
    Path path(boardOf({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    path.dragOnto({1, 2});
    path.dragOnto({2, 2});
    EXPECT_EQ(nextStepToCover(path), std::nullopt) << "a corner is cut off";
    path.cutBackTo({1, 2});
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(nextStepToCover(path), (Cell{1, 3}));
    for (const Cell cell : {Cell{1, 3}, Cell{2, 3}, Cell{2, 2}, Cell{2, 1}}) path.dragOnto(cell);
    ASSERT_TRUE(path.isComplete());
    EXPECT_EQ(nextStepToCover(path), std::nullopt);
}

TEST_F(FillTheSquare, EachPackHasLargerBoardsAndFewerLuckyPathsThanTheLast) {
    ASSERT_TRUE(play("open FTS_LS"));
    Random dice(1);
    std::vector<int> luckyPaths(kPackCount);
    std::vector<std::size_t> sizes;
    for (int level = 1; level <= kLevelCount; ++level) {
        const Board board = boardOf(level);
        sizes.push_back(board.openCells().size());
        const Solver solver(board);
        // Each walk that covers the board adds one to its pack's total; the division puts the
        // first kLevelsPerPack levels at index 0.
        for (int i = 0; i < 2000; ++i) luckyPaths[(level - 1) / kLevelsPerPack] += solver.wander(dice);
    }
    // Neighbouring levels may be equal in size, but none may be smaller than the one before it.
    EXPECT_TRUE(std::ranges::is_sorted(sizes));
    EXPECT_EQ(sizes.front(), 5u);
    EXPECT_EQ(sizes.back(), 36u);
    // Each pack must have fewer than half the lucky walks of the previous one, which also requires
    // the previous total to be above zero.
    for (int pack = 1; pack < kPackCount; ++pack) EXPECT_LT(luckyPaths[pack] * 2, luckyPaths[pack - 1]);
}

TEST_F(FillTheSquare, ABadLevelFileLeadsBackToTheListUnsolved) {
    ASSERT_TRUE(play("open FTS_LS \n wait 1.2"));
    // Points the resources at a folder without level files, so the first pass finds no file.
    files().setResourceFolder(folder.path() + "nothing");
    // The missing file has to come first, because the bad one written in the second pass stays
    // there.
    for (const bool isMissing : {true, false}) {
        if (!isMissing) files().write("level1_1.json", levelText("[1,0,1,1,1,1,1,1]", "[0,1]"));
        ASSERT_TRUE(play("tap \"1\" \n until FTSPlayarea 1 \n until FTS_LS 1 \n wait 3"));
        // A single scene shows that the abandoned board was not left beneath the list.
        EXPECT_EQ(director().sceneCount(), 1);
        EXPECT_EQ(keys::FTS_currentSelectedLevel.get(), 0);
    }
}

TEST_F(FillTheSquare, AStoredRecordOutOfRangeIsClamped) {
    EXPECT_TRUE(
        play("set FTS_currentSelectedLevel -7 \n open FTS_LS \n wait 1 \n until \"1\" 0 \n absent \"2\" 0"));
    // This is the largest 32-bit int, so adding one to the record before clamping it would
    // overflow.
    EXPECT_TRUE(play("set FTS_currentSelectedLevel 2147483647 \n open FTS_LS \n wait 1 \n until \"500\" 0"));
}

TEST_F(FillTheSquare, TheEndOfAPackLeadsToTheListAndProgressOnlyEverRises) {
    // With 99 recorded, level 100 is the next to play and can be tapped.
    ASSERT_TRUE(play("set FTS_currentSelectedLevel 99 \n open FTS_LS"));
    win(100);
    ASSERT_TRUE(
        play("tap \"Next\" \n until FTS_LS \n wait 0.5 \n until \"101\" 0 \n expect WhichLavel_2 true"));

    quit();
    ASSERT_TRUE(play("open FTS_LS"));
    win(101);
    ASSERT_TRUE(play("tap \"Menu\" \n until FTS_LS"));
    win(102);
    ASSERT_TRUE(play("tap \"Menu\" \n until FTS_LS"));
    // Winning an earlier level again must not pull the record back from 102 to 101.
    win(101);
    EXPECT_EQ(keys::FTS_currentSelectedLevel.get(), 102);
}

}  // namespace
}  // namespace wembleton::fill
