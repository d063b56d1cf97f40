/*
 * Builds the burger from seven tools, used strictly one after another. offer() makes a tool
 * current, a press on its slot picks it up, and the drag then either spreads it over the bun or
 * places a piece. When a tool is done the next one is offered; after the cheese the panel first
 * turns its page, and after the mayonnaise the top bun falls and the next step begins. All layers
 * exist from the start but are transparent, and missing_ lists those that each tool still has to
 * fill in.
 */
#include "levels/burger_pizza/burger/burger_assembly.h"

#include "levels/burger_pizza/burger/burger_layout.h"
#include "levels/burger_pizza/burger/burger_serving.h"

namespace wembleton {
namespace {

using Tool = BurgerView3::Tool;

/// Four on the first page and three on the second.
constexpr Vec2 kSlots[] = {{115, 600}, {115, 440}, {115, 280}, {115, 120},
                           {115, 570}, {115, 360}, {115, 150}};

struct ToolLook {
    const char* voice;
    const char* carried;
    /// What its slot shows while it is carried, if that changes.
    const char* emptied = nullptr;
    Vec2 anchor{0.5f, 0};
    float scale = 1;
};

// Looked up by position, so the rows have to stay in the order of the Tool values, which start at
// 1.
constexpr ToolLook kTools[] = {
    {"Apply butter on it.mp3", "SW1_Movetool1.png", "SW1_PanelTool1_1.png", {0.6f, 0.8f}},
    {.voice = "add some lettuce.mp3", .carried = "BGR3_Cabage1.png", .scale = 0.5f},
    {"put beef on it.mp3", "BGR3_Movetool3.png", "BGR3_PanelTool3_1.png"},
    {"Add a cheese slice.mp3", "BGR3_Movetool4.png"},
    {"put onion slice on it.mp3", "BGR3_Movetool5.png"},
    {"now add the tomato slices.mp3", "BGR3_Movetool6.png"},
    {"apply some mayonnaise.mp3", "SW1_Movetool7.png"},
};

// A tool that lays a pair of pieces has two of these.
struct StackLayer {
    Tool tool;
    const char* picture;
    Vec2 position;
};

constexpr Vec2 kButterPlace{337, 498};
constexpr Vec2 kMayonnaisePlace{326, 561};

/// From the bottom up.
constexpr StackLayer kStack[] = {
    {Tool::Butter, "BGR3_Butter.png", kButterPlace},
    {Tool::Lettuce, "BGR3_Cabage1.png", {361, 505}},
    {Tool::Lettuce, "BGR3_Cabage2.png", {303, 509}},
    {Tool::Patty, "BGR3_Movetool3.png", {330, 509}},
    {Tool::Cheese, "BGR3_Movetool4.png", {330, 519}},
    {Tool::Onion, "BGR3_Movetool5.png", {399, 537}},
    {Tool::Onion, "BGR3_Movetool5.png", {260, 538}},
    {Tool::Tomato, "BGR3_Movetool6.png", {398, 562}},
    {Tool::Tomato, "BGR3_Movetool6.png", {257, 562}},
    {Tool::Mayonnaise, "BGR3_BurgerMayo.png", kMayonnaisePlace},
};
/// Where the star of a pair of pieces sets out.
constexpr Vec2 kStackMiddle{335, 520};
constexpr Vec2 kTopBunPlace{330, 624};
constexpr Vec2 kTopBunFall{0, -1000};

constexpr Vec2 kSpreadSpots[] = {
    {231, 521}, {472, 500}, {337, 461}, {328, 541}, {334, 504}, {196, 498}, {249, 470}, {425, 471},
    {407, 535}, {395, 505}, {267, 502}, {291, 504}, {310, 503}, {350, 502}, {375, 505}, {412, 504},
    {433, 503}, {244, 502}, {219, 502}, {261, 528}, {289, 531}, {356, 535}, {379, 531}, {429, 527},
    {457, 481}, {396, 473}, {368, 469}, {304, 472}, {273, 467}, {215, 481}, {328, 486}, {315, 528},
    {454, 518}, {366, 491}, {341, 522}, {261, 485}, {300, 459}, {415, 485}, {382, 461}, {293, 487},
};
// 38 of the 40 spots are enough, so the child need not hunt for the last two.
constexpr RubToCover::Rules kSpreadRules{.spots = kSpreadSpots, .spotsNeeded = 38, .opacityPerMove = 2};

struct Spreader {
    Vec2 ring;
    /// From the finger to the knife's tip, or to where the mayonnaise lands.
    Vec2 reach;
    float rotation;
};

constexpr Spreader kKnife{.ring = {333, 498}, .reach = {-10, -200}, .rotation = 0};
constexpr Spreader kBottle{.ring = {335, 540}, .reach = {-295, -120}, .rotation = -90};

constexpr float kPageTurnLockSeconds = 3;
/// Half the width of the strokes that the hand shows over the bun.
constexpr float kSpreadHintStroke = 110;

const ToolLook& lookOf(Tool tool) {
    // Tool 1, the butter, is at index 0.
    return kTools[tool - 1];
}

bool isSpread(Tool tool) {
    return tool == Tool::Butter || tool == Tool::Mayonnaise;
}

const Spreader& spreaderOf(Tool tool) {
    // Every tool but the butter gets the bottle, so this is meaningful only where isSpread()
    // holds.
    return tool == Tool::Butter ? kKnife : kBottle;
}

Action spreadingStroke(Tool tool) {
    if (tool == Tool::Butter) {
        // Both strokes end with the picture that the tool is carried with, so it looks unchanged
        // between strokes.
        return ImageChanges({"SW1_Movetool1_1.png", "SW1_Movetool1_2.png", "SW1_Movetool1.png"}, 0.1f);
    }
    return ImageChanges({"SW1_Movetool7_1.png", "SW1_Movetool7.png"}, 0.07f);
}

Tool nextAfter(Tool tool) {
    // Not for the mayonnaise: no tool follows it, and finishSpreading() closes the burger instead.
    return static_cast<Tool>(tool + 1);
}

}  // namespace

BurgerView3::BurgerView3() : KitchenStep(burger::kBackground) {}

void BurgerView3::Create_PlayArea() {
    // The stack has to come first, since offer() reaches into missing_ for the layer that the
    // butter fills.
    addStack();
    panel_ = add<ToolPanel>(ToolPanel::Edge::Bottom, "BGR3_PanelTool%d.png", kSlots);
    panel_->open(Cheese, false);
    offer(Butter);
}

void BurgerView3::addStack() {
    createSprite(this, burger::kBoard, burger::kBoardPlace);
    bottomBun_ = createSprite(this, burger::kBottomBun, burger::kBottomBunPlace);
    for (const StackLayer& layer : kStack) {
        Sprite* sprite = createSprite(this, layer.picture, layer.position);
        sprite->setOpacity(0);
        // Keeps the order of kStack, so front() is the piece that the hints point at, such as the
        // lettuce at {361, 505}.
        missing_[layer.tool].push_back(sprite);
    }
    // Waits above the screen at y = 624 + 1000 = 1624, until closeBurger() drops it by the same
    // 1000.
    topBun_ = createSprite(this, burger::kTopBun, kTopBunPlace - kTopBunFall);
    topBun_->setScale(0.95f, 0.8f);
}

void BurgerView3::onPress() {
    // A press anywhere but on the current tool's slot does nothing.
    if (panel_->offeredAt(touchPoint) == tool_) pickUp();
}

// Taking and returning a tool

void BurgerView3::offer(Tool tool) {
    const ToolLook& look = lookOf(tool);
    tool_ = tool;
    carried_ = addCarried(look.carried, look.anchor);
    carried_->setScale(look.scale);
    // Made once for each offer and not for each drag, so what has been spread still counts after
    // the child lets go and picks the tool up again.
    if (isSpread(tool)) spreading_.emplace(missing_[tool].front(), kSpreadRules);

    panel_->enable_Tool(tool);
    after(1, [voice = look.voice] { PlayVocal(0, voice); });
    showHowToUse(burger::kToolHintDelay);
}

void BurgerView3::showHowToUse(float wait) {
    const Vec2 slot = panel_->slotPosition(tool_);
    if (!isSpread(tool_)) return hints_->ShowHandHint(wait, slot, missing_[tool_].front()->position());

    // To the bun, and then to and fro over it without lifting.
    const Vec2 ring = spreaderOf(tool_).ring;
    // For the butter the hand goes from x = 333 to 443, to 223, to 443 and back to 333, all at y =
    // 498.
    const Vec2 stroke{kSpreadHintStroke, 0};
    hints_->after(wait, [this, path = std::vector{slot, ring, ring + stroke, ring - stroke, ring + stroke,
                                                  ring}] { hints_->ShowHandHint(path); });
}

void BurgerView3::pickUp() {
    TapSound();
    hints_->HideHandHint();
    carried_->setPosition(touchPoint);
    if (const char* emptied = lookOf(tool_).emptied) panel_->tool(tool_)->setPicture(emptied);
    // The slot stays empty while the bottle is out. putAway() restores it.
    if (tool_ == Mayonnaise) panel_->tool(tool_)->hide();

    if (isSpread(tool_)) {
        beginSpreading();
    } else {
        beginPlacing();
    }
}

void BurgerView3::putBack() {
    Touch_Method(kHandOverSeconds);
    putAway();
    showHowToUse(kReminderSeconds);
}

void BurgerView3::putAway() {
    park(carried_);
    panel_->restore(tool_);
    hints_->HideHint();
    // Only for pieces: stopBlinking() makes the layer transparent, which would wipe off butter or
    // mayonnaise that is half spread.
    if (!isSpread(tool_)) stopBlinking();
}

// Butter and mayonnaise

void BurgerView3::beginSpreading() {
    hints_->ShowRoundHint(spreaderOf(tool_).ring, 0);
    grip_ = SpreadingGrip(spreaderOf(tool_).reach);
    // Names no carried sprite, unlike beginPlacing(), because here the grip moves the tool in
    // spread().
    beginDrag({.advance = [this] { return spread(); },
               .done = [this] { finishSpreading(); },
               .abandoned = [this] { putBack(); }});
}

bool BurgerView3::spread() {
    const Sprite* layer = missing_[tool_].front();
    carried_->setRotation(spreaderOf(tool_).rotation);
    const Rect brush = grip_.follow(carried_, touchPoint, layer->box());

    // The butter sounds anywhere on the bun, the mayonnaise only over its own layer.
    const Sprite* surface = tool_ == Butter ? bottomBun_ : layer;
    // The order matters: away from the surface play() is not even asked. Its answer also paces the
    // animation, as a stroke begins only when the sound does.
    if (brush.intersects(surface->box()) && spreadSound_.play()) {
        hints_->HideHint();
        carried_->run(spreadingStroke(tool_));
    }
    return spreading_->rub(brush);
}

void BurgerView3::finishSpreading() {
    putAway();
    AddParticleWithDelay(this, burger::kBottomBunPlace, 0.5f);
    panel_->disable_Tool();
    // The star sets out from the butter's place for both spreads.
    panel_->tickOff(tool_, 0.5f, kButterPlace);

    if (tool_ == Mayonnaise) {
        after(0.5f, [this] { closeBurger(); });
    } else {
        offer(nextAfter(tool_));
    }
}

// Lettuce, patty, cheese, onion and tomato

void BurgerView3::beginPlacing() {
    // Of a pair only the first missing piece blinks, yet the child may fill either place.
    missing_[tool_].front()->run(blink(0.5f, 150));
    beginDrag({.carried = carried_,
               .advance = [this] { return pieceUnderCarried() != nullptr; },
               .done = [this] { place(pieceUnderCarried()); },
               .abandoned = [this] { putBack(); }});
}

Sprite* BurgerView3::pieceUnderCarried() const {
    for (Sprite* piece : missing_[tool_]) {
        // The hand takes the finger to the piece's place, which a small child does with the finger itself.
        if (piece->box().contains(getMidPoint(carried_)) || piece->box().contains(touchPoint)) return piece;
    }
    return nullptr;
}

void BurgerView3::place(Sprite* piece) {
    Touch_Method(kHandOverSeconds);
    // Has to come before the piece is shown: while it is still in missing_, putAway() stops its
    // blinking and makes it transparent, which would undo the full opacity set below.
    putAway();
    std::erase(missing_[tool_], piece);
    audio().playEffect("common fruit put .mp3");
    piece->setOpacity(255);
    // No displacement and a height of 10, so the piece hops on the spot.
    piece->run(jumpBy(0.5f, {}, 10));

    // The cheese ends a page, and settles for a moment before that is celebrated.
    const float settle = tool_ == Cheese ? 0.1f : 0;
    AddParticleWithDelay(this, piece->position(), settle + 0.6f);
    // The other piece of a pair needs the same tool again.
    if (!missing_[tool_].empty()) return showHowToUse(kReminderSeconds);

    // Spreads never get here, so this leaves lettuce, onion and tomato.
    const bool isPair = tool_ != Patty && tool_ != Cheese;
    panel_->disable_Tool();
    panel_->tickOff(tool_, settle + 0.5f, isPair ? kStackMiddle : piece->position());
    if (tool_ == Cheese) {
        turnPage();
    } else {
        offer(nextAfter(tool_));
    }
}

void BurgerView3::stopBlinking() {
    for (Sprite* piece : missing_[tool_]) {
        piece->stopActions();
        // Stopping the blink alone could leave the piece half visible.
        piece->setOpacity(0);
    }
}

void BurgerView3::turnPage() {
    // The 3 seconds outlast the 2.9 after which the second page's first tool is offered.
    Touch_Method(kPageTurnLockSeconds);
    run(delay(0.6f), startSound("panel exit.mp3"));
    panel_->slideOut(2.6f);
    after(2.9f, [this] {
        panel_->slideIn(0);
        panel_->showPage(Onion, Mayonnaise, 0);
        // Comes last, because the onion's slot belongs to the page that has just been shown.
        offer(Onion);
    });
}

void BurgerView3::closeBurger() {
    const auto celebrate = [this] { AddParticleWithDelay(this, kMayonnaisePlace, 0.5f); };
    // The bun waits 1 second, falls for 0.5 and rests for 1, so the next step begins 2.5 seconds
    // after this call. The particles, due half a second after the landing, still fit in.
    topBun_->run(delay(1), startSound("drop_1.mp3"), moveBy(0.5f, kTopBunFall), celebrate, delay(1),
                 [] { goTo<BurgerView4>(); });
}

}  // namespace wembleton
