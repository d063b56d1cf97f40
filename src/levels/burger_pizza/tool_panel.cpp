/*
 * Runs a tray of numbered tools that waits off the screen, slides in and offers one tool at a
 * time. The frames, tools and ticks are built once in init, and a page is then chosen by showing
 * some slots and hiding the others. enable_Tool records the offered number, offeredAt tests a
 * touch against that tool alone, and disable_Tool clears it, so the two calls belong in pairs.
 */
#include "levels/burger_pizza/tool_panel.h"

#include "screens/screen.h"

namespace wembleton {
namespace {

/// How far the tray and its tools wait from their places, which is off the screen.
constexpr float kSlideLength = 500;
constexpr float kToolStagger = 0.2f;
constexpr int kDimmed = 150;
/// Over the food, and under whatever is carried.
constexpr int kStarZ = 10;

}  // namespace

// The slot positions are copied, but `pictures` is kept as a bare pointer and must outlive the
// tray.
ToolPanel::ToolPanel(Edge edge, const char* pictures, std::span<const Vec2> slots)
    : Sprite("ClassCleanPanel.png"), edge_(edge), pictures_(pictures) {
    for (const Vec2 position : slots) slots_.push_back({position});
}

void ToolPanel::init() {
    const bool liesOnItsSide = edge_ == Edge::Bottom;
    setAnchor({liesOnItsSide ? 0 : 1, 0.5f});
    setRotation(liesOnItsSide ? -90 : 0);
    setPosition(hidingPlace());

    int number = 0;
    for (Slot& each : slots_) furnish(each, ++number);
}

void ToolPanel::furnish(Slot& slot, int number) {
    const bool liesOnItsSide = edge_ == Edge::Bottom;
    // In the tray's own space: with the tray on its side, negative x points off the bottom edge.
    const Vec2 outwards{liesOnItsSide ? -kSlideLength : kSlideLength, 0};

    slot.frame = createSprite(this, "ClassCleanThumb.png", slot.position);
    slot.tool = createSprite(this, numbered(pictures_, number), slot.position + outwards);
    // Cancels the tray's turn, so that the tools stand upright on either edge.
    slot.tool->setRotation(-rotation());
    slot.tool->setOpacity(kDimmed);

    const Vec2 tickPlace = liesOnItsSide ? slot.tool->size().center() + Vec2{25, -25} : Vec2{25, 50};
    slot.tick = createSprite(slot.tool, "Img_Right_Mark.png", tickPlace);
    slot.tick->hide();
}

Vec2 ToolPanel::restingPlace() const {
    return edge_ == Edge::Bottom ? Vec2{384, nearBottom(160)} : Vec2{1024, 438};
}

Vec2 ToolPanel::hidingPlace() const {
    return restingPlace() + (edge_ == Edge::Bottom ? Vec2{0, -kSlideLength} : Vec2{kSlideLength, 0});
}

void ToolPanel::open(int count, bool withSound) {
    slideIn(kOpeningDelay, withSound);
    showPage(1, count, kOpeningDelay);
    parent()->run(delay(kOpeningDelay), startSound("panel entry.mp3"));
}

void ToolPanel::slideIn(float wait, bool withSound) {
    ToolEntry(wait, this, restingPlace(), withSound);
}

void ToolPanel::slideOut(float wait) {
    ToolExit(wait, this, hidingPlace());
}

void ToolPanel::showPage(int first, int last, float wait) {
    for (int number = 1; number <= std::ssize(slots_); ++number) {
        const Slot& each = slot(number);
        const bool isOnPage = number >= first && number <= last;
        each.frame->setVisible(isOnPage);
        each.tool->setVisible(isOnPage);
        // For a page of tools 3 to 5, they start 0.2, 0.4 and 0.6 seconds after `wait`.
        if (isOnPage) ToolEntry(wait + kToolStagger * (number - first + 1), each.tool, each.position);
    }
}

void ToolPanel::enable_Tool(int number) {
    offered_ = number;
    tool(number)->setOpacity(255);
    tool(number)->runTagged(kPulseTag, pulse(0.2f, 1.05f));
}

void ToolPanel::disable_Tool() {
    // Needs a tool on offer: with kNoTool, the lookup of slot 0 throws from at().
    Sprite* used = tool(std::exchange(offered_, kNoTool));
    used->setOpacity(kDimmed);
    // Only the pulse: a quick child can use a tool that is still sliding in.
    used->stopActionsTagged(kPulseTag);
    // The pulse may have been cut short while the tool was enlarged.
    used->setScale(1);
}

void ToolPanel::tickOff(int number, float wait, Vec2 from) {
    AddRightSignWithParticle(parent(), wait, from, slotPosition(number), slot(number).tick, kStarZ);
}

int ToolPanel::offeredAt(Vec2 point) const {
    return offered_ != kNoTool && isTapped(parent(), tool(offered_), point) ? offered_ : kNoTool;
}

void ToolPanel::restore(int number) {
    tool(number)->setPicture(numbered(pictures_, number));
    tool(number)->show();
}

// Takes the tray's present position out of the transformed point and puts the resting one in, so
// the tray's turn still counts.
Vec2 ToolPanel::slotPosition(int number) const {
    // Where the slot is with the tray at rest, even if that is still on its way.
    return toParentTransform().apply(slot(number).position) - position() + restingPlace();
}

}  // namespace wembleton
