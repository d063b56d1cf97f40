/*
 * Times the making of 1000 puzzles one by one and holds their average against a budget.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/benchmark.h"
#include "minigames/sudoku/sudoku_generator.h"

namespace bench {

bool benchSudoku() {
    constexpr int kPuzzles = 1000;
    constexpr double kBudgetMs = 0.25;

    double totalMs = 0;
    double slowestMs = 0;
    for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
        // The clock is read around each puzzle, not around the loop, so that the slowest can be
        // told too.
        const auto start = std::chrono::steady_clock::now();
        wembleton::sudoku::fillValues();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        totalMs += took.count();
        slowestMs = std::max(slowestMs, took.count());
    }

    const double averageMs = totalMs / kPuzzles;
    // The slowest is only printed; 1000 puzzles may take 250 ms together.
    const bool isKept = averageMs <= kBudgetMs;
    std::printf("%-30s average %6.3f ms of %.2f (slowest %.2f)  %s\n", kSudokuBenchmark, averageMs, kBudgetMs,
                slowestMs, isKept ? "ok" : "OVER");
    return isKept;
}

}  // namespace bench
