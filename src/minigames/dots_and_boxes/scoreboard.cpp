/*
 * Draws both sides' portraits, names and scores and marks the side to move. Construction builds
 * one Corner for each side and a single sign that both share. Player_Change then brings all of it
 * in line with the rules, so the owner has to call it after each change of score or turn, and once
 * at the start.
 */
#include "minigames/dots_and_boxes/scoreboard.h"

#include "engine/render/clip_node.h"

namespace wembleton::dots {
namespace {

// By side.
constexpr Vec2 kGoalBoardPlaces[]{{120, 865}, {120, 75}};
constexpr const char* kPlaqueIcons[]{"CTD_LS_Icon1.png", "CTD_LS_Icon3.png"};

constexpr const char* kFaceMask = "CTD_ForMask.png";
constexpr float kFrameScaleToMove = 0.85f;
constexpr float kFrameScaleWaiting = 0.75f;
constexpr int kHighlightFrames = 31;

Node* makeAvatar() {
    // The number from getAvatarPic() picks the file: 3 gives FB_AvtarPIC3.png.
    auto* window = make<ClipNode>(make<Sprite>(kFaceMask), 0.7f);
    window->add<Sprite>(numbered("FB_AvtarPIC%d.png", getAvatarPic()))->setScale(0.9f);
    return window;
}

Action glowPulse() {
    // Each pulse ends at scale 1.3, so the scale is set back first. Without this, the second pulse
    // would have nothing left to grow.
    return sequence(instant([](Node& glow) { glow.setScale(0.9f); }),
                    together(sequence(fadeIn(0.5f), fadeOut(0.5f)), scaleTo(1, 1.3f)));
}

}  // namespace

// The label is a child of the sign and is centred by its size, so goalBoard_ has to stay declared
// before turnLabel_.
Scoreboard::Scoreboard(Mode mode)
    : mode_(mode),
      goalBoard_(createSprite(this, "CTD_Goal_Board.png", kGoalBoardPlaces[0])),
      turnLabel_(
          createVerbatimLabel(goalBoard_, "", 41, {202, 41}, goalBoard_->size().center() + Vec2{0, 1})) {
    goalBoard_->setScale(0.8f);
    for (const Side side : kSides) {
        // The portrait comes first because the name is placed from the frame that it creates.
        addPortrait(side);
        addNameAndPlaque(side);
    }
}

void Scoreboard::addPortrait(Side side) {
    Corner& corner = corners_[indexOf(side)];
    const Vec2 place = kGoalBoardPlaces[indexOf(side)] + Vec2{goalBoard_->width() / 2 + 98, 0};
    corner.frame = createSprite(this, "CTD_FrameUnSelected.png", place);
    const Vec2 center = corner.frame->size().center();

    const auto frames = numberedRange("CTD_SelectedEffect%d.png", 1, kHighlightFrames);
    corner.highlight = createSprite(corner.frame, frames.front(), center);
    // The loop runs in both corners from the start. A change of turn merely shows or hides it.
    corner.highlight->run(frameLoop(0.0322f, frames));

    // The mask's own picture is the second side's face.
    Node* face = side == Side::First ? makeAvatar() : make<Sprite>(kFaceMask);
    corner.frame->addChild(face, -1)->setPosition(center);
}

void Scoreboard::addNameAndPlaque(Side side) {
    Corner& corner = corners_[indexOf(side)];
    const Vec2 namePlace = corner.frame->position() + Vec2{corner.frame->width() / 2 + 138, 40};
    createLabelTTF(this, textsOf(mode_, side).name, 40, {137, 40}, namePlace)->setOutline(kBlack, 2);

    Sprite* plaque = createSprite(this, "CTD_PlayerBack.png", namePlace - Vec2{0, 65});
    plaque->setScale(0.85f);
    const Vec2 center = plaque->size().center();
    createSprite(plaque, kPlaqueIcons[indexOf(side)], {5, center.y});
    corner.score = createVerbatimLabel(plaque, "0", 44, {98, 44}, center + Vec2{14, 3}, kInk);
    corner.glow = createSprite(plaque, "CTD_TurnGLow.png", center - Vec2{20, 0}, -1);
}

// Scores and marks are rewritten for both sides from the rules, so repeated calls do no harm. The
// last step writes the turn on the sign, so any other announcement has to come after this call to
// stay readable.
void Scoreboard::Player_Change(const Rules& rules) {
    for (const Side side : kSides) {
        const Corner& corner = corners_[indexOf(side)];
        corner.score->setText(std::to_string(rules.score(side)));
        setToMove(corner, side == rules.sideToMove());
    }
    goalBoard_->setPosition(kGoalBoardPlaces[indexOf(rules.sideToMove())]);
    announce(textsOf(mode_, rules.sideToMove()).turn);
}

void Scoreboard::setToMove(const Corner& corner, bool isToMove) {
    corner.frame->setPicture(isToMove ? "CTD_FrameSelected.png" : "CTD_FrameUnSelected.png");
    corner.frame->setScale(isToMove ? kFrameScaleToMove : kFrameScaleWaiting);
    corner.highlight->setVisible(isToMove);
    corner.glow->setVisible(isToMove);
    // Stopping first keeps a repeated call for the same side from running two pulses at once on
    // one glow.
    corner.glow->stopActions();
    if (isToMove) corner.glow->run(forever(glowPulse(), delay(0.2f)));
}

}  // namespace wembleton::dots
