#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_game.h"
#include "desktop/temporary_folder.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/render/image.h"
#include "playtest/run_record.h"

namespace wembleton::playtest {

struct RunOptions {
    engine::Size size{720, 1280};
    std::uint64_t seed = 1;
    /// "" is an empty temporary folder, removed afterwards.
    std::string dataFolder;
    /// Each is KEY=VALUE and overrides a key that the host writes.
    std::vector<std::string> overrides;
    bool drawsEveryFrame = false;
    /// Draws each frame whole, where the window draws only what changed.
    bool drawsWhole = false;
    /// At frames picked by the seed, about one in this many, draws the frame as the window would and
    /// then whole, and fails where the two differ. 0 never does.
    int redrawCheckEvery = 0;
    bool verbose = false;
    /// Runs this in place of the game and its host.
    std::function<std::unique_ptr<engine::Application>()> makeApplication;
};

/// One life of the game, from process start to exit, on a simulated clock and without sound. Only one
/// exists at a time, and each leaves the process as it found it. It draws with the current GL context,
/// whose surface must be at least `options.size`.
class GameRun {
public:
    explicit GameRun(RunOptions options);
    ~GameRun();

    /// Launches and puts the first scene on stage, unless that has happened. Until then the store is
    /// open and can be prepared. Whatever needs a running game calls this itself.
    void launch();
    engine::Application& application() { return *application_; }
    /// Changes a setting of the desktop host, before the launch or after it.
    void configure(const Override& setting);

    void step(int count = 1);
    /// One step that begins with `work`, whose time counts towards the frame's.
    void stepAfter(const std::function<void()>& work);
    void wait(float seconds);
    /// Steps until `isDone`, for that long at most, and answers whether it came true.
    bool waitUntil(const std::function<bool()>& isDone, float seconds);
    int stepCount() const { return steps_; }
    /// Calls `observer` after every step from now on.
    void watchSteps(std::function<void()> observer) { stepWatcher_ = std::move(observer); }
    std::uint64_t seed() const { return options_.seed; }
    double seconds() const;

    /// The running scene, as the window would draw it.
    void draw();
    engine::Image screenshot();
    const RunRecord& record() const { return record_; }

private:
    void createGame();
    void tearDown();
    void playFrame(const std::function<void()>& work);
    void noteScene();
    /// Fails unless the frame that was just drawn where it changed is the one that a whole redraw gives.
    void checkRedraw();

    RunOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    RunRecord record_;
    std::atomic<int> steps_ = 0;  ///< The clock, which any thread may read.
    std::unique_ptr<DesktopGame> game_;
    std::unique_ptr<engine::Application> standIn_;
    engine::Application* application_ = nullptr;
    const void* notedScene_ = nullptr;  ///< Only compared.
    std::function<void()> stepWatcher_;
    /// Of its own, so that checking leaves the game's dice and the monkey's alone.
    engine::Random checkDice_;
    bool checksNextFrame_ = false;
    bool launched_ = false;
};

/// The nearest whole number of steps.
int stepsIn(float seconds);

}  // namespace wembleton::playtest
