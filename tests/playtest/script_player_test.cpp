/*
 * Plays scripts against a one-layer application that records the touches it gets, and checks the
 * player's commands, messages and output files. A script's touch passes through the director to
 * the layer, which turns it back into canvas coordinates, so tests can compare it with the numbers
 * in the script. Options such as size, seed and redraw check are set before the game starts, and a
 * test that changes them later quits first. Timing is read from the simulated clock.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/color_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "playtest/contact_sheet.h"
#include "playtest/json_output.h"
#include "support/game/game_fixture.h"

namespace wembleton::playtest {
namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Color kRed{255, 0, 0};

/// Notes every touch, in canvas coordinates.
class Kitchen : public Layer {
public:
    Sprite* addCake(Vec2 position) {
        // The name holds a space, so scripts must quote it.
        auto* cake = add<Sprite>("a cake.png");
        cake->setPosition(position);
        return cake;
    }

    std::vector<Vec2> downs;
    std::vector<Vec2> moves;
    int ups = 0;

private:
    void init() override {
        // Centres the 768 x 1024 canvas on the screen. On a 384 x 800 frame the screen is 768 x
        // 1600, so the canvas starts at 800 - 512 = 288; on a 768 x 1024 frame it starts at 0.
        setPosition(size().center() - Vec2{384, 512});
        listenForTouch({
            .began =
                [this](const Touch& touch) {
                    downs.push_back(toLocal(touch.position));
                    return true;
                },
            .moved = [this](const Touch& touch) { moves.push_back(toLocal(touch.position)); },
            .ended = [this](const Touch&) { ++ups; },
        });
    }
};

/// Changes its colour without noting the change, as a faulty kind of node would.
struct SilentLamp : Node {
    // Tests assign this directly, so nothing tells the engine that the picture has changed.
    Color color = kRed;

    void draw(Renderer& renderer, const Affine& toTarget) override {
        renderer.fill({0, 0, 50, 50}, toTarget, {color});
    }
};

class KitchenApplication : public Application {
    bool onLaunch() override {
        const Size frame = director().frameSize();
        // The width stays 768 and the height follows the frame: 384 x 800 gives 768 * 800 / 384 =
        // 1600.
        director().setScreenSize({768, 768 * frame.height / frame.width});
        files().write("a cake.png", encodePng(Image(40, 40, kRed), Channels::Rgba));
        auto* scene = make<Scene>();
        scene->add<Kitchen>();
        director().push(scene);
        return true;
    }
    void onBackground() override { director().pause(); }
    void onForeground() override { director().resume(); }
};

class Scripts : public GameTest {
protected:
    Scripts() {
        // Half the screen's 768 units, so one pixel covers two units; the pixel checks below
        // depend on it.
        options.size = {384, 800};
        options.makeApplication = [] { return std::make_unique<KitchenApplication>(); };
    }

    Kitchen& kitchen() {
        run().launch();
        return *findNode<Kitchen>();
    }
    // A file that was not written reads as empty text.
    std::string output(const std::string& name) {
        return files().read(folder.path() + "out/" + name).value_or("");
    }
};

// The flag marks a quoted word, which keeps an empty "" from vanishing. A hash outside quotes
// starts a comment even when it touches the word before it.
TEST(ScriptWords, QuotesHoldSpacesAndHashes) {
    EXPECT_THAT(splitWords(R"( tap "No. #1 \"x\"\n" "" 3,4# why)"),
                ElementsAre(Word{"tap"}, Word{"No. #1 \"x\"\n", true}, Word{"", true}, Word{"3,4"}));
}

TEST_F(Scripts, ACanvasPointIsTheSameOnEveryScreenShape) {
    for (const Size size : {Size{768, 1024}, Size{384, 800}}) {
        options.size = size;
        ASSERT_TRUE(play("tap 100,1000"));
        EXPECT_THAT(kitchen().downs, ElementsAre(Vec2{100, 1000}));
        // Canvas 1100 lies at 1100 + 288 = 1388 on the tall screen, within its 1600, but beyond
        // the 1024 of the other.
        EXPECT_EQ(static_cast<bool>(play("tap 100,1100")), size.width == 384);
        // The next size takes effect only with a new game.
        quit();
    }
}

TEST_F(Scripts, GesturesSendOneMoveAStepAndEndOnTheirTarget) {
    ASSERT_TRUE(play("drag 100,100 400,100 0.5"));
    // Half a second at 60 steps a second.
    EXPECT_EQ(kitchen().moves.size(), 30u);
    EXPECT_EQ(kitchen().moves.back(), Vec2(400, 100));

    kitchen().moves.clear();
    // The rub turns round at its ends and makes five moves of 25 units. With a time of 0 the path
    // makes one move for each leg.
    ASSERT_TRUE(play("rub 100,100 150,100 5 \n path 0,0 10,0 10,10 0"));
    EXPECT_THAT(kitchen().moves, ElementsAre(Vec2{125, 100}, Vec2{150, 100}, Vec2{125, 100}, Vec2{100, 100},
                                             Vec2{125, 100}, Vec2{10, 0}, Vec2{10, 10}));

    ASSERT_TRUE(play("repeat 2 tap 5,5 \n down 5,5 \n background \n foreground"));
    // Three gestures above, two repeated taps, and the held touch, which ends although the script
    // never lifts it.
    EXPECT_EQ(kitchen().ups, 6);
}

TEST_F(Scripts, AQuotedNameIsTheTopmostThatAChildCanSee) {
    kitchen().addCake({100, 100})->setGlobalZ(1);
    kitchen().addCake({200, 200});
    // Both cakes are made before the loop body runs, left to right, so the one at 300,300 is the
    // last child and is the one hidden next. The other lies far off the screen. Their higher Z
    // would win if unseen nodes counted.
    for (Sprite* unseen : {kitchen().addCake({5e9, 0}), kitchen().addCake({300, 300})}) unseen->setGlobalZ(2);
    kitchen().children().back()->hide();

    ASSERT_TRUE(play(R"(tap "a cake.png")"));
    EXPECT_THAT(kitchen().downs, ElementsAre(Vec2{100, 100}));
}

TEST_F(Scripts, WaitingRunsTheSimulatedClockJustLongEnough) {
    Sprite* cake = kitchen().addCake({100, 100});
    kitchen().after(2, [this] { kitchen().add<ColorLayer>(kRed); });
    kitchen().after(3, [cake] { cake->hide(); });
    const double start = wallSeconds();

    ASSERT_TRUE(play("until ColorLayer"));
    EXPECT_NEAR(wallSeconds() - start, 2, 0.02);
    ASSERT_TRUE(play(R"(absent "a cake.png")"));
    // Measured from the same start: 2 s for the layer to come, then 1 s for the cake to go.
    EXPECT_NEAR(wallSeconds() - start, 3, 0.02);
}

TEST_F(Scripts, AFailureNamesItsLineAndLeavesAShot) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no command jump"},
        {"tap 1,1 2,2", "expected: tap P"},
        {"tap 1;1", "neither X,Y"},
        {"tap -1,5", "off the screen"},
        {"tap \"pie.png\"", "nothing shows"},
        {"tap \"pie", "not closed"},
        {"wait nan", "not a number"},
        {"wait 1e30", "too large"},
        {"up", "not down"},
        {"until Oven 1", "not there after 1 s"},
        {"absent Kitchen 0", "still there"},
        {"open Oven", "not in"},
        {"expect-sound ding.mp3", "not been played"},
        {"expect-call ExitApp", "not been called"},
        {"include nowhere.play", "cannot read"},
    };
    for (const auto& [line, reason] : cases) {
        // The comment line counts, so the failing line is the second, and the message quotes it as
        // written.
        EXPECT_THAT(play("# first\n" + line).message(),
                    AllOf(HasSubstr("script:2: " + line), HasSubstr(reason)));
    }
    EXPECT_EQ(probeImage(output("failure.png")), options.size);
}

TEST_F(Scripts, ARedrawCheckPassesChangesThatWereNotedAndNamesTheBoxOfOneThatWasNot) {
    // Set before kitchen() launches the game, which reads the options.
    options.redrawCheckEvery = 1;
    auto* lamp = kitchen().add<SilentLamp>();
    lamp->setPosition({100, 100});
    ASSERT_TRUE(play("wait 0.1"));
    lamp->setPosition({100, 200});
    ASSERT_TRUE(play("wait 0.1"));
    lamp->color = kWhite;
    // The box is in pixels from the top left, while canvas y grows upwards. The lamp's top is at
    // 200 + 288 + 50 = 538 of 1600, so 1062 units from the top, or 531 pixels; x is 100 / 2 = 50
    // and 50 units make 25 pixels.
    EXPECT_THAT(play("wait 0.1").message(), AllOf(HasSubstr("frame 14 of seed 1"),
                                                  HasSubstr("differs from the whole frame in 50,531 25x25"),
                                                  HasSubstr("redrew nothing")));
}

TEST_F(Scripts, IncludesAreRelativeToTheirScriptAndCannotLoop) {
    folder.write("plays/pieces/tap.play", "tap 1,1\ninclude ../all.play");
    const std::string all = folder.write("plays/all.play", "include pieces/tap.play");
    EXPECT_THAT(play("include " + all).message(), HasSubstr("without end"));
    // The tap before the looping include was played, so the loop is found while running and not
    // beforehand.
    EXPECT_GT(kitchen().ups, 0);
}

TEST_F(Scripts, ExpectationsReadTheStoreThatSurvivesARestart) {
    // 16777217 is 2^24 + 1, which a float cannot hold: it would round to 16777216, one of the
    // wrong values below. In the same way, "ratio 0" catches a cut to a whole number.
    ASSERT_TRUE(play("set on true \n set big 16777217 \n set ratio 0.89 \n set name \"a b\""));
    quit();
    // A key that was never set passes as false.
    for (const std::string holds : {"on true", "big 16777217", "ratio 0.89", "name \"a b\"", "unset false"}) {
        EXPECT_TRUE(play("expect " + holds));
    }
    for (const std::string wrong : {"on false", "big 16777216", "ratio 0", "name 0", "name a", "unset x"}) {
        EXPECT_FALSE(play("expect " + wrong)) << wrong;
    }
}

TEST_F(Scripts, MissingFilesAndTextsFailTheRunAtTheLineOfTheFirst) {
    // Second 1.5 falls in the second wait and 2.5 in the third. The script itself still succeeds;
    // the check afterwards names both losses, at the line of the earlier one.
    kitchen().after(1.5f, [this] { kitchen().add<Sprite>("pie.png"); });
    kitchen().after(2.5f, [] { reportMissingText("Yum"); });
    ASSERT_TRUE(play("wait 1\nwait 1\nwait 1"));
    EXPECT_THAT([this] { player().checkNothingIsMissing(); },
                ::testing::ThrowsMessage<PlayError>(
                    AllOf(HasSubstr("script:2"), HasSubstr("pie.png"), HasSubstr("Yum"))));
}

TEST_F(Scripts, TheMonkeyRepeatsItselfForOneSeed) {
    const auto touchesFor = [this](int seed) {
        // A new game brings a new layer, so downs holds the touches of one seed only.
        quit();
        options.seed = seed;
        EXPECT_TRUE(play("monkey 60"));
        return kitchen().downs;
    };
    const std::vector<Vec2> first = touchesFor(1);
    EXPECT_EQ(first, touchesFor(1));
    EXPECT_NE(first, touchesFor(2));
}

TEST_F(Scripts, ShotsDumpsAndTheReportShowTheStage) {
    kitchen().addCake({100, 1000});
    ASSERT_TRUE(play("shot one \n dump one"));

    const Image shot = decodeImage(output("one.png")).value();
    // The cake's centre is at 1000 + 288 = 1288 of 1600, so 312 units or 156 pixels from the top.
    // The contact sheet halves that again to 78, inside a margin of 8.
    EXPECT_EQ(shot.at(50, 156), kRed);
    EXPECT_EQ(contactSheet(player().shots(), options.size).at(8 + 25, 8 + 78), kRed);

    rapidjson::Document json;
    ASSERT_FALSE(json.Parse(output("one.json").c_str()).HasParseError());
    const auto& cake = json["children"][0]["children"][0];
    EXPECT_STREQ(cake["picture"].GetString(), "a cake.png");
    // In canvas units: 1000 less half the picture's 40.
    EXPECT_EQ(cake["box"][1].GetInt(), 980);

    ASSERT_FALSE(json.Parse(reportJson(run(), 0).c_str()).HasParseError());
    EXPECT_STREQ(json["scenes"][0].GetString(), "Kitchen");
    // The scene, the layer and the cake.
    EXPECT_EQ(json["live_nodes"].GetInt(), 3);
}

}  // namespace
}  // namespace wembleton::playtest
