/*
 * Draws a cotton-candy machine from one of two tables of pictures and places, and animates its
 * head, sugar and floss. A round runs `switchOn`, `setFlavour`, `showSugar`, `showFloss` and at
 * last `switchOff`, which empties the bowl for the next flavour. Sugar and floss are present from
 * the start and are shown or hidden by opacity alone.
 */
#include "levels/snowcone_cottoncandy/floss_machine.h"

namespace wembleton {

/// The pictures of a machine and where they lie in it.
struct FlossMachineModel {
    struct Piece {
        const char* picture;
        Vec2 position;
    };

    /// All that lies behind the spinning head, back to front.
    std::vector<Piece> housing;
    /// Its picture takes the frame's number.
    Piece head;
    // Like the other places in this struct, in the machine's own coordinates, before its scale and
    // position apply.
    Vec2 sugar;
    Vec2 floss;
    float overlayScale;
    Piece bowlFront;
    Piece idleSwitch;
    const char* runningSwitch;
    Vec2 burst;
};

namespace {

constexpr Vec2 kPlace{-150, 195};
constexpr float kScale = 0.8f;
constexpr float kFrameSeconds = 0.1f;
constexpr int kHeadFrames = 4;
constexpr int kSwirlFrames = 6;

const FlossMachineModel kTableMachine{
    .housing = {{"ph2_Machine1masin.png", {539, 273}}, {"ph2_Machine1_class-back.png", {548, 353}}},
    .head = {"ph2_Machine1_Ani%d.png", {557, 366}},
    .sugar = {564, 384},
    .floss = {534, 384},
    .overlayScale = 0.8f,
    .bowlFront = {"ph2_Machine1_class-fant.png", {546, 350}},
    .idleSwitch = {"ph2_Machine1_butn.png", {544, 159}},
    .runningSwitch = "machine1_off.png",
    .burst = {539, 273},
};

const FlossMachineModel kCart{
    .housing = {{"machineShadow.png", {507, 164}},
                {"ph1_part1_Machin2_body.png", {520, 289}},
                {"ph1_part1_Machin2_class-back.png", {528, 369}}},
    .head = {"ph1_part1_Machin2_Ani_%d.png", {535, 379}},
    .sugar = {544, 449},
    .floss = {514, 449},
    .overlayScale = 0.65f,
    .bowlFront = {"ph1_part1_Machin2_class-fant.png", {529, 377}},
    .idleSwitch = {"ph1_part1_Machin2_butn.png", {527, 175}},
    .runningSwitch = "machine2_off-2.png",
    .burst = {413, 275},
};

std::string swirlPicture(int flavour, int frame) {
    return numbered("ph1_part1_FlavourAni_%d_%d.png", flavour, frame);
}

}  // namespace

// Type 1 is the table machine and any other number the cart. The reference stays valid because
// both models are static constants.
FlossMachine::FlossMachine(int machineType) : model_(machineType == 1 ? kTableMachine : kCart) {}

void FlossMachine::init() {
    setScale(kScale);
    setPosition(kPlace);
    for (const auto& [picture, position] : model_.housing) createSprite(this, picture, position);
    head_ = createSprite(this, numbered(model_.head.picture, 1), model_.head.position);
    // Children are added back to front: sugar and floss go in after the head and before the bowl's
    // front, so they appear inside the bowl.
    sugar_ = addOverlay(model_.sugar);
    floss_ = addOverlay(model_.floss);
    createSprite(this, model_.bowlFront.picture, model_.bowlFront.position);
    switch_ = createSprite(this, model_.idleSwitch.picture, model_.idleSwitch.position);
}

Sprite* FlossMachine::addOverlay(Vec2 position) {
    // Flavour 1 is only a placeholder, unseen at opacity 0 until `setFlavour` replaces it.
    Sprite* overlay = createSprite(this, swirlPicture(1, 1), position);
    overlay->setScale(model_.overlayScale);
    overlay->setOpacity(0);
    return overlay;
}

Vec2 FlossMachine::placeOfBurst() const {
    return toParentTransform().apply(model_.burst);
}

void FlossMachine::switchOn() {
    isOn_ = true;
    switch_->setPicture(model_.runningSwitch);
    audio().playEffect("cotton machine on off.mp3");
    motor_.play("Cotton candy machine.mp3");
    // Four frames of 0.1 s, so one round of the loop takes 0.4 s.
    head_->run(frameLoop(kFrameSeconds, numberedRange(model_.head.picture, 1, kHeadFrames)));
}

void FlossMachine::switchOff() {
    isOn_ = false;
    switch_->setPicture(model_.idleSwitch.picture);
    motor_.stop();
    head_->stopActions();
    sugar_->setOpacity(0);
    floss_->setOpacity(0);
}

void FlossMachine::setFlavour(int flavour) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kSwirlFrames; ++frame) frames.push_back(swirlPicture(flavour, frame));
    sugar_->setPicture(frames.front());
    // The last flavour's loop would otherwise go on running beside the new one, and both would set
    // the picture.
    floss_->stopActions();
    floss_->run(frameLoop(kFrameSeconds, frames));
}

void FlossMachine::showSugar(Callback shown) {
    // `shown` comes 2 s after the call, once the wait and the fade are both over.
    sugar_->run(delay(1), fadeIn(1), std::move(shown));
}

void FlossMachine::showFloss(float wait, float seconds) {
    floss_->run(delay(wait), fadeIn(seconds));
}

}  // namespace wembleton
