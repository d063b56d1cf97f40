/*
 * Runs play scripts against a bare step whose hint hand the tests show and hide themselves, and
 * checks how the player waits for a hint before a gesture. Each test launches the game, may set
 * timers on the step, plays a script, then compares the time on the game's clock with the gaps the
 * player listed. A missing hint is listed and does not fail the script.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "screens/level_step.h"
#include "support/game/game_fixture.h"

namespace wembleton::playtest {
namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A step that gives no hint of its own.
class QuietStep : public LevelStep {
public:
    Sprite* hand = nullptr;

private:
    void init() override {
        LevelStep::init();
        hand = createSprite(this, "Indication Hand.png", {300, 300});
        hand->hide();
    }
};

class QuietApplication : public Application {
    bool onLaunch() override {
        director().setScreenSize({768, 1024});
        // Written before the scene is built, because the step makes its hand from this picture.
        files().write("Indication Hand.png", encodePng(Image(40, 40, Color{255, 0, 0}), Channels::Rgba));
        auto* scene = make<Scene>();
        scene->add<QuietStep>();
        director().push(scene);
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

class Hints : public GameTest {
protected:
    Hints() {
        options.size = {768, 1024};
        options.makeApplication = [] { return std::make_unique<QuietApplication>(); };
        playerOptions.hintPatience = 8;
    }

    QuietStep& step() {
        run().launch();
        return *findNode<QuietStep>();
    }
    /// Plays the script, and answers how long it took.
    double secondsFor(std::string_view script) {
        run().launch();
        // Read after the launch, so only the script is timed.
        const double start = wallSeconds();
        EXPECT_TRUE(play(script));
        return wallSeconds() - start;
    }
};

TEST_F(Hints, AGestureThatNoHintComesBeforeIsListedAfterTheWait) {
    // 8 s without a hint, 1 s of wait and 8 s more before the down make 17; the move and the up
    // belong to the same gesture and wait for nothing.
    EXPECT_NEAR(secondsFor("tap 100,100 \n wait 1 \n down 100,100 \n move 200,200 \n up"), 17, 0.2);
    EXPECT_THAT(player().hintGaps(),
                ElementsAre(AllOf(HasSubstr("script:1: tap 100,100"), HasSubstr("QuietStep at 8.0 s")),
                            AllOf(HasSubstr("script:3:  down 100,100"), HasSubstr("no hint within 8 s"))));
}

TEST_F(Hints, AHandThatHasBeenInViewSinceTheLastGestureOrComesSoonLetsTheNextGoAhead) {
    step().after(3, [this] { step().hand->show(); });
    EXPECT_NEAR(secondsFor("tap 100,100"), 3, 0.1);

    // The hand is still in view from above until second 1, which lets the first tap go at second
    // 2. The second tap needs a new showing, which comes at second 5.
    step().after(1, [this] { step().hand->hide(); });
    step().after(5, [this] { step().hand->show(); });
    step().after(6, [this] { step().hand->hide(); });
    EXPECT_NEAR(secondsFor("wait 2 \n tap 100,100 \n tap 100,100"), 2 + 3, 0.2);
    EXPECT_THAT(player().hintGaps(), IsEmpty());
}

TEST_F(Hints, AHandOutOfSightIsNoHint) {
    step().hand->show();
    step().hand->setPosition({5e9, 0});
    EXPECT_TRUE(play("tap 100,100"));
    step().hand->setPosition({300, 300});
    step().hand->setOpacity(0);
    EXPECT_TRUE(play("tap 100,100"));
    // Gaps add up over both plays: one for the far position, one for the zero opacity.
    EXPECT_EQ(player().hintGaps().size(), 2u);
}

}  // namespace
}  // namespace wembleton::playtest
