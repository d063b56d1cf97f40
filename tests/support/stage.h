#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/director.h"

namespace engine {

/// A running, empty scene on a 768 x 1024 screen, with no window and no game.
class StageTest : public ::testing::Test {
protected:
    StageTest() {
        director().reset();
        director().setScreenSize({768, 1024});
        scene = make<Scene>();
        director().push(scene);
        step();
    }
    ~StageTest() override { director().reset(); }

    static void step(int count = 1) {
        while (count-- > 0) director().step();
    }
    static void wait(float seconds) { step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

    Scene* scene;
};

}  // namespace engine
