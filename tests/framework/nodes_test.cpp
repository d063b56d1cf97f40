/*
 * Checks the nodes that keep state between frames: item sprites, particle layers, sprites tied to
 * a bone, hue sprites and stickers. Most cases change a node, let time pass with a wait or a step,
 * and then read back its position, scale or picture. Several nodes also write to globals, such as
 * the table of sprite details and the flags that say a sticker is held, so the cases check that
 * these are cleared too. The sticker cases send touches through a shifted view.
 */
#include "framework/nodes/celebration.h"
#include "framework/nodes/skeleton_sprite.h"
#include "framework/nodes/sprite_with_hue.h"
#include "framework/nodes/sticker.h"
#include "framework/toolkit/skeletons.h"
#include "framework_fixture.h"
#include "support/drawing.h"

namespace wembleton {
namespace {

using ::testing::ElementsAre;
using NodesTest = FrameworkTest;

constexpr const char* kRing = "RoundIndication.png";

TEST_F(NodesTest, AnItemSpriteRemembersItsRestingScaleForAsLongAsItLives) {
    MSSprite* sprite = createSprite2(scene, kRing, {});
    // Fitting to twice the width makes the resting scale 2. The action then takes the sprite to 5
    // without touching that value, while a direct `setScaleY` does replace it.
    AdjustScale1(sprite, 2 * sprite->width());
    sprite->run(scaleTo(0.1f, 5));
    wait(0.2f);
    sprite->setScaleY(3);
    EXPECT_EQ(sprite->getOrgScaleX(), 2);
    EXPECT_EQ(sprite->getOrgScaleY(), 3);

    // A picture that cannot be found leaves the old one in place.
    sprite->setTexture("nothing.png");
    EXPECT_EQ(sprite->pictureName(), kRing);

    sprite->removeFromParent();
    step();
    EXPECT_TRUE(SpriteUniqueDetail.empty());
}

TEST_F(NodesTest, TwoCallsForABurstGiveTheSecondBurstAtTheFirstTime) {
    auto* layer = scene->add<ParticleSetup>();
    layer->ResetParticle(Burst::Big, {1, 1}, 1);
    wait(0.5f);
    layer->ResetParticle(Burst::Small, {200, 300}, 1);
    // The first call, at 0 s, asks for a burst at 1 s; the second, at 0.5 s, would by itself give
    // 1.5 s. At 1.05 s there is one burst, at the second call's position.
    wait(0.55f);
    ASSERT_EQ(layer->children().size(), 1u);
    EXPECT_THAT(layer->children()[0]->position(), IsAt(200, 300));
    // Praise is asked for the layer's parent, not for the layer itself.
    EXPECT_THAT(praised, ElementsAre(scene));

    layer->setName(kNoPraiseName);
    // With no particle data the burst still makes its sound, hence two sounds. The layer's new
    // name is what keeps the praise count at one.
    ParticleMAP["ToolCompleteParticle"] = nullptr;
    layer->ResetParticle(Burst::Small, {}, 0);
    wait(2);
    EXPECT_THAT(sounds, ElementsAre("PARTICLE 1.mp3", "PARTICLE 1.mp3"));
    EXPECT_EQ(praised.size(), 1u);
}

TEST_F(NodesTest, ASpriteFollowsItsBoneInWhatItIsToldTo) {
    auto data = std::make_shared<SkeletonData>();
    data->bones.push_back({.name = "head", .rest = {.position = {10, 20}, .rotation = 30, .scale = {2, 3}}});
    Skeleton* figure = createSkeletonAnimationWithData(scene, data, 1, {300, 300});
    auto* hat = make<SkeletonSprite>(kRing, figure);
    hat->AttachBone("head", {1, 2}, {0.5f, 0}, 5);
    step();
    // The offset is added without the bone's scale: 300 + 10 + 1 = 311 and 300 + 20 + 2 = 322. The
    // rotation is 30 + 5 = 35.
    EXPECT_THAT(hat->toWorld(hat->size().center()), IsAt(311, 322));
    EXPECT_EQ(hat->rotation(), 35);
    // The axes change places: the bone's y scale of 3 becomes the sprite's x scale, and its x
    // scale with the extra 0.5 becomes the y scale, 2.5.
    EXPECT_EQ(hat->scaleX(), 3);
    EXPECT_EQ(hat->scaleY(), 2.5f);

    hat->CanUpdatePosition(false);
    hat->setPosition({7, 7});
    step();
    EXPECT_THAT(hat->position(), IsAt(7, 7));
}

using HueTest = DrawingTest;

TEST_F(HueTest, AThirdOfATurnPassesEachPrimaryToTheNext) {
    const Color grey{90, 90, 90};
    for (const auto& [before, after] :
         {std::pair{kRed, kGreen}, {kGreen, kBlue}, {kBlue, kRed}, {grey, grey}}) {
        // The sprites pile up in the same place, so the pixel has to come from the newest. Grey
        // has no hue and must come through unchanged.
        scene->add<SpriteWithHue>(Picture(Image(40, 40, before)))->setHue(2 * kPi / 3);
        EXPECT_PRED2(isNear, pixel(shot(), 5, 5), after);
    }
}

/// A sticker in a view that is shifted, as it is on a tall phone.
class StickerTest : public FrameworkTest {
protected:
    static constexpr Vec2 kShift{0, 170};
    static constexpr Vec2 kCenter{400, 400};

    StickerTest() {
        view->setPosition(kShift);
        picture = createScaleRotateSprite(view, kRing, kCenter, 0, 0)->picture();
        const Size frame = picture->children()[0]->size();
        // The handle sits on one corner of the frame, as an offset from the centre. The delete
        // button is on the opposite corner, at minus this offset.
        toHandle = {frame.width / 2, -frame.height / 2};
    }

    static void down(Vec2 point) {
        // Tests give points in the view's own space; the shift turns them into stage points.
        // Without it each touch would land 170 points too low.
        input().touchDown(0, point + kShift);
        step();
    }
    static void move(Vec2 point) {
        input().touchMove(0, point + kShift);
        step();
    }
    static void up() {
        input().touchUp(0);
        step();
    }

    Layer* view = scene->add<Layer>();
    Sprite* picture;
    Vec2 toHandle;
};

TEST_F(StickerTest, OnlyTheTopOneIsDraggedAndNeverIntoTheTray) {
    Sprite* top = createScaleRotateSprite(view, kRing, kCenter, 0, 0)->picture();
    down(kCenter + Vec2{10, 0});
    move({110, 50});
    EXPECT_TRUE(isStikerInUse && isStikerTap);
    up();
    EXPECT_FALSE(isStikerInUse || isStikerTap);
    // The finger took hold 10 points right of the centre, so x is 110 - 10 = 100. The same sum
    // gives y = 50, but a sticker is stopped at 200.
    EXPECT_THAT(top->position(), IsAt(100, 200));
    EXPECT_EQ(picture->position(), kCenter);
}

TEST_F(StickerTest, TheHandleTurnsWithoutResizingAndResizesWithinLimits) {
    down(kCenter + toHandle);
    const float reach = toHandle.length();
    // Both moves stay at the handle's own distance from the centre, so they can only turn the
    // sticker.
    move(kCenter + Vec2{reach, 0});
    move(kCenter + Vec2{0, reach});
    EXPECT_EQ(picture->scale(), 1);
    // The remainder drops whole turns, so 230 and -130 count as the same angle.
    EXPECT_NEAR(std::remainder(picture->rotation(), 360), -130, 0.01);

    move(kCenter + Vec2{0, reach + 12.5f});
    EXPECT_FLOAT_EQ(picture->scale(), 1.03f);
    // x changes with each move so that each is a real movement. The size must stop at 1.5 however
    // many follow, and at 0.5 on the way back.
    for (int i = 0; i < 30; ++i) move(kCenter + Vec2{i, 400});
    EXPECT_EQ(picture->scale(), 1.5f);
    for (int i = 0; i < 30; ++i) move(kCenter + Vec2{i % 2, 1});
    EXPECT_EQ(picture->scale(), 0.5f);
}

TEST_F(StickerTest, TheDeleteButtonWorksOnlyWhileItShows) {
    // By now the buttons have gone, so the touch on the delete corner removes nothing. A tap on
    // the picture brings them back.
    wait(1.7f);
    down(kCenter - toHandle);
    up();
    ASSERT_EQ(view->children().size(), 1u);

    down(kCenter);
    up();
    down(kCenter - toHandle);
    EXPECT_TRUE(view->children().empty());
}

TEST_F(StickerTest, OneThatLeavesWhileHeldDoesNotLockTheNext) {
    down(kCenter);
    ASSERT_TRUE(isStikerInUse);
    // The finger never lifts, so the flag can be cleared only by the sticker's leaving.
    director().replace(make<Scene>());
    step();
    EXPECT_FALSE(isStikerInUse);
}

}  // namespace

}  // namespace wembleton
