/*
 * Assembles a bottle from numbered pictures, with its liquid, valve and stream as separate
 * children, and plays its pour. The expected order is `lower`, `pour`, `putBack`, but `putBack`
 * may come at any point and cuts a running pour short. `shutOff` is the common end of both ways.
 */
#include "levels/snowcone_cottoncandy/syrup_bottle.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr int kBehindGlassZ = -1;
constexpr int kOnGlassZ = 2;

// Opening the valve moves its picture 10 down.
constexpr Vec2 kValveShut{165, 86};
constexpr Vec2 kValveOpen{165, 76};
constexpr Vec2 kDrop{0, -30};
constexpr int kStreamFrames = 4;

}  // namespace

SyrupBottle::SyrupBottle(int syrup, Vec2 home) : syrup_(syrup), home_(home) {}

void SyrupBottle::init() {
    setPicture(piece(2));
    setPosition(home_);
    createSprite(this, piece(3), {166, 67}, kBehindGlassZ);
    liquid_ = createSprite(this, piece(4), {173, 149}, kBehindGlassZ);
    createSprite(this, piece(1), {167, 225}, kOnGlassZ);
    stream_ = createSprite(this, numbered("Pouring_%d_1.png", syrup_), {168, -132}, kOnGlassZ);
    stream_->hide();
    createSprite(this, piece(6), {165, 23}, kOnGlassZ);
    valve_ = createSprite(this, piece(7), kValveShut, kOnGlassZ);
}

// Piece 4 of syrup 3 is "L4_Color_3_4.png".
std::string SyrupBottle::piece(int number) const {
    return numbered("L4_Color_%d_%d.png", syrup_, number);
}

void SyrupBottle::lower() {
    // Reckoned from `home_` and not from the present position, so a second call does not sink the
    // bottle further. The bubbling started here goes on until `shutOff`.
    setPosition(home_ + kDrop);
    liquid_->run(frameLoop(0.3f, {piece(4), piece(5)}));
}

void SyrupBottle::pour(Callback poured) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kStreamFrames; ++frame)
        frames.push_back(numbered("Pouring_%d_%d.png", syrup_, frame));
    valve_->setPosition(kValveOpen);
    // Four frames share 2.4 s, 0.6 s for each. The bottle is shut before `poured` runs, so the
    // caller finds the valve closed and the stream hidden; the bottle itself stays lowered until
    // `putBack`.
    stream_->run(appear(), playFrames(kPourSeconds / kStreamFrames, frames),
                 [this, poured = std::move(poured)] {
                     shutOff();
                     poured();
                 });
}

void SyrupBottle::putBack() {
    setPosition(home_);
    // Drops the end of an unfinished pour along with its frames, so `poured` is not called for a
    // bottle that has been put back.
    stream_->stopActions();
    shutOff();
}

void SyrupBottle::shutOff() {
    liquid_->stopActions();
    valve_->setPosition(kValveShut);
    stream_->hide();
}

}  // namespace wembleton
