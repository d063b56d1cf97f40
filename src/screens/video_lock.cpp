/*
 * Keeps a badge for each locked item drawn and, once a video is requested, polls the host until
 * any requested item is granted. That one grant removes all the badges and stores the whole range
 * as unlocked.
 */
#include "screens/video_lock.h"

#include <algorithm>

#include "framework/toolkit.h"
#include "host/demo_class.h"

namespace wembleton {
namespace {

constexpr const char* kPoll = "UnlockPoll";
constexpr float kPollPeriod = 0.1f;

}  // namespace

VideoLockedFamily::VideoLockedFamily(int first, int last, KeyOf keyOf)
    : first_(first), last_(last), keyOf_(std::move(keyOf)) {}

Sprite* VideoLockedFamily::lock(int item, Node* node, Vec2 badgePosition, float badgeScale) {
    // An item granted between two polls still counts as locked while it has a badge, so a redraw
    // gives it another one until `unlockAll` clears them together.
    if (isGranted(item) && !isLocked(item)) return nullptr;
    Sprite* badge = createVideoBTN(node, badgePosition, badgeScale);
    badges_.emplace(item, badge);
    return badge;
}

void VideoLockedFamily::requestVideo(int item) {
    demoClass::showVideoAd(keyOf_(item));
    requested_.insert(item);
    scheduleEvery(kPoll, kPollPeriod, [this] {
        if (std::ranges::any_of(requested_, [this](int asked) { return isGranted(asked); })) unlockAll();
    });
}

bool VideoLockedFamily::offerVideo(int item, std::string_view sound) {
    if (!isLocked(item)) return false;
    audio().playEffect(sound);
    requestVideo(item);
    return true;
}

bool VideoLockedFamily::isGranted(int item) const {
    return demoClass::isItemUnlock(keyOf_(item));
}

void VideoLockedFamily::unlockAll() {
    cancelTimer(kPoll);
    // `badges_` is emptied before the loop, so `isLocked` already answers false for every item.
    for (const auto& [item, badge] : std::exchange(badges_, {})) {
        badge->stopActions();
        badge->hide();
    }
    for (int item = first_; item <= last_; ++item) NamedKey<bool>(keyOf_(item)).set(true);
}

}  // namespace wembleton
