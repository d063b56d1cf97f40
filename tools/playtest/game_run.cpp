#include "playtest/game_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "desktop/engine_setup.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "playtest/script.h"
#include "playtest/stage_search.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

/// Every run starts at noon UTC on 15 January 2025.
constexpr double kStartOfRun = 1736942400;
/// Sets the dice that pick the frames to check apart from the game's, whose seed is the run's.
constexpr std::uint64_t kCheckDiceSeed = 0x636865636b646963;

/// Most scenes are plain holders, and go by the first screen layer in them.
std::string screenName(const Scene& scene) {
    if (typeid(scene) == typeid(Scene)) {
        for (const Node* child : scene.sortedChildren()) {
            if (dynamic_cast<const Layer*>(child)) return className(typeid(*child));
        }
    }
    return className(typeid(scene));
}

/// In pixels from the top left: the smallest box that holds every pixel where the two differ.
Rect differingBox(const Image& one, const Image& other) {
    int left = one.width;
    int top = one.height;
    int right = -1;
    int bottom = -1;
    for (int row = 0; row < one.height; ++row) {
        for (int x = 0; x < one.width; ++x) {
            if (one.at(x, row) == other.at(x, row)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return {};
    const auto at = [](int pixels) { return static_cast<float>(pixels); };
    return {at(left), at(top), at(right + 1 - left), at(bottom + 1 - top)};
}

std::string describe(const Rect& box) {
    return format("%g,%g %gx%g", box.x, box.y, box.width, box.height);
}

}  // namespace

int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

GameRun::GameRun(RunOptions options)
    : options_(std::move(options)), checkDice_(options_.seed ^ kCheckDiceSeed) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().path();
    if (options_.dataFolder.empty()) throw PlayError("cannot make a temporary folder");
    clearMissingFiles();
    clearMissingTexts();
    seedRandom(options_.seed);
    setWallClock([this] { return kStartOfRun + seconds(); });
    audio().onSoundStarted([this](const Sound& sound) { record_.sounds.push_back({seconds(), sound.file}); });
    openSavedData(options_.dataFolder);
    try {
        createGame();
    } catch (...) {
        tearDown();
        throw;
    }
}

GameRun::~GameRun() {
    tearDown();
}

void GameRun::tearDown() {
    game_.reset();
    shutDownEngine();
    setWallClock({});
}

void GameRun::createGame() {
    if (options_.makeApplication) {
        standIn_ = options_.makeApplication();
        application_ = standIn_.get();
        return;
    }
    const auto noteCall = [this](const std::string& method, const HostArguments& arguments) {
        record_.hostCalls.push_back({seconds(), method, arguments});
    };
    game_ = std::make_unique<DesktopGame>(DesktopGameOptions{
        .overrides = options_.overrides, .verbose = options_.verbose, .onHostCall = noteCall});
    application_ = &game_->application();
}

void GameRun::launch() {
    if (std::exchange(launched_, true)) return;
    director().setFrameSize(options_.size);
    renderer().setDrawsWhole(options_.drawsWhole);
    // Nothing swaps the headless window's buffer, so it keeps each frame as a window on X11 does.
    renderer().setDrawsInWindow(true);
    // As the window does before its first frame.
    renderer().warmUp(options_.size);
    playFrame([this] {
        if (!application_->onLaunch()) throw PlayError("the launch failed");
    });
}

void GameRun::configure(const Override& setting) {
    if (!game_) throw PlayError("this run has no host");
    game_->host().apply(setting);
}

void GameRun::step(int count) {
    launch();
    for (int done = 0; done < count; ++done) playFrame({});
}

void GameRun::stepAfter(const std::function<void()>& work) {
    launch();
    playFrame(work);
}

void GameRun::wait(float seconds) {
    step(stepsIn(seconds));
}

bool GameRun::waitUntil(const std::function<bool()>& isDone, float seconds) {
    launch();
    for (int left = stepsIn(seconds); !isDone(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

double GameRun::seconds() const {
    return static_cast<double>(steps_) / kStepsPerSecond;
}

Image GameRun::screenshot() {
    draw();
    return renderer().readFrame();
}

void GameRun::playFrame(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    if (work) work();
    ++steps_;
    director().step();
    // The frame before a checked one is drawn too, so that the checked one is patched as in the window.
    const bool isChecked =
        std::exchange(checksNextFrame_,
                      options_.redrawCheckEvery > 0 && checkDice_.nextInt(1, options_.redrawCheckEvery) == 1);
    const bool isDrawn =
        !application_->isHidden() && (options_.drawsEveryFrame || isChecked || checksNextFrame_);
    if (isDrawn) draw();
    const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (isDrawn && isChecked) checkRedraw();
    noteScene();
    record_.frames.add({seconds(), spent.count(), record_.scenes.size()});
    if (stepWatcher_) stepWatcher_();
}

void GameRun::draw() {
    launch();
    renderer().drawFrame(director().runningScene(), options_.size, director().screenSize());
    // As the window's loop does once it has presented; the frame's time counts the wait.
    renderer().awaitLookAhead();
    renderer().finish();
    const RenderStats stats = renderer().stats();
    record_.mostDrawCalls = std::max(record_.mostDrawCalls, stats.drawCalls);
    record_.mostTextureBytes = std::max(record_.mostTextureBytes, stats.textureBytes);
}

void GameRun::checkRedraw() {
    const Image patched = renderer().readFrame();
    std::vector<Rect> patches = renderer().drawnBoxes();
    // The whole frame takes the patched one's place, and what is left to draw next stays as it was.
    const bool isChangePending = Node::takeChanges();
    renderer().setDrawsWhole(true);
    renderer().drawFrame(director().runningScene(), options_.size, director().screenSize());
    renderer().setDrawsWhole(options_.drawsWhole);
    Node::takeChanges();
    if (isChangePending) Node::noteChange();

    const Image whole = renderer().readFrame();
    // Byte by byte first, which costs far less under the sanitizers than pixel by pixel.
    if (std::memcmp(patched.pixels.data(), whole.pixels.data(), patched.pixels.size() * sizeof(Color)) == 0)
        return;
    const Rect differing = differingBox(patched, whole);
    std::string redrawn;
    for (Rect& box : patches) {
        box.y = options_.size.height - box.top();
        redrawn += (redrawn.empty() ? " " : ", ") + describe(box);
    }
    throw PlayError(
        format("frame %d of seed %llu, drawn where it changed, differs from the whole frame in %s; "
               "it redrew%s (pixels from the top left)",
               steps_.load(), static_cast<unsigned long long>(options_.seed), describe(differing).c_str(),
               redrawn.empty() ? " nothing" : redrawn.c_str()));
}

void GameRun::noteScene() {
    const Scene* scene = director().runningScene();
    if (scene && scene != notedScene_) record_.scenes.push_back(screenName(*scene));
    notedScene_ = scene;
}

}  // namespace wembleton::playtest
