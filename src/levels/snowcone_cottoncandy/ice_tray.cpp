/*
 * Stacks three pictures in every cell, water, slush and cube, and shows the freezing by fading
 * from one to the next. Pouring then releases the cubes on staggered timers through a callback,
 * which decides where they go.
 */
#include "levels/snowcone_cottoncandy/ice_tray.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

/// The near row first.
constexpr Vec2 kCellPlaces[IceTray::kCubeCount] = {
    {52, 57}, {102, 56}, {151, 57}, {201, 55}, {250, 55}, {300, 55},
    {55, 83}, {105, 83}, {155, 83}, {205, 83}, {250, 83}, {300, 83},
};
constexpr int kFarRowZ = 2;
constexpr int kNearRowZ = 4;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void IceTray::init() {
    for (int i = 0; i < kCubeCount; ++i) {
        const int n = i + 1;
        // The near row is drawn over the far one, although it is created first.
        const int z = i < kColumns ? kNearRowZ : kFarRowZ;
        Cell& cell = cells_[i];
        cell.water = createSprite(this, numbered("L4_Ice_%d.png", n), kCellPlaces[i], z);
        cell.slush = createSprite(this, numbered("L4_Ice_%d_%d.png", n, n), kCellPlaces[i], z);
        cell.cube = createSprite(this, numbered("L4_Ice_%d_%d_%d.png", n, n, n), kCellPlaces[i], z);
        cell.slush->setOpacity(0);
        cell.cube->setOpacity(0);
    }
}

void IceTray::freeze() {
    for (const Cell& cell : cells_) {
        cell.water->run(delay(1), fadeOut(kFadeSeconds));
        // Slush fades in as the water fades out at 1 second, holds for 0.9, and fades out from 2.0
        // to 2.1 while the cube fades in.
        cell.slush->run(delay(1), fadeIn(kFadeSeconds), delay(1 - kFadeSeconds), fadeOut(kFadeSeconds));
        cell.cube->run(delay(2), fadeIn(kFadeSeconds));
    }
}

void IceTray::pour(const std::function<void(Sprite*, int)>& release) {
    run(rotateBy(0.5f, -30));
    for (int i = 0; i < kCubeCount; ++i) {
        Sprite* cube = cells_[i].cube;
        // The rows take turns 0.05 seconds apart: cube 0 leaves at 0.2, cube 6 at 0.25, cube 1 at
        // 0.3, and cube 11 last at 0.75.
        const float wait = (i < kColumns ? 0.2f : 0.25f) + 0.1f * (i % kColumns);
        // The lambda copies release, since the reference may be gone by the time the delay ends.
        cube->run(delay(wait), startSound("ice cube pour.mp3"), [=] { release(cube, i); });
    }
}

}  // namespace wembleton
