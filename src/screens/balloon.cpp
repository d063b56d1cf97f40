/*
 * Flies a teddy button back and forth across the canvas, and turns a tap on it into a video
 * request for the first locked level. A granted video stores the level's position, sets the flight
 * up anew and then tells the owner. A poll ends the flight when the global disable flag is set.
 */
#include "screens/balloon.h"

#include "framework/toolkit.h"
#include "host/demo_class.h"
#include "screens/level_catalogue.h"

namespace wembleton {
namespace {

constexpr float kFlyingGlobalZ = 10;
constexpr float kCrossingSeconds = 20;
constexpr int kTeddyCount = 2;
constexpr const char* kRemovalPoll = "removal";

Action crossing(Button* balloon, const std::string& picture, float fromX, float toX) {
    // Both legs are built together for one button, so the picture is changed when a leg sets out,
    // not when it is built.
    const auto face = [balloon, picture] { loadTextureButtonTP(balloon, picture); };
    return sequence(delay(keys::BalloonTime.get()), ZorderGlobal(kFlyingGlobalZ), face,
                    placeAt({fromX, kCanvasCenter.y}), appear(),
                    moveTo(kCrossingSeconds, {toX, kCanvasCenter.y}), vanish());
}

}  // namespace

void Balloon::init() {
    onClick([this] { offerVideo(); });
    AfterViewUnlock();
    scheduleEvery(kRemovalPoll, 0.1f, [this] { BallonRemove(); });
}

void Balloon::AfterViewUnlock() {
    // The earlier endless flight is stopped before the checks, so the teddy stays away if one of
    // them fails.
    stopAndPark(this);
    hide();
    if (!firstLockedLevel() || !demoClass::CheckInternetConnection() || !keys::isBalloonMove.get()) return;

    const int teddy = randomInt(1, kTeddyCount);
    const float left = -400;
    const float right = IPAD_WIDTH1 + 200;
    // With teddy 1 the flight to the left shows CMN_Teddy1.png and the one back CMN_Teddy1_1.png.
    run(forever(crossing(this, numbered("CMN_Teddy%d.png", teddy), right, left),
                crossing(this, numbered("CMN_Teddy%d_%d.png", teddy, teddy), left, right)));
}

void Balloon::offerVideo() {
    if (isBallonDisable) return;
    TapSound();
    if (const std::optional<int> position = firstLockedLevel()) {
        requestLevelVideo(
            this, *position, [this, position] { deliver(*position); }, demoClass::kBalloonMode);
    }
}

void Balloon::deliver(int position) {
    keys::LevelNewTag.set(position);
    AfterViewUnlock();
    unlocked_(position);
}

void Balloon::BallonRemove() {
    if (!isBallonDisable) return;
    cancelTimer(kRemovalPoll);
    stopAndPark(this);
    hide();
}

}  // namespace wembleton
