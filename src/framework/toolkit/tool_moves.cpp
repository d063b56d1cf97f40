/*
 * Moves tools by running actions on their nodes. Slides go a fixed distance over one edge of the
 * canvas and first check on which side of it the tool lies, while the other moves end at a
 * position the caller gives. The stored number `keys::Sound_Entry` is shared by all slides: it is
 * 1 when a slide may sound and 0 during the gap after one that did.
 */
#include "framework/toolkit/tool_moves.h"

#include "framework/globals.h"
#include "framework/toolkit/custom_actions.h"
#include "framework/toolkit/sounds.h"
#include "host/stored_keys.h"

namespace wembleton {
namespace {

constexpr float kSlideLength = 1000;
constexpr float kBounceLength = 70;
// The slide and both halves of the bounce fill the whole time: 0.8 + 0.1 + 0.1 = 1.
constexpr float kSlideShare = 0.8f;
constexpr float kBounceShare = 0.1f;
constexpr float kLongestSilentSlide = 0.1f;
/// Tools often slide in groups, which should make one sound between them.
constexpr float kSlideSoundGap = 2;

Vec2 outwards(Side side) {
    return {side == Side::Right ? 1 : -1, 0};
}

/// How far the tool lies beyond that edge of the canvas; negative on this side of it.
float overhang(const Node* tool, Side side) {
    return side == Side::Right ? tool->x() - IPAD_WIDTH : -tool->x();
}

// Goes 70 points outwards and the same way back, so it leaves the tool's final place unchanged.
Action bounce(Side side, float slideSeconds) {
    const Vec2 offset = outwards(side) * kBounceLength;
    return sequence(moveBy(kBounceShare * slideSeconds, offset),
                    moveBy(kBounceShare * slideSeconds, -offset));
}

void playSlideSound(Node* tool, float wait, float slideSeconds) {
    if (slideSeconds <= kLongestSilentSlide || keys::Sound_Entry.get() != 1) return;
    tool->run(delay(wait), SoundAction(kSlideSound, 0.31f));

    // The gap ends when its action is dropped, for whatever reason: a tool may be stopped or
    // removed before the action has even begun.
    keys::Sound_Entry.write(0);
    // A shared pointer made with a deleter runs it even for null, once the last copy goes. The
    // local copy goes on return, so the one in the action decides when the flag is 1 again.
    const std::shared_ptr<void> gap(nullptr, [](void*) { keys::Sound_Entry.write(1); });
    tool->after(kSlideSoundGap, [gap] {});
}

void swing(float wait, Node* tool, Vec2 target, void (*sound)()) {
    const auto announce = [sound] {
        if (sound) sound();
    };
    // Drops an earlier swing that is still waiting or moving, which would otherwise pull the tool
    // elsewhere.
    tool->stopActions();
    tool->run(delay(wait), announce, backInOut(moveTo(0.3f, target)));
}

Action goHome(Vec2 home) {
    return together(backOut(moveTo(0.45f, home)), SoundAction(kToolBackSound, 0.2f));
}

}  // namespace

void enterTool(Node* tool, Side from, float wait, float seconds) {
    playSlideSound(tool, wait, seconds);
    // The place is tested at the call, before the wait. A tool exactly on the edge has an overhang
    // of 0, and neither `enterTool` nor `exitTool` moves it.
    if (overhang(tool, from) <= 0) return;
    tool->run(delay(wait), appear(), moveBy(kSlideShare * seconds, outwards(from) * -kSlideLength),
              bounce(from, seconds));
}

void exitTool(Node* tool, Side to, float wait, float seconds) {
    playSlideSound(tool, wait, seconds);
    if (overhang(tool, to) >= 0) return;
    tool->run(delay(wait), bounce(to, seconds), moveBy(kSlideShare * seconds, outwards(to) * kSlideLength),
              vanish());
}

void ToolEntry(float wait, Node* tool, Vec2 target, bool withSound) {
    swing(wait, tool, target, withSound ? ToolEntrySound : nullptr);
}

void ToolExit(float wait, Node* tool, Vec2 target, bool withSound) {
    swing(wait, tool, target, withSound ? ToolExitSound : nullptr);
}

void ToolBackAction(Node* tool, Vec2 home, float wait) {
    // The z changes last, so the tool keeps its old one during the flight.
    tool->run(delay(wait), goHome(home), ZorderLocal(1));
}

void ToolBackAction1(Node* tool, Vec2 home, float wait) {
    tool->run(delay(wait), goHome(home));
}

void ToolBackToPositionEffect(Node* tool, Node* replacement, Vec2 home, float wait) {
    constexpr float kJumpSeconds = 0.5f;
    // The tool is not removed but parked far off the canvas. With a wait of 1, it is parked and
    // the replacement appears at 1.5 seconds.
    tool->runTagged(kToolMoveTag, delay(wait), jumpTo(kJumpSeconds, home, 150), placeAt({200000, 200000}));
    tool->run(delay(wait), SoundAction(kToolBackSound, 0.16f));
    replacement->run(delay(wait + kJumpSeconds), appear());
}

void MoveToPositionEffect(Node* node, Vec2 target, float wait) {
    node->runTagged(kToolMoveTag, delay(wait), backOut(moveTo(1, target)));
}

}  // namespace wembleton
