/*
 * Carries out the moves that both crushers share, on parts that a subclass's init has made. In
 * order of use, the crusher slides in, opens its lid, takes the cubes, closes up and crushes; the
 * jug is then lifted, emptied into the bowl and returned. Timing rests on actions run by the
 * nodes, and missing particle files cost the flakes but not the sequence.
 */
#include "levels/snowcone_cottoncandy/crusher.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr Vec2 kEntry{600, 0};
constexpr Vec2 kExit{-800, 0};
constexpr int kCubeZ = 255;

}  // namespace

void Crusher::slideIn() {
    for (Node* part : children()) {
        // Steps back by the entry distance first, so that the slide ends exactly where init put
        // the part.
        part->setPosition(part->position() - kEntry);
        part->run(delay(0.5f), moveBy(kMoveSeconds, kEntry));
    }
}

void Crusher::openLid() {
    lid_->run(rotateTo(kMoveSeconds, layout_.openLidAngle));
}

void Crusher::takeCube(Sprite* cube, int index) {
    // Changes the parent before the flight, because cubeFlight gives its target in the hopper's
    // space.
    reparentInPlace(cube, hopper(), kCubeZ);
    cube->setPicture("p2_s1_ice_cube.png");
    cube->setScale(0.8f);
    cube->setRotation(0);
    cube->run(cubeFlight(index), startSound("Ice cube put.mp3"));
}

void Crusher::closeLid() {
    lid_->run(rotateTo(kMoveSeconds, 0));
    // The wait of 0.7 s lets the lid finish its 0.5 s turn before anything moves.
    for (Node* part : children()) part->run(delay(0.7f), moveBy(kMoveSeconds, layout_.workShift));
}

void Crusher::addCrushedIce(Node* parent, Vec2 position, int z) {
    crushedIce.emplace_back(createSprite(parent, "Mixer_inner_ice4.png", position, z))->setScale(0);
}

ParticleSystem* Crusher::addFlakes(Node* parent, Vec2 position) {
    ParticleSystem* flakes = AddParticle(parent, "makeice_Particl.plist", position, {.stopped = true});
    if (flakes) flakes->setScale(0);
    return flakes;
}

void Crusher::addPourFlakes(Vec2 lip) {
    bowlPourParticle = addFlakes(jug_, lip);
    if (bowlPourParticle) bowlPourParticle->setRotation(-80);
}

void Crusher::runFor(int bursts, float rest, Callback crushed) {
    const Action flakes = repeat(bursts, scaleTo(0.1f, 1), delay(0.5f), scaleTo(0.1f, 0));
    if (crushParticle) {
        crushParticle->restart();
        crushParticle->run(flakes, [this] { crushParticle->stop(); });
    }
    // The machine keeps the time, so the callback comes even without particles. With 3 bursts of
    // 0.7 s and a rest of 1 s, it is called at 3.1 s and the machine is gone 0.5 s later.
    machine_->run(delay(flakes.duration() + rest), std::move(crushed), moveBy(kMoveSeconds, kExit), vanish());
}

void Crusher::liftJug() {
    jugShadow_->setOpacity(0);
}

void Crusher::returnJug() {
    // The shadow waits until the jug has landed.
    jug_->run(moveTo(kMoveSeconds, layout_.jugHome), [this] { jugShadow_->setOpacity(255); });
}

void Crusher::emptyJugInto(const IceBowl& bowl) {
    for (Sprite* lump : crushedIce) lump->run(delay(0.1f), fadeOut(2));
    if (!bowlPourParticle) return;
    // Copies the bowl, since this runs after the call has returned and the reference may be gone.
    const auto start = [this, bowl] {
        // Between the bowl's back and its front, or the flakes would run down its outside.
        reparentInPlace(bowlPourParticle, bowl.bowl, bowl.ice->z() - 1);
        bowlPourParticle->setScale(1);
        bowlPourParticle->restart();
    };
    // Flakes fall from 0.1 s to 2.1 s, the same span in which the lumps fade out.
    run(delay(0.1f), start, delay(2), [this] { bowlPourParticle->stop(); });
}

}  // namespace wembleton
