/*
 * Checks the shared helpers that scenes are built from: hit tests, fitting, moving nodes between
 * parents, slides, sounds, particles and input locks. Most cases put plain boxes on an empty
 * scene, start an effect and look at the result just before and just after its time is up. The
 * fixture notes each sound that starts and each node that is praised, so the cases can count them.
 * Several effects change things that outlive them, such as the music volume or whether input is
 * on, and the cases check that these are put back.
 */
#include "framework/toolkit/input_lock.h"
#include "framework_fixture.h"

namespace wembleton {
namespace {

using ::testing::ElementsAre;
using ToolkitTest = FrameworkTest;

constexpr const char* kRing = "RoundIndication.png";
constexpr const char* kArrow = "ArrowIndication.png";

TEST_F(ToolkitTest, HitTestsWorkAcrossSpaces) {
    auto* tray = scene->add<Node>();
    tray->setPosition({100, 100});
    // On the stage the box's centre is at 100 + 200 = 300, and half its scaled width is 25. So 324
    // is inside and 326 is not; the extra flag carries the reach past 65 but not to 85.
    Node* box = addBox(tray, {200, 200});
    box->setScale(0.5f);

    EXPECT_TRUE(isTapped(box, {324, 300}));
    EXPECT_FALSE(isTapped(box, {326, 300}));
    EXPECT_TRUE(isTapped(box, {365, 300}, true));
    EXPECT_FALSE(isTapped(box, {385, 300}, true));
    EXPECT_FALSE(isObjectIntersect({240, 200}, box, tray));
    EXPECT_TRUE(isObjectIntersect({340, 300}, box, scene));

    box->hide();
    EXPECT_FALSE(isTapped(box, {300, 300}));
    // The form that also takes the scene ignores whether the box is hidden, and takes a null box
    // as not tapped.
    EXPECT_TRUE(isTapped(scene, box, {300, 300}));
    EXPECT_FALSE(isTapped(scene, nullptr, {300, 300}));
}

TEST_F(ToolkitTest, AMissingPictureGivesAnEmptySpriteThatIsSafeToFit) {
    Sprite* sprite = createSprite(scene, "nothing.png", {5, 5});
    // An empty sprite has no size to divide by, so its scale must stay at 1.
    AdjustScale1(sprite, 200);
    EXPECT_EQ(sprite->scale(), 1);
    EXPECT_THAT(missingFiles(), ElementsAre("nothing.png"));

    Node* tall = addBox(scene, {}, {100, 400});
    AdjustScale1(tall, 200);
    // The longer side decides: 200 / 400 = 0.5, where the width would have given 2.
    EXPECT_EQ(tall->scale(), 0.5f);
}

TEST_F(ToolkitTest, ReparentingMovesNothingOnTheScreen) {
    Node* from = addBox(scene, {100, 200});
    Node* to = addBox(scene, {500, 50});
    from->setScale(2);
    from->setRotation(30);
    to->setScale(0.5f);
    to->setRotation(-80);
    Node* node = addBox(from, {10, 20});
    // Two points are needed, because one could match while the rotation or the scale is wrong.
    const Vec2 low = node->toWorld({0, 0});
    const Vec2 high = node->toWorld({100, 70});

    reparentInPlace(node, to);
    EXPECT_EQ(node->parent(), to);
    EXPECT_THAT(node->toWorld({0, 0}), IsAt(low.x, low.y));
    EXPECT_THAT(node->toWorld({100, 70}), IsAt(high.x, high.y));
}

TEST_F(ToolkitTest, PausingSparesTheAdLayer) {
    Node* tool = addBox(addBox(scene, {}), {});
    Node* ads = addBox(scene, {});
    ads->setName(kLocalAdsName);
    // The banner has no special name itself; it is spared because it lies under the layer that
    // has.
    Node* banner = addBox(ads, {});

    pauseRecursive(scene, true, true);
    EXPECT_TRUE(tool->isPaused());
    EXPECT_FALSE(banner->isPaused());
    pauseRecursive(scene, true);
    EXPECT_FALSE(ads->isPaused());
    pauseRecursive(scene, false);
    EXPECT_FALSE(tool->isPaused());
}

TEST_F(ToolkitTest, AToolSlidesOnlyAcrossTheEdgeThatItIsToldOf) {
    // A slide covers 1000 points. A tool enters from the right only if it starts beyond the right
    // edge, so 1300 goes to 300 and 700 stays; from the left it must start beyond that edge. A
    // tool already at the edge it would leave by, 768 or 0, does not move.
    const struct {
        void (*slide)(Node*, Side, float, float);
        Side side;
        float from;
        float to;
    } cases[] = {
        {enterTool, Side::Right, 1300, 300}, {enterTool, Side::Right, 700, 700},
        {enterTool, Side::Left, -700, 300},  {enterTool, Side::Left, 1300, 1300},
        {exitTool, Side::Right, 300, 1300},  {exitTool, Side::Right, 768, 768},
        {exitTool, Side::Left, 300, -700},   {exitTool, Side::Left, 0, 0},
    };
    for (const auto& [slide, side, from, to] : cases) {
        Node* tool = addBox(scene, {from, 9});
        slide(tool, side, 0.2f, 1);
        wait(1.2f);
        EXPECT_THAT(tool->position(), IsAt(to, 9));
        // A tool that has left is hidden, but one that had nowhere to go stays visible.
        EXPECT_EQ(tool->isVisible(), slide == enterTool || from == to);
    }
}

TEST_F(ToolkitTest, ToolsThatSlideTogetherMakeOneSoundAndStoppingOneSilencesNoOther) {
    const auto slide = [this] {
        Node* tool = addBox(scene, {1300, 0});
        enterTool(tool, Side::Right, 0, 1);
        return tool;
    };
    keys::Sound_Entry.set(1);
    slide();
    wait(1);
    // The second tool starts a second after the first, and still adds no sound of its own.
    slide();
    wait(1.1f);
    EXPECT_EQ(sounds.size(), 1u);

    // This tool is stopped before its sound begins. The next one must not count on it, so exactly
    // one more sound is heard.
    slide()->stopActions();
    slide();
    step();
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ToolkitTest, AVoiceLineLowersTheMusicUntilItOrItsSceneEnds) {
    PlayVocal(1, "Tap Button.mp3");
    // The line starts after 1 s and lasts the 3 s that the host reports, so it ends at 4 s. The
    // music is still at full volume at 0.9 s, low at 3.9 s and back at 4.1 s.
    wait(0.9f);
    EXPECT_EQ(audio().musicVolume(), 1);
    wait(kVoiceSeconds);
    EXPECT_EQ(audio().musicVolume(), 0.3f);
    wait(0.2f);
    EXPECT_EQ(audio().musicVolume(), 1);

    PlayVocal(0, "Tap Button.mp3");
    wait(1);
    // The scene goes 1 s into a line of 3 s, so nothing is left in it to raise the music again
    // later.
    director().replace(make<Scene>());
    step();
    EXPECT_EQ(audio().musicVolume(), 1);

    // When the music is switched off, the end of a line must not bring it back.
    music = 0;
    audio().setMusicVolume(0);
    PlayVocal(0, "Tap Button.mp3");
    wait(kVoiceSeconds + 1);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(ToolkitTest, ALoopEndsWithItsActionItsNodeOrItsHandle) {
    Node* timed = addBox(scene, {});
    Node* removed = addBox(scene, {});
    timed->run(SoundAction("Tap Button.mp3", 4, true));
    removed->run(SoundAction("Tap Button.mp3", 60, true));
    auto handle = std::make_unique<LoopingSound>();
    handle->play("Tap Button.mp3");
    handle->play("Tool back.mp3");
    handle->keepPlaying("Tool back.mp3");
    wait(3.9f);
    // Each action starts one sound and the handle's two `play` calls start two. `keepPlaying` with
    // the file that is already on starts none. Three are still active because the handle's second
    // file replaced its first.
    EXPECT_EQ(sounds.size(), 4u);
    EXPECT_EQ(audio().activeSounds().size(), 3u);

    // Three different endings: the timed loop reaches its 4 s, one loses its node and one its
    // handle.
    removed->removeFromParent();
    handle.reset();
    wait(0.2f);
    EXPECT_TRUE(audio().activeSounds().empty());
}

TEST_F(ToolkitTest, AnImageChangeComesAfterItsTimeEvenIfItsSequenceIsStopped) {
    Sprite* sprite = createSprite(scene, kRing, {});
    sprite->runTagged(1, ZorderLocal(3), TagChange(10), ImageChange(kArrow, 0.5f));
    wait(0.4f);
    EXPECT_EQ(sprite->z(), 3);
    EXPECT_EQ(sprite->tag(), 10);
    EXPECT_EQ(sprite->pictureName(), kRing);

    // The sequence is stopped at 0.4 s, yet the picture changes at 0.5 s, because the change does
    // not depend on the sequence once it has begun.
    sprite->stopActionsTagged(1);
    wait(0.15f);
    EXPECT_EQ(sprite->pictureName(), kArrow);
    EXPECT_TRUE(sprite->isBusy());
}

TEST_F(ToolkitTest, EffectsLeaveANodeAsTheyFoundIt) {
    Node* panel = addBox(scene, {});
    Node* tapped = addBox(panel, {});
    tapped->setScale(0.5f, 2);
    tapped->setOpacity(150);
    TapEffect2(tapped);
    step(5);
    // The second tap comes while the first effect is running, so it must not take the changed
    // scale and opacity for the resting ones. The popup then fades the same node, which must
    // return to 150 and not to full opacity.
    TapEffect2(tapped);
    NEW_popupEnter(panel, addBox(scene, {}));
    EXPECT_EQ(tapped->opacity(), 0);
    wait(1);
    EXPECT_EQ(tapped->scaleX(), 0.5f);
    EXPECT_EQ(tapped->scaleY(), 2);
    EXPECT_EQ(tapped->opacity(), 150);
}

TEST_F(ToolkitTest, AParticleFileIsReadOnceAndKnownByItsFirstDot) {
    folder.write("own.plist", files().read("ToolApplyParticle.plist").value());
    ASSERT_TRUE(ParticleFileCache("own.plist"));
    // The file is damaged after its first reading, so a later success can come only from memory.
    // "own..plist" is found there because its name up to the first dot is also "own".
    folder.write("own.plist", "damaged");
    EXPECT_TRUE(ParticleFileCache("own.plist"));
    EXPECT_TRUE(ParticleFileCache("own..plist"));
    EXPECT_FALSE(AddParticle("nothing.plist", scene, {}));
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ToolkitTest, TheStarBecomesTheTickWithOrWithoutItsBursts) {
    for (const bool isDamaged : {false, true}) {
        if (isDamaged) ParticleMAP["ToolCompletionPar"] = nullptr;
        Node* view = addBox(scene, {});
        Node* tick = addBox(view, {600, 900});
        tick->setScale(0.5f);
        tick->hide();
        AddRightSignWithParticle(view, 0.5f, {100, 100}, {600, 900}, tick, 5);
        wait(2.3f);
        EXPECT_FALSE(tick->isVisible());
        wait(5);
        EXPECT_TRUE(tick->isVisible());
        EXPECT_EQ(tick->scale(), 0.5f);
        // With its burst the view ends up with one more child than the tick. Without it the tick
        // must still appear, at the same time and scale.
        EXPECT_EQ(view->children().size(), isDamaged ? 1u : 2u);
    }
}

TEST_F(ToolkitTest, ABurstAsksForPraiseOnlyInsideALevel) {
    Node* level = addBox(scene, {});
    Node* quiet = addBox(scene, {});
    Node* home = addBox(scene, {});
    Node* list = addBox(scene, {});
    quiet->setName(kNoPraiseName);
    links().isHomeScreen = [=](const Node* node) { return node == home; };
    links().isLevelList = [=](const Node* node) { return node == list; };
    // The last node is a child of the list, not the list itself, so being anywhere under a level
    // list is enough to go without praise.
    for (Node* node : {level, quiet, home, addBox(list, {})}) AddParticleWithDelay(node, {}, 0);
    step();
    input().setEnabled(false);
    AddParticleWithDelay(level, {}, 0);
    step();
    EXPECT_THAT(praised, ElementsAre(level));
    // All five bursts sound, including the one made while input was off; only the praise is held
    // back.
    EXPECT_EQ(sounds.size(), 5u);
}

TEST_F(ToolkitTest, ALockOnAllInputAndALockOnOneListenerEndEachInTheirOwnTime) {
    Node* owner = addBox(scene, {});
    TouchListener* listener = owner->listenForTouch({});
    InputLock all(owner);
    InputLock touch(owner, listener);

    // The locks run side by side: input returns after 1 s while the listener stays locked until 2
    // s.
    all.lockFor(1);
    touch.lockFor(2);
    EXPECT_FALSE(input().isEnabled());
    EXPECT_TRUE(all.isLocked() && touch.isLocked());
    wait(1.1f);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_TRUE(touch.isLocked());

    // The latest call decides, even when it is shorter.
    all.lockFor(3);
    // This replaces the 3 s with 0.5 s, so input is free 0.6 s later, at 1.7 s in all. The
    // listener's own lock ends unaffected by 2.2 s.
    all.lockFor(0.5f);
    wait(0.6f);
    EXPECT_FALSE(all.isLocked());
    wait(0.5f);
    EXPECT_FALSE(touch.isLocked());
}

}  // namespace

}  // namespace wembleton
