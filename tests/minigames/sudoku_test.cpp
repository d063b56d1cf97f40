/*
 * Tests the sudoku generator against a separate brute-force solver, then plays the screen by
 * tapping digits and cells. The fixture notes when the screen opened, so that tests can wait for a
 * moment measured from the end of the allowed time. Most screen tests read the right digits from
 * the screen's own Rules, fill the board up to its last cell and then try one delicate ending.
 */
#include <algorithm>
#include <cstdlib>

#include "minigames/sudoku/sudoku_screen.h"
#include "support/game/game_fixture.h"

namespace wembleton::sudoku {
namespace {

// Compares the digit with the cell's row, column and box, the cell itself included, so that cell
// must be empty when this is called.
bool fits(const Grid& grid, int cell, int digit) {
    const int row = cell / 9;
    const int column = cell % 9;
    for (int i = 0; i < 9; ++i) {
        // The box's top left corner plus an offset from i. For cell 50, at row 5 and column 5, the
        // corner is row 3, column 3, and i = 7 gives row 5, column 4, which is cell 49.
        const int inBox = (row / 3 * 3 + i / 3) * 9 + column / 3 * 3 + i % 3;
        if (grid[row * 9 + i] == digit || grid[i * 9 + column] == digit || grid[inBox] == digit) return false;
    }
    return true;
}

/// A plain search that shares nothing with the generator's.
void collectSolutions(Grid& grid, std::vector<Grid>& solutions, int cell = 0) {
    // Reaching the end means every cell is filled, so the grid is copied as a solution. The search
    // then goes on, because a second solution is just what the caller wants to detect.
    if (cell == kCellCount) return solutions.push_back(grid);
    if (grid[cell] != kEmpty) return collectSolutions(grid, solutions, cell + 1);
    for (int digit = 1; digit <= 9; ++digit) {
        if (!fits(grid, cell, digit)) continue;
        grid[cell] = digit;
        collectSolutions(grid, solutions, cell + 1);
        // Emptying the cell again restores the caller's grid and lets the next digit be tried.
        grid[cell] = kEmpty;
    }
}

TEST(SudokuGeneratorTest, AThousandPuzzlesEachHaveFortyHolesAndOneSolution) {
    std::srand(1);
    std::bitset<kCellCount> everEmpty;
    for (int count = 0; count < 1000; ++count) {
        Puzzle puzzle = fillValues();
        ASSERT_EQ(std::ranges::count(puzzle.givens, kEmpty), 40);
        for (int cell = 0; cell < kCellCount; ++cell) {
            Grid others = puzzle.answer;
            // The exchange empties the cell and hands over its digit before fits runs. As fits
            // takes the grid by reference, it sees the empty cell and does not compare the digit
            // with itself.
            ASSERT_TRUE(fits(others, cell, std::exchange(others[cell], kEmpty)));
            if (puzzle.givens[cell] == kEmpty) everEmpty[cell] = true;
        }
        std::vector<Grid> solutions;
        collectSolutions(puzzle.givens, solutions);
        // Equality with a list of one checks both that the solution is unique and that it is the
        // stored answer.
        ASSERT_EQ(solutions, std::vector{puzzle.answer});
    }
    // Over the whole run, each cell must have been a hole at least once.
    EXPECT_TRUE(everEmpty.all());
}

class SudokuScreenTest : public GameTest {
protected:
    void SetUp() override {
        options.size = {768, 1024};
        ASSERT_TRUE(play("open Sudoku"));
        // Noted before the waits below, which already use up part of the allowed time.
        openedAt_ = run().seconds();
        ASSERT_TRUE(play("wait 2 \n tap \"CTD_Share_Close.png\" \n wait 0.5"));
    }
    static const Rules& rules() { return findNode<Sudoku>()->rules(); }
    static std::string placeOf(int cell) {
        const Vec2 place = findNode<GridView>()->toWorld(GridView::centerOf(cell));
        return format("%.0f,%.0f", place.x, place.y);
    }
    // The digits lie in a row 70 apart, from x = 100 for 1 to x = 660 for 9.
    void chooseDigit(int digit) { ASSERT_TRUE(play(format("tap %d,50 \n wait 0.5", 30 + 70 * digit))); }
    void enter(int cell, int digit) {
        chooseDigit(digit);
        ASSERT_TRUE(play("tap " + placeOf(cell)));
    }
    /// Answers the cell that is left, whose digit is then chosen.
    int solveAllButOne() {
        // A copy of the list, so filling cells does not disturb the loop. With the last digit
        // chosen in advance, a single tap on the returned cell finishes the board.
        std::vector<int> cells = rules().unsolvedCells();
        const int last = cells.back();
        cells.pop_back();
        for (const int cell : cells) enter(cell, rules().answer(cell));
        chooseDigit(rules().answer(last));
        return last;
    }
    // If the screen opened at 5 with 100 seconds allowed and it is now 40, then 65 are left, and
    // asking for 0.5 waits 64.5. A negative argument waits past the end.
    void waitUntilSecondsLeft(float seconds) {
        run().wait(static_cast<float>(openedAt_ + Sudoku::kSecondsAllowed - run().seconds()) - seconds);
    }
    // Asks for a check through its key, waits for the verdict and closes the message, so that the
    // test can go on tapping cells.
    void expectCheckToSay(const char* verdict) {
        EXPECT_TRUE(play(format(R"(set SudokuCheckBtn true
                                   until "%s" 1
                                   wait 0.5
                                   tap "RateUsBTN.png"
                                   absent AlertMsgCommon 1)",
                                MultiLanguage(verdict).c_str())));
    }

    double openedAt_ = 0;
};

TEST_F(SudokuScreenTest, TheCheckJudgesOnlyWhatIsFilledIn) {
    const int cell = rules().unsolvedCells().front();
    // Always a wrong digit between 1 and 9: an answer of 4 gives 5, and 9 wraps round to 1.
    enter(cell, rules().answer(cell) % 9 + 1);
    expectCheckToSay("Red letters in sudoku are incorrect!");
    enter(cell, rules().answer(cell));
    expectCheckToSay("All letters in sudoku are correct!");
    ASSERT_TRUE(play("tap \"sudoku_BTN_Erase1.png\" \n wait 0.5 \n tap " + placeOf(cell)));
    expectCheckToSay("You haven't fill any letter yet!");
}

TEST_F(SudokuScreenTest, AHintMendsAWrongDigitAndCanWin) {
    const int last = solveAllButOne();
    // The board is now full but has one wrong digit, so only the hint can complete it.
    enter(last, rules().answer(last) % 9 + 1);
    ASSERT_TRUE(play("set SudokuHint true \n until \"WINNER\" 2 \n expect SudokuHint false"));
    EXPECT_TRUE(rules().isLocked(last));
    EXPECT_EQ(keys::SetSudoku(rowOf(last), columnOf(last)).get(), rules().answer(last));
}

TEST_F(SudokuScreenTest, ABoardSolvedInTheLastSecondIsOnlyAWin) {
    const int last = solveAllButOne();
    waitUntilSecondsLeft(0.5f);
    // The press begins with half a second left and ends about 0.3 seconds after the time is up.
    // The wait that follows gives a late \"GAME OVER\" the chance to show itself.
    ASSERT_TRUE(play("hold " + placeOf(last) + " 0.8"));
    EXPECT_TRUE(play("until \"WINNER\" 3 \n wait 2 \n absent \"GAME OVER\" 0"));
}

TEST_F(SudokuScreenTest, AHintAfterTheTimeIsOverWinsNothing) {
    solveAllButOne();
    // One second past the end. A hint would now fill the only open cell, so a win would appear if
    // hints still counted.
    waitUntilSecondsLeft(-1);
    EXPECT_TRUE(play(R"(until "GAME OVER" 1
                        set SudokuHint true
                        wait 3
                        absent "WINNER" 0
                        tap "sudoku_NextBTN.png"
                        until "00:30:00" 4)"));
}

}  // namespace
}  // namespace wembleton::sudoku
