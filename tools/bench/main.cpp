// bench [WORD]: runs the benchmarks (those with WORD in their name) and fails if one is over budget.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/benchmark.h"
#include "bench/pictures.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"

namespace bench {
namespace {

using namespace engine;

constexpr Size kSurface{720, 1280};
// The surface's shape at a width of 768: 1280 * 768 / 720 is 1365.
constexpr Size kWorld{768, 1365};
constexpr int kFrames = 240;

void runFrame() {
    director().step();
    renderer().drawFrame(director().runningScene(), kSurface, kWorld);
    // Waits for GL, so the time covers the drawing itself and not just the handing over of
    // commands.
    renderer().finish();
}

/// In milliseconds, from the fastest to the slowest.
std::vector<double> timeFrames(const Benchmark& benchmark) {
    // The last benchmark's scene has to go first, or its pictures would still be in use and stay
    // cached for this one.
    director().reset();
    director().setScreenSize(kWorld);
    releaseUnusedPictures();

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Built after the clock has started, so the loading of pictures counts towards the first
        // frame.
        if (frame == 0) {
            Scene* scene = make<Scene>();
            benchmark.build(*scene);
            director().push(scene);
        }
        runFrame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

bool keepsBudget(const Benchmark& benchmark) {
    const std::vector<double> times = timeFrames(benchmark);
    const bool isMedian = benchmark.measure == Measure::MedianFrame;
    // The times are sorted: of 240, index 120 is the median, the upper of the two middle ones, and
    // the last is the slowest.
    const double result = isMedian ? times[times.size() / 2] : times.back();
    const bool isKept = result <= benchmark.budgetMs;
    const RenderStats stats = renderer().stats();
    std::printf("%-30s %-7s %6.1f ms of %3.0f  (fastest %4.1f) %4d draw calls %5.1f MiB  %s\n",
                benchmark.name.c_str(), isMedian ? "median" : "slowest", result, benchmark.budgetMs,
                times.front(), stats.drawCalls, static_cast<double>(stats.textureBytes) / (1 << 20),
                isKept ? "ok" : "OVER");
    return isKept;
}

bool runAll(std::string_view word) {
    // Opened before anything is drawn and kept to the end of the function, as the renderer needs
    // its GL context.
    const Window window({.size = kSurface, .headless = true});
    // Each frame costs what the first frame of its scene would: all of it is drawn.
    renderer().setDrawsWhole(true);
    renderer().setDrawsInWindow(true);
    const auto folder =
        std::filesystem::temp_directory_path() / ("wembleton-bench-" + std::to_string(getpid()));
    if (!files().setWritableFolder(folder.string())) return false;
    writeBenchPictures();

    bool allKept = true;
    for (const Benchmark& benchmark : drawingBenchmarks()) {
        // An empty word is found in every name and so selects all. The name is tested first, so
        // others are not run, and one over budget does not stop those after it.
        if (benchmark.name.find(word) != std::string::npos && !keepsBudget(benchmark)) allKept = false;
    }
    if (std::string_view(kSudokuBenchmark).find(word) != std::string::npos && !benchSudoku()) allKept = false;
    // Lets the last scene go while the window is still open.
    director().reset();
    std::filesystem::remove_all(folder);
    return allKept;
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    try {
        // Exit code 1 means over budget or no writable folder; an exception gives 2.
        return bench::runAll(count > 1 ? arguments[1] : "") ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}
