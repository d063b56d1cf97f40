#include "screens/balloon.h"

#include <optional>

#include "bridge/demo_class.h"
#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr float kFlyingGlobalZ = 10;
constexpr float kCrossingSeconds = 20;
constexpr int kTeddyCount = 2;
constexpr const char* kRewardPoll = "reward";
constexpr const char* kRemovalPoll = "removal";

bool isUnlockedByVideo(int position) {
    return demoClass::isItemUnlock(keys::WatchAd(position).name());
}

std::optional<int> firstLockedPosition() {
    if (!IsLevelVideoJsonParsed) return std::nullopt;
    for (int position = 0; position < std::ssize(ViewSequence); ++position) {
        if (keys::IsVideoForLevel(position + 1).get() && !isUnlockedByVideo(position)) return position;
    }
    return std::nullopt;
}

Action crossing(Button* balloon, const std::string& picture, float fromX, float toX) {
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
    stopAndPark(this);
    hide();
    if (!firstLockedPosition() || !demoClass::CheckInternetConnection() || !keys::isBalloonMove.get()) return;

    const int teddy = randomInt(1, kTeddyCount);
    const float left = -400;
    const float right = IPAD_WIDTH1 + 200;
    run(forever(crossing(this, numbered("CMN_Teddy%d.png", teddy), right, left),
                crossing(this, numbered("CMN_Teddy%d_%d.png", teddy, teddy), left, right)));
}

void Balloon::offerVideo() {
    if (isBallonDisable) return;
    TapSound();
    const std::optional<int> position = firstLockedPosition();
    if (!position) return;
    demoClass::showVideoAd(keys::WatchAd(*position).name(), demoClass::kBalloonMode);
    cancelTimer(kRewardPoll);
    scheduleEvery(kRewardPoll, 0, [this, position] { pollForReward(*position); });
}

void Balloon::pollForReward(int position) {
    if (!isUnlockedByVideo(position)) return;
    cancelTimer(kRewardPoll);
    keys::LevelNewTagAt(position).set(true);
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
