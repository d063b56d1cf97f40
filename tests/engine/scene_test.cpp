/*
 * Checks how nodes are placed, ordered and freed, and how the director switches between scenes.
 * The tests advance time by hand with `step` and `wait`, and a scene that was pushed does not run
 * until the next step. The last test reads the memory of the whole process through
 * `residentMebibytes`, so it has to allow for whatever the heap held before it began.
 */
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/actions/actions.h"
#include "support/stage.h"

namespace engine {
namespace {

using Scenes = StageTest;

// The second number in statm is the count of resident pages: 2560 pages of 4096 bytes give 10. If
// the file cannot be read, the result is 0.
double residentMebibytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_F(Scenes, ABoxFollowsAnchorScaleAndClockwiseRotation) {
    Node* node = scene->add<Node>();
    node->setSize({100, 40});
    node->setAnchor({0, 0.5f});
    node->setPosition({200, 300});
    node->setScale(-2, 1);
    // The anchor is on the left edge at half height, and the negative scale turns the box over to
    // its left: x runs from 200 - 2 * 100 = 0 to 200, y from 300 - 20 to 300 + 20. The next check
    // shows that the far edges count as inside.
    EXPECT_EQ(node->box(), (Rect{0, 280, 200, 40}));
    EXPECT_TRUE(node->box().contains({200, 320}));

    node->setScale(1);
    node->setRotation(90);
    // The point lies 100 to the right of the anchor, and a clockwise quarter turn carries it to
    // 100 below.
    EXPECT_LT(distance(node->toWorld({100, 20}), {200, 200}), 0.01f);
    EXPECT_LT(distance(node->toLocal({200, 200}), {100, 20}), 0.01f);

    // A scale of 0 cannot be inverted, yet `toLocal` must still give a finite point, and one so
    // far out that a huge rectangle misses it.
    node->setScale(0);
    EXPECT_FALSE(node->box().contains(node->position()));
    EXPECT_TRUE(std::isfinite(node->toLocal({200, 300}).x));
    EXPECT_FALSE((Rect{-1e6f, -1e6f, 2e6f, 2e6f}.contains(node->toLocal({200, 300}))));
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* layer = scene->add<Layer>();
    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    // The layer measures 768 x 1024, so its centre is at (10 + 384, 20 + 512) = (394, 532). Half
    // of the scaled size taken off that gives (394 - 192, 532 - 256).
    EXPECT_EQ(layer->box(), (Rect{202, 276, 384, 512}));
}

TEST_F(Scenes, AChangeOfZIsANewArrivalAndANewParentKeepsActions) {
    Node* first = scene->addChild(make<Node>(), 1);
    Node* second = scene->addChild(make<Node>(), 5);
    Node* third = scene->addChild(make<Node>(), 5);
    // Each change starts from an order that it has to undo.
    for (const auto& [node, z, order] : {std::tuple{first, 9, std::vector{second, third, first}},
                                         {third, 0, std::vector{third, second, first}},
                                         {second, 9, std::vector{third, first, second}}}) {
        // Among equals the latest arrival goes last, so `second` ends up behind `first` when both
        // have z 9.
        node->setZ(z);
        EXPECT_EQ(scene->children(), order) << "to z " << z;
    }

    // The node moves to another parent in the midst of its own sequence, and the move that follows
    // must still run to its end.
    first->run([=] { second->addChild(first); }, moveBy(0.1f, {5, 0}));
    wait(0.1f);
    EXPECT_EQ(first->parent(), second);
    EXPECT_EQ(first->x(), 5);
}

TEST_F(Scenes, ACoveredSceneWaitsAndAClearedStackIsFreed) {
    const int nodesOfOneScene = Node::liveCount();
    int calls = 0;
    scene->after(0.5f, [&] { ++calls; });
    director().push(make<Scene>());
    EXPECT_EQ(director().runningScene(), scene);
    wait(1);
    EXPECT_EQ(calls, 0);
    director().pop();
    wait(0.5f);
    EXPECT_EQ(calls, 1);

    director().push(make<Scene>());
    step();
    director().replace(make<Scene>());
    auto* last = make<Scene>();
    // The scene from the `replace` above is dropped before a step could show it. It must be freed
    // along with those on the stack, or the live count at the end is too high.
    director().replaceAll(last);
    step();
    EXPECT_EQ(director().runningScene(), last);
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_EQ(Node::liveCount(), nodesOfOneScene);
}

TEST_F(Scenes, WorkPostedFromOtherThreadsRunsWhilePaused) {
    int calls = 0;
    scene->run([] { FAIL(); });
    director().pause();
    // Joining first makes sure that the work is already queued when the step runs.
    std::thread([&] { director().post([&] { ++calls; }); }).join();
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Scenes, ASceneThatHasSettledGivesTheHeapsSparePagesBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep freed memory themselves";
#endif
    // Small blocks come from the heap, so freeing all but the last leaves a hole that stays resident.
    // The first may fill gaps that earlier work left between blocks still in use, which stay when these
    // go, so they go on until they hold pages of their own.
    constexpr std::size_t kBlockBytes = 1000;
    constexpr int kBlocksAtOnce = 1024;
    constexpr double kOwnMebibytes = 32;
    constexpr double kMostMebibytes = 256;
    const double before = residentMebibytes();
    std::vector<std::unique_ptr<char[]>> blocks;
    while (residentMebibytes() < before + kOwnMebibytes) {
        // Bounds the loop should the resident size fail to rise. Each round adds 1024 * 1000
        // bytes, a little under 1 MiB.
        ASSERT_LT(static_cast<double>(blocks.size() * kBlockBytes), kMostMebibytes * (1 << 20));
        for (int i = 0; i < kBlocksAtOnce; ++i) {
            blocks.emplace_back(new char[kBlockBytes]);
            std::memset(blocks.back().get(), 1, kBlockBytes);
        }
    }
    blocks.erase(blocks.begin(), blocks.end() - 1);
    const double holding = residentMebibytes();

    // The new scene may still want the old one's memory while it sets up.
    director().replace(make<Scene>());
    step(kSettlingSteps - 1);
    // One step short of settling, the pages must still be held. The next step has to return at
    // least 24 of the 32 MiB.
    EXPECT_GT(residentMebibytes(), holding - 4);
    step();
    EXPECT_LT(residentMebibytes(), holding - 24);
}

}  // namespace
}  // namespace engine
