#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace bench {

/// What is timed: a frame is one step, its drawing, and the wait for GL.
enum class Measure {
    MedianFrame,
    /// The first frame includes building the scene, with no picture cached.
    SlowestFrame,
};

struct Benchmark {
    std::string name;
    Measure measure;
    double budgetMs;
    void (*build)(engine::Scene& scene);
};

std::vector<Benchmark> drawingBenchmarks();

inline constexpr const char* kSudokuBenchmark = "making a sudoku";
/// Prints its line, and answers whether the average puzzle keeps its budget.
bool benchSudoku();

}  // namespace bench
