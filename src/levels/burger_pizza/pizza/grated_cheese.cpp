/*
 * Covers the pizza with shreds in two steps. `init` works out where they are to land and makes a
 * sprite high above each point; `drop` then lets them fall and turn, each at its own pace. A shred
 * has the same index in `shreds_` as its point has in the list.
 */
#include "levels/burger_pizza/pizza/grated_cheese.h"

#include <algorithm>
#include <cmath>

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr int kShredCount = 550;
/// Any more would bury the toppings.
constexpr int kFallingCount = 400;
constexpr Vec2 kFall{0, -1500};

constexpr Vec2 kMiddle{506, 410};
constexpr float kRadius = 172;
constexpr Vec2 kFirstPoints[] = {{462, 571}, {464, 585}, {476, 586}, {484, 582}, {503, 587}, {525, 590}};
constexpr Vec2 kLastPoints[] = {{588, 494}, {556, 520}, {540, 550}, {521, 563}, {473, 543}};

/// Set like the seeds of a sunflower, which leaves no bare patch, and then jogged out of their rows.
std::vector<Vec2> Droppointset() {
    constexpr float kGoldenAngle = toRadians(137.508f);
    constexpr int kJog = 6;
    Random chance;
    std::vector<Vec2> points;
    for (int i = 0; i < kShredCount; ++i) {
        // The square root keeps the shreds equally dense from rim to middle: number 0 lies on the
        // rim at 172, number 300 at 172 × √0.25 = 86.
        const float radius = kRadius * std::sqrt(1 - static_cast<float>(i % kFallingCount) / kFallingCount);
        const Vec2 seed{std::round(radius * std::cos(i * kGoldenAngle)),
                        std::round(radius * std::sin(i * kGoldenAngle))};
        points.push_back(kMiddle + seed + Vec2{chance.nextInt(-kJog, kJog), chance.nextInt(-kJog, kJog)});
    }
    std::ranges::copy(kFirstPoints, points.begin());
    std::ranges::copy_backward(kLastPoints, points.end());
    return points;
}

}  // namespace

void GratedCheese::init() {
    for (const Vec2 point : Droppointset()) {
        Sprite* shred =
            createSprite(this, numbered("Pizza2_cheeseTopping%d.png", randomInt(1, 4)), point - kFall);
        shred->setScale(randomFloat(0.8f, 1.5f));
        shreds_.push_back(shred);
    }
}

// Each shred waits at its point minus `kFall`, 1500 higher, so moving by `kFall` lands it there. A
// second call would carry it past the pizza.
void GratedCheese::drop() {
    for (int i = 0; i < kFallingCount; ++i) {
        const float angle = randomFloat(0, 360);
        shreds_[i]->run(rotateTo(randomFloat(0.5f, 1.8f), angle));
        shreds_[i]->run(bounceInOut(moveBy(randomFloat(0.5f, 2.2f), kFall)));
    }
}

}  // namespace wembleton
