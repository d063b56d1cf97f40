/*
 * Draws a puzzle's grid and pieces, and turns each accepted tap into slides, sign turns and portal
 * trips. The rules live in `puzzle_`, which changes at once, while the sprites catch up with it. A
 * move runs from `Box_Move` through `slideBoxes` to `runChecks`, which goes round again as long as
 * a portal carries a box and otherwise ends in `LC_Check`. `state_` stays at Moving all that time
 * and so keeps other taps out. Boxes have the same index in `boxes_`, in the level and in the
 * puzzle.
 */
#include "minigames/arrow_box/arrow_board.h"

namespace wembleton {
namespace {

constexpr Vec2 kFirstCell{163, 620};
constexpr float kPitch = 115;
// Signs and portals are created after the boxes, so the boxes need a higher z for these not to
// cover them.
constexpr int kBoxZ = 1;

constexpr float kSlideSeconds = 0.2f;
/// From a box coming out of a portal to the next checks.
constexpr float kPortalSeconds = 0.3f;
constexpr float kSwirlFrameSeconds = 0.15f;

Vec2 centerOf(int cell) {
    // Cells are numbered row by row from the top left, and y falls as the row grows. With five
    // cells to a side, cell 7 is row 1, column 2, which gives (163 + 230, 620 - 115) = (393, 505).
    const int row = cell / arrow::kSide;
    return kFirstCell + Vec2{cell % arrow::kSide, -row} * kPitch;
}

/// The arrow's picture points right.
float rotationOf(arrow::Direction direction) {
    // A quarter turn for each step in the enum's value, so this depends on the order in which the
    // directions are declared, with Right as 0.
    return 90 * static_cast<float>(direction);
}

Sprite* addArrow(Node* parent, Vec2 position, arrow::Direction direction) {
    Sprite* sprite = createSprite(parent, "Swipe_P_Sign.png", position);
    sprite->setRotation(rotationOf(direction));
    return sprite;
}

/// Sets a swirl turning in the middle of a portal's end.
void Anim_Start(Node* end) {
    const std::vector<std::string> frames = numberedRange("Swipe_Box_Anim_%d.png", 1, 4);
    createSprite(end, frames.front(), end->size().center())->run(frameLoop(kSwirlFrameSeconds, frames));
}

}  // namespace

ArrowBoard::ArrowBoard(const arrow::Level& level, Callback solved)
    : puzzle_(level), solved_(std::move(solved)) {}

void ArrowBoard::init() {
    for (int cell = 0; cell < arrow::kCellCount; ++cell) {
        createSprite(this, "Swipe_Back_Square.png", centerOf(cell));
    }
    Check_Levels();
}

void ArrowBoard::Check_Levels() {
    const arrow::Level& level = puzzle_.level();
    for (int box = 0; box < std::ssize(level.boxes); ++box) {
        const auto [cell, direction] = level.boxes[box];
        // Star and box belong together by index, and the shared picture number, one higher, shows
        // the player which goes with which.
        createSprite(this, numbered("Swipe_P_Star_%d.png", box + 1), centerOf(level.stars[box]));
        Sprite* body = createSprite(this, numbered("Swipe_P_Box_%d.png", box + 1), centerOf(cell), kBoxZ);
        // The arrow is a child of the box, so it travels along when the body moves.
        boxes_.push_back({body, addArrow(body, body->size().center(), direction)});
    }
    for (const arrow::Arrow& sign : level.signs) addArrow(this, centerOf(sign.cell), sign.direction);
    if (level.portal) {
        Anim_Start(createSprite(this, "Swipe_Box_In.png", centerOf(level.portal->entrance)));
        Anim_Start(createSprite(this, "Swipe_Box_Out.png", centerOf(level.portal->exit)));
    }
}

std::optional<int> ArrowBoard::boxAt(Vec2 point) const {
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        // Tests where the sprites are now, which during a slide can differ from the cells in
        // `puzzle_`.
        if (boxes_[box].body->box().contains(point)) return box;
    }
    return {};
}

void ArrowBoard::Box_Move(int box) {
    if (state_ != State::Resting) return;
    state_ = State::Moving;
    // The puzzle is already in its new state after this line; the slide only shows it.
    puzzle_.tap(box);
    slideBoxes(kSlideSeconds);
}

void ArrowBoard::slideBoxes(float checkDelay) {
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        // Moves all boxes to wherever the puzzle has them, so nothing here needs to know which
        // ones the move has shifted. For a box that stayed, the move leads to its own place.
        boxes_[box].body->run(moveTo(kSlideSeconds, centerOf(puzzle_.boxes()[box].cell)));
    }
    after(checkDelay, [this] { runChecks(); });
}

void ArrowBoard::runChecks() {
    // A slide that ends in this very step may not have had its turn yet.
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        // A leftover slide would also pull a box away again after `BOX_IN_OUT` has set it down at
        // the portal.
        boxes_[box].body->stopActions();
        boxes_[box].body->setPosition(centerOf(puzzle_.boxes()[box].cell));
    }
    // Signs come before the portal, and the win is checked only when no box was carried, since a
    // carried box is still on its way to its cell.
    BOX_ARROW_CHANGE();
    if (!BOX_IN_OUT()) LC_Check();
}

void ArrowBoard::BOX_ARROW_CHANGE() {
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        // The call does the turning in the puzzle and answers whether there was any; the sprite
        // then copies the new direction.
        if (!puzzle_.turnOnSign(box)) continue;
        playSound("Sparkle_S_6.mp3");
        boxes_[box].arrow->setRotation(rotationOf(puzzle_.boxes()[box].direction));
    }
}

bool ArrowBoard::BOX_IN_OUT() {
    const std::optional<arrow::Puzzle::Carried> carried = puzzle_.carryThroughPortal();
    if (!carried) return false;
    playSound("Sparkle_S_5.mp3");
    // The puzzle already holds the cell where the box ends up. The sprite jumps to `from`, and the
    // slide takes it on from there, after which the checks run again.
    boxes_[carried->box].body->setPosition(centerOf(carried->from));
    slideBoxes(kPortalSeconds);
    return true;
}

void ArrowBoard::LC_Check() {
    // The state is set before `solved_` is called, so the callback already sees a solved board.
    // This is also where a move that has not won lets taps in again.
    state_ = puzzle_.isSolved() ? State::Solved : State::Resting;
    if (!isSolved()) return;
    playSound("Sparkle_S_2.mp3");
    solved_();
}

}  // namespace wembleton
