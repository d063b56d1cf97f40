/*
 * Plays clips on a small puppet described in JSON and checks the bones, slots and pixels that
 * result. `kAtlas` and `kPuppet` are parsed into data that several figures may share, while each
 * figure keeps a pose of its own. Expected values follow from the numbers in these two texts, and
 * `DamageIsRefused` edits `kPuppet` by searching for exact pieces of it, so a change to either
 * text reaches many tests.
 */
#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "support/drawing.h"

namespace engine {
namespace {

const std::string kAtlas = R"({"picture": "puppet.png", "pieces": {
    "open": {"source": [0, 0, 8, 8], "box": [-4, -4, 8, 8]},
    "shut": {"source": [8, 0, 8, 8], "box": [-4, -4, 8, 8]}}})";

// At rest the hand is at (10, 0) + (0, 100) = (10, 100). With the arm turned 90 degrees clockwise
// its offset becomes (100, 0), which puts it at (110, 0).
const std::string kPuppet = R"({
    "bones": [{"name": "arm", "position": [10, 0]}, {"name": "hand", "parent": "arm", "position": [0, 100]}],
    "slots": [{"name": "palm", "bone": "hand", "attachment": "open"}],
    "clips": {
        "point": {"duration": 1, "bones": {"arm": {"rotation": [[0, 90]]}}},
        "rest": {"duration": 0.5, "bones": {"arm": {"rotation": [[0, 0]]}}},
        "none": {"duration": 0},
        "grab": {"duration": 1, "slots": {"palm": {
            "attachment": [[0, "open"], [0.4, "shut"]], "alpha": [[0, 1], [1, 0]]}}}}})";

class Skeletons : public StageTest {
protected:
    // The bone's own origin, carried into the coordinates of the figure, not of the scene.
    static Vec2 handOf(const Skeleton* figure) { return figure->bone("hand")->toNode.apply(Vec2{}); }

    Skeleton* puppet_ = scene->add<Skeleton>(parseSkeletonData(kPuppet, kAtlas));
};

TEST_F(Skeletons, TheQueuePlaysInOrderAndTheLastClipEmptiesTheTrack) {
    puppet_->play(1, "point");
    puppet_->queue(1, "none");
    // "point" ends at 1 s, "none" takes no time, and the delay of 0.5 s puts the start of "rest"
    // at 1.5 s and its end at 2 s. The checks fall at 0.9, 1.7 and 2.1 s.
    puppet_->queue(1, "rest", false, 0.5f);
    wait(0.9f);
    EXPECT_EQ(puppet_->currentClip(1), "point");
    EXPECT_TRUE(puppet_->hasQueued(1));
    wait(0.8f);
    EXPECT_EQ(puppet_->currentClip(1), "rest");
    EXPECT_FALSE(puppet_->hasQueued(1));
    wait(0.4f);
    EXPECT_FALSE(puppet_->isPlaying(1));
}

TEST_F(Skeletons, ALoopGivesWayAtTheEndOfItsRound) {
    puppet_->play(0, "point", true);
    wait(2.5f);
    // The loop is halfway through its third round here, so the change is due at 3 s: "point" still
    // plays at 2.9 s. A looped clip of no length must then stay current without spinning forever.
    puppet_->queue(0, "none", true);
    wait(0.4f);
    EXPECT_EQ(puppet_->currentClip(0), "point");
    wait(1);
    EXPECT_EQ(puppet_->currentClip(0), "none");
}

TEST_F(Skeletons, BonesFadeIntoAClipCarryTheirChildrenAndYieldToAHigherTrack) {
    auto* twin = scene->add<Skeleton>(puppet_->data());
    puppet_->play(0, "point", true);
    wait(0.1f);
    // A tenth of a second in, the arm is about halfway to 90, and by 0.3 s the fade is over.
    EXPECT_NEAR(puppet_->bone("arm")->local.rotation, 45, 10);
    wait(0.2f);
    EXPECT_LT(distance(handOf(puppet_), {110, 0}), 0.01f);
    // The twin uses the same data but plays nothing, so it must keep the rest pose.
    EXPECT_EQ(handOf(twin), Vec2(10, 100));

    // Track 0 goes on looping "point", but the higher track holds the arm at 0 and wins.
    puppet_->play(1, "rest");
    wait(0.3f);
    EXPECT_EQ(handOf(puppet_), Vec2(10, 100));
    // The last argument scales the positions of the bones: half of (10, 100).
    EXPECT_EQ(handOf(make<Skeleton>(parseSkeletonData(kPuppet, kAtlas, 0.5f))), Vec2(5, 50));
}

TEST_F(Skeletons, AClipSwapsAndFadesASlotOnTopOfWhatWasSet) {
    puppet_->setSlotAlpha("palm", 0.5f);
    puppet_->setAttachment("palm", "");
    puppet_->play(0, "grab");
    wait(0.3f);
    EXPECT_EQ(puppet_->attachment("palm"), "open");
    wait(0.2f);
    EXPECT_EQ(puppet_->attachment("palm"), "shut");
    // Halfway through the clip its alpha is 0.5, which multiplies the 0.5 that was set. The swap
    // at 0.4 s is already done, for attachments change at their keys and do not blend.
    EXPECT_NEAR(puppet_->slotAlpha("palm"), 0.25f, 0.02f);
    wait(1);
    // Once the clip is over, the attachment set by hand is back; only `resetSlots` returns to the
    // one in the data.
    EXPECT_EQ(puppet_->attachment("palm"), "");
    puppet_->resetSlots();
    EXPECT_EQ(puppet_->attachment("palm"), "open");
}

TEST_F(Skeletons, UnknownNamesAndMissingDataAreIgnored) {
    for (Skeleton* figure : {puppet_, scene->add<Skeleton>(readSkeletonData("no.json", "no.atlas"))}) {
        figure->play(0, "dance");
        figure->queue(0, "dance");
        figure->setSlotAlpha("tail", 0);
        figure->setAttachment("tail", "open");
        figure->resetSlots();
        wait(0.1f);
        EXPECT_FALSE(figure->isPlaying(0));
        EXPECT_FALSE(figure->bone("tail"));
        EXPECT_EQ(figure->clipDuration("dance"), 0);
    }
}

TEST(SkeletonFiles, DamageIsRefused) {
    // Each pair breaks one rule, among them a bone that is its own parent, names that do not
    // exist, a key before time 0, a track without keys, a number too large for a float, and
    // nesting deep enough to exhaust a recursive parser.
    const std::pair<std::string, std::string> damages[] = {
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"([0.4, "shut"])", R"([0.4, "fist"])"},
        {R"([0.4, "shut"])", R"([-1, "shut"])"},
        {"[[0, 90]]", "[]"},
        {"[[0, 90]]", "[[0]]"},
        {"[[0, 90]]", "[[0, 1e300]]"},
        {R"("rotation")", R"("alpha")"},
        {R"({"duration": 0})", "7"},
        {"{", std::string(100000, '[')},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string text = kPuppet;
        // Only the first match is replaced. A text that is not found makes `replace` throw, so a
        // pair that no longer fits `kPuppet` cannot pass unnoticed.
        text.replace(text.find(sound), sound.size(), damaged);
        EXPECT_EQ(parseSkeletonData(text, kAtlas), nullptr) << damaged.substr(0, 30);
    }
    EXPECT_EQ(parseSkeletonData(kPuppet, "[]"), nullptr);
}

using SkeletonDrawing = DrawingTest;

TEST_F(SkeletonDrawing, TheChosenPieceIsDrawnOnItsBoneThroughAMirror) {
    Image pieces(16, 8, kRed);
    // Paints the right half, where "shut" has its source: i = 9 is the pixel (9, 1).
    for (int i = 0; i < 64; ++i) pieces.at(8 + i % 8, i / 8) = kBlue;
    const auto data = parseSkeletonData(kPuppet, kAtlas);
    data->picture = Picture(pieces);
    auto* puppet = scene->add<Skeleton>(data);
    puppet->setPosition({200, 0});
    puppet->setScale(-2, 2);
    // The mirrored scale takes the hand from (10, 100) to (200 - 2 * 10, 2 * 100), the centre of
    // the piece.
    EXPECT_PRED2(isNear, pixel(shot(), 180, 200), kRed);

    puppet->setAttachment("palm", "shut");
    puppet->setSlotAlpha("palm", 0.5f);
    EXPECT_PRED2(isNear, pixel(shot(), 180, 200), (Color{0, 0, 127}));
}

}  // namespace
}  // namespace engine
