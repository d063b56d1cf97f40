/*
 * Runs particle systems in a scene for set times, then checks how many particles live, where they
 * are and what colour they have. Most tests build a definition in code, while two parse it from a
 * property list, so that damaged files and extreme numbers go through the parser first. Positions
 * are turned into world coordinates before they are compared, since a system may keep them in its
 * own. The last test draws a frame and looks at two pixels.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "support/drawing.h"

namespace engine {
namespace {

std::string particleFile(const std::string& keys) {
    return "<plist><dict><key>texture</key><string>dot.png</string>" + keys + "</dict></plist>";
}

class Particles : public StageTest {
protected:
    static ParticleDefinition burstOf(int count) {
        ParticleDefinition definition;
        definition.count = count;
        // No duration means that all the particles start at once instead of in a stream.
        definition.duration = 0;
        return definition;
    }
};

TEST_F(Particles, AStreamFillsUpOverOneLifePlaysOutWhenStoppedAndRestarts) {
    auto* stream = scene->add<ParticleSystem>(ParticleDefinition{});
    wait(0.5f);
    // The default stream holds 30 particles that live one second, so half a second gives 15. Once
    // stopped, it loses them at the same rate.
    EXPECT_NEAR(stream->particleCount(), 15, 1);
    wait(3);
    EXPECT_NEAR(stream->particleCount(), 30, 1);

    stream->stop();
    wait(0.5f);
    EXPECT_NEAR(stream->particleCount(), 15, 2);
    stream->restart();
    EXPECT_EQ(stream->particleCount(), 0);
    wait(0.1f);
    EXPECT_GT(stream->particleCount(), 0);
}

TEST_F(Particles, RemovesItselfAfterItsLastParticleButNotWhileWaitingToStart) {
    // The Ref keeps the system alive after it has left the scene, so that its parent can still be
    // asked for.
    const Ref<ParticleSystem> burst = scene->add<ParticleSystem>(burstOf(20));
    burst->setRemovesItself(true);
    burst->stop();
    wait(2);
    ASSERT_EQ(burst->parent(), scene);

    burst->restart();
    // At 0.9 seconds all 20 still live; at 1.1 they are gone, and the system with them.
    wait(0.9f);
    EXPECT_EQ(burst->particleCount(), 20);
    wait(0.2f);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(Particles, FreeOnesStayBehindAndGroupedOnesFollowATurnedAndScaledParent) {
    for (const bool grouped : {false, true}) {
        auto* tool = scene->add<Node>();
        tool->setPosition({100, 100});
        tool->setRotation(70);
        // A mirrored and uneven scale, on top of the turn, shows up any step missed in converting
        // between the parent's space and the world.
        tool->setScale(-2, 0.5f);
        auto* system = tool->add<ParticleSystem>(burstOf(1));
        system->setGrouped(grouped);
        wait(0.1f);
        tool->setPosition({400, 300});

        const Vec2 shown = system->toWorld(system->looks().at(0).position);
        EXPECT_LT(distance(shown, grouped ? Vec2{400, 300} : Vec2{100, 100}), 0.01f) << grouped;
        // A scale of zero can't be inverted, and dividing by it would put infinity or NaN into the
        // positions.
        tool->setScale(0);
        wait(0.1f);
        EXPECT_TRUE(std::isfinite(system->looks().at(0).position.x));
    }
}

TEST_F(Particles, APourFromATiltedJugFallsStraightDown) {
    ParticleDefinition pour = burstOf(1);
    pour.gravity = {0, -1000};
    pour.uprightGravity = true;
    auto* system = scene->add<ParticleSystem>(pour);
    system->setRotation(-80);
    system->setScaleX(-1);
    wait(0.5f);

    const Vec2 shown = system->toWorld(system->looks().at(0).position);
    // Falling for half a second at 1000 gives 1000 * 0.5 * 0.5 / 2 = 125 straight down, whatever
    // the turn and mirroring. The margin of 6 allows for moving in steps.
    EXPECT_NEAR(shown.x, 0, 0.1f);
    EXPECT_NEAR(shown.y, -125, 6);
}

TEST_F(Particles, ConfettiTakesEveryColourOfItsFileAndLeavesTheGamesDiceAlone) {
    const auto confetti = parseParticleDefinition(
        particleFile("<key>duration</key><real>0</real><key>count</key><integer>60</integer>"
                     "<key>colors</key><array><string>#ff0000</string><string>#00ff0080</string></array>"));
    ASSERT_TRUE(confetti);
    seedRandom(7);
    auto* system = scene->add<ParticleSystem>(*confetti);
    wait(0.1f);

    std::set<std::vector<int>> seen;
    for (const auto& look : system->looks()) seen.insert({look.color.r, look.color.g, look.color.a});
    // A colour without alpha is opaque, and the 80 at the end of the other is hexadecimal for 128.
    // Two entries also mean that no blends occur.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{255, 0, 255}, {0, 255, 128}}));
    // The game's generator still gives the first number of seed 7, so the system drew none from
    // it.
    EXPECT_EQ(gameRandom().nextBits(), Random(7).nextBits());
}

TEST_F(Particles, DamagedFilesAreRefusedAndWildNumbersAreHarmless) {
    for (const char* text : {"", "\xff\xfe<", "<plist><array/></plist>", "<plist><dict/></plist>"}) {
        EXPECT_FALSE(parseParticleDefinition(text)) << text;
    }
    for (const std::string key :
         {"count", "shapes", "life", "duration", "headStart", "drag", "speed", "startSize"}) {
        // 1e30 is beyond any int, and 1e-40 is so small that one divided by it overflows a float.
        for (const std::string value : {"0", "-1e30", "1e30", "1e-40"}) {
            const auto wild =
                parseParticleDefinition(particleFile("<key>" + key + "</key><real>" + value + "</real>"));
            ASSERT_TRUE(wild);
            auto* system = scene->add<ParticleSystem>(*wild);
            wait(0.1f);
            EXPECT_LE(system->particleCount(), ParticleDefinition::kMaxCount);
            for (const auto& look : system->looks()) {
                // The sum is finite only if both parts are, so one check covers position and size.
                ASSERT_TRUE(std::isfinite(look.position.y + look.size.x)) << key << " " << value;
            }
            system->removeFromParent();
        }
    }
}

using ParticleDrawing = DrawingTest;

TEST_F(ParticleDrawing, ParticlesShowOneCellInTheirColourAtTheSystemsScale) {
    Image row(16, 8, kWhite);
    nameFrame("row", Picture(row));
    ParticleDefinition definition;
    definition.texture = "row";
    // Splits the 16 by 8 picture into two square cells.
    definition.shapes = 2;
    definition.startSize = {40};
    definition.endSize = 40;
    auto* system = scene->add<ParticleSystem>(definition);
    nameFrame("row", {});
    system->setColor(kGreen);
    system->setPosition({200, 100});
    system->setScale(2);
    step();

    const Image frame = shot();
    // Size 40 at scale 2 is 80, so the square spans 160 to 240 across and 60 to 140 up. The first
    // point lies just inside its corner and the second just past its side, which the whole row
    // drawn at that height would cover.
    EXPECT_PRED2(isNear, pixel(frame, 235, 135), kGreen);
    EXPECT_PRED2(isNear, pixel(frame, 245, 100), kBlack);
}

}  // namespace
}  // namespace engine
