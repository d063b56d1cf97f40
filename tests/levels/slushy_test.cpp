/*
 * Plays the slushy level through scripted touches and judges it by the photographs it writes, by
 * live nodes and by globals such as PanelNumer. The fixture's steps build on one another: the
 * machine must be reached and the glass filled before the straw can be added, and the straw comes
 * before the stickers. Handing over leads to the drinking scene, and the photographs are read from
 * storage after that. Picture points count from the lower left, while image rows count from the
 * top.
 */
#include <filesystem>

#include "engine/storage/files.h"
#include "levels/slushy_icecandy/slushy/drinking_scene.h"
#include "levels/slushy_icecandy/slushy/play_area.h"
#include "levels/slushy_icecandy/slushy/slushy_globals.h"
#include "screens/level_complete.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;

const std::string kStrawPhoto = "finel\x10_photo_candy.png";
const std::string kSlushPhoto = "finel\x10_photo_candy1.png";
const std::string kStickerPhoto = "finel\x10_photo_candy2.png";

// A failed read and a failed decode both end in a default Image, so the caller has to notice them
// by size or colour.
Image readPicture(const std::string& name) {
    return decodeImage(files().read(name).value_or("")).value_or(Image{});
}

/// The pixel at a point counted from the lower left; transparent outside the image.
Color colorAt(const Image& image, Vec2 point) {
    // The range is checked before the cast, which would turn -0.5 into column 0. The count of
    // spilt slush relies on the transparent answer when it shifts points out of the picture.
    if (point.x < 0 || point.y < 0 || point.x >= image.width || point.y >= image.height) return kTransparent;
    // Rows are stored from the top: in a picture 1024 high, y 450 reads row 573.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

/// The box round all that is more opaque than `least`, counted from the lower left.
Rect inkBox(const Image& image, int least = 128) {
    Rect box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // With `least` 0 the faintest ink counts. Each pixel adds a box of one by one, so a
            // picture filled from edge to edge measures its full 768 by 1024.
            if (colorAt(image, {x, y}).a > least) box = hull(box, Rect::around({x, y}, {1, 1}));
        }
    }
    return box;
}

class SlushyTest : public GameTest {
protected:
    /// Plays the lines and fails the test if they fail.
    void act(const std::string& script) { ASSERT_TRUE(play(script)); }
    void tap(const std::string& picture, float thenWait = 0.2f) {
        act(format("tap \"%s\" \n wait %f", picture.c_str(), thenWait));
    }
    void pour(float seconds) { act(format("drag 600,650 600,450 %f", seconds)); }

    void reachMachine(int glass = 1) {
        // The wait covers the arrival, during which taps are ignored. Glass 1 needs no tap, being
        // selected from the start.
        act("set VideoGlass5 true \n level 1 \n wait 2.1");
        if (glass != 1) tap(numbered("SM_PanelGlass%d.png", glass), 0.6f);
        tap("Common_next.png", 0.7f);
    }
    void addStraw() {
        // The next button does not lead on from a half-filled glass, so pour() has to come first.
        tap("Common_next.png", 0.7f);
        tap("SM_ThDecorate1.png", 0.6f);
        tap("SM_StrawTH1.png");
    }
    void reachStickers() {
        reachMachine();
        pour(5.5f);
        addStraw();
        tap("SM_ThDecorate3.png", 0.6f);
    }
    void handOver() { act("tap \"Common_next.png\" \n until Camera_fnal_main 3"); }

    // The list is a copy, so a sticker added later needs a new call. New stickers stand at the
    // back.
    static std::vector<Node*> stickers() { return findNode<DecorationPanel>()->stickerLayer()->children(); }
};

TEST_F(SlushyTest, ThePhotographedSlushIsTheLastFlavourAndLiesInsideEachGlass) {
    for (int glass = 1; glass <= kGlassCount; ++glass) {
        SCOPED_TRACE(glass);
        reachMachine(glass);
        // Two seconds and 3.5 make up the 5.5 that fill the glass in the other tests, with the
        // flavour changed in between.
        pour(2);
        tap("SM_PanelMaker2.png");
        pour(3.5f);
        addStraw();
        handOver();

        const Image slush = readPicture(kSlushPhoto);
        ASSERT_EQ(Size(slush.width, slush.height), Size(768, 1024));
        const Color middle = colorAt(slush, {374, 450});
        EXPECT_GT(middle.g, middle.r + 20) << "kiwi has been poured over pineapple";

        const Image outline = readPicture(numbered("SM_G_BackPart%d.png", glass));
        // The outline is centred on kGlassPlace, so taking off half its size gives its lower left
        // corner within the photograph.
        const Vec2 corner = kGlassPlace - Size(outline.width, outline.height).center();
        const float rim = corner.y + inkBox(outline, 0).top();
        const Rect filled = inkBox(slush);
        EXPECT_GT(filled.top(), rim - 10);
        EXPECT_LT(filled.top(), 0.7f * 1024) << "the drinking scene shows no more";
        int spilt = 0;
        for (int y = 0; y < rim - 50; ++y) {
            for (int x = 0; x < slush.width; ++x) {
                const Vec2 point{x, y};
                // Subtracting the corner turns a point of the photograph into one of the outline.
                // Points beyond the outline's picture come back transparent and count as spilt
                // too.
                if (colorAt(slush, point).a > 128 && colorAt(outline, point - corner).a == 0) ++spilt;
            }
        }
        EXPECT_EQ(spilt, 0);
        EXPECT_GT(colorAt(slush, {374, filled.bottom() + 8}).a, 128);
    }
}

TEST_F(SlushyTest, TheStrawAndTheStickersArePhotographedUprightAndApart) {
    reachStickers();
    tap("SM_StickerTH1.png");
    act("drag 378,445 600,650 0.3 \n wait 0.5");
    handOver();

    const Rect sticker = inkBox(readPicture(kStickerPhoto));
    // kOrigin brings the photograph's coordinates back to those of the scene. The centre is
    // expected 50 above the place where the finger stopped.
    EXPECT_LT(distance(sticker.center() + SlushyPanel::kOrigin, {600, 700}), 6);
    EXPECT_LT(sticker.width, 140);

    const Image straw = readPicture(kStrawPhoto);
    EXPECT_EQ(colorAt(straw, {384, 450}).a, 255) << "its foot";
    EXPECT_EQ(colorAt(straw, {330, 450}).a, 0) << "no slush";
    EXPECT_GT(inkBox(straw).top(), 760);
}

TEST_F(SlushyTest, APhotoThatCannotBeWrittenIsStillShown) {
    reachStickers();
    tap("SM_StickerTH1.png");
    handOver();
    ASSERT_NE(findInView(files().writablePath(kStickerPhoto)), nullptr);

    reachStickers();
    for (const std::string& photo : {kSlushPhoto, kStickerPhoto}) {
        std::filesystem::remove(files().writablePath(photo));
        // A directory that is not empty now bears the photograph's name, so no file can be written
        // there.
        std::filesystem::create_directories(files().writablePath(photo + "/in the way"));
    }
    handOver();
    EXPECT_NE(findInView(files().writablePath(kStickerPhoto)), nullptr);
    act("hold 380,473 1.2 \n until LevelCompleteScreen 3");
}

TEST_F(SlushyTest, OnlyAPullPoursAndItGoesOnFromWhereItStopped) {
    reachMachine();
    const SlushMachine* machine = findNode<SlushMachine>();
    act("hold 600,650 1 \n drag 600,650 600,750 0.5");
    tap("SM_PanelMaker2.png");
    EXPECT_EQ(machine->percent(), 0);

    // The slush runs for as long as the finger stays down after a pull of ten units. The second
    // after the lift must add nothing.
    act("down 600,650 \n move 600,640 \n wait 2 \n up \n wait 1 \n expect-no-loops");
    EXPECT_NEAR(machine->percent(), 36, 1);
    tap("SM_PanelMaker1.png");
    // Two seconds gave 36 percent and one more brings 54, so a change of flavour does not start
    // the glass afresh.
    pour(1);
    EXPECT_NEAR(machine->percent(), 54, 2);
    tap("Common_next.png", 1);
    EXPECT_EQ(PanelNumer, 2);

    pour(2.2f);
    EXPECT_EQ(machine->percent(), 100);
}

TEST_F(SlushyTest, TouchesWaitForTheArrivalAndForAChangeOfPanel) {
    act("level 1 \n wait 1");
    tap("SM_PanelGlass2.png", 1);
    tap("Common_next.png");
    // No time passes after this tap, so the next one also falls into the change of panel. Were
    // either obeyed, the panel or the glass would differ below.
    tap("Common_next.png", 0);
    tap("SM_PanelGlass3.png", 2);
    EXPECT_EQ(PanelNumer, 2);
    EXPECT_EQ(Selected_Glass, 1);
}

TEST_F(SlushyTest, EachStickerHasItsOwnLockAndStaysWithinItsSizes) {
    reachStickers();
    tap("SM_StickerTH1.png");
    Node* first = stickers().front();
    for (int press = 0; press < 7; ++press) tap("SM_SPlus.png");
    EXPECT_EQ(first->scale(), 1.5f);
    tap("SM_SLockopen.png");
    // The first sticker is locked by now, so neither this nor the drag may change it.
    tap("SM_SMinus.png");
    act("drag 378,445 600,650 0.3");
    EXPECT_EQ(first->scale(), 1.5f);
    EXPECT_EQ(first->position(), Vec2(378, 295));

    tap("SM_StickerTH2.png");
    Node* second = stickers().back();
    EXPECT_EQ(findInView("SM_SLockclose.png"), nullptr);
    for (int press = 0; press < 7; ++press) tap("SM_SMinus.png");
    EXPECT_EQ(second->scale(), 0.5f);
    act("drag 378,445 600,650 0.3");
    EXPECT_NEAR(second->x(), 600, 1) << "of two under the finger, the later is taken";
}

TEST_F(SlushyTest, TheHandOnTheNextButtonShowsBesideIt) {
    act("level 1 \n wait 2.2");
    tap("SM_PanelGlass2.png", 0);
    act("until \"Indication Hand.png\" 3");
    EXPECT_TRUE(pointsFromBeside("Indication Hand.png", "Common_next.png"));
}

TEST_F(SlushyTest, TheWayOnIsShownOnlyOnceTheResetQuestionHasGone) {
    reachMachine();
    pour(5.5f);
    addStraw();
    act("wait 3");
    ASSERT_NE(findInView("Indication Hand.png"), nullptr);
    // Three seconds were enough for the hand to appear above, so its absence now is due to the
    // question.
    tap("Common_Replay.png", 3);
    EXPECT_EQ(findInView("Indication Hand.png"), nullptr) << "a hand under the question";
    tap("No", 3);
    EXPECT_NE(findInView("Indication Hand.png"), nullptr);
}

TEST_F(SlushyTest, ThereIsRoomForAnyNumberOfStickers) {
    reachStickers();
    for (int count = 0; count < 120; ++count) tap(numbered("SM_StickerTH%d.png", 1 + count % 2), 0);
    tap("SM_SLockopen.png");
    tap("SM_SLockclose.png");
    tap("SM_Sdelete.png");
    EXPECT_EQ(stickers().size(), 119u);
}

TEST_F(SlushyTest, APageTurnThatArrivesAfterAChangeOfTabStaysInRange) {
    reachStickers();
    tap("SM_next.png", 1.2f);
    // The tab changes at once, while this page turn is still under way.
    tap("SM_back.png", 0);
    tap("SM_ThDecorate1.png", 1.5f);
    EXPECT_NE(findInView("SM_StrawTH2.png"), nullptr);
    tap("SM_next.png", 1.2f);
    EXPECT_NE(findInView("SM_StrawTH5.png"), nullptr);
}

TEST_F(SlushyTest, TheDrinkEndsOnceAndLeavesNoSceneBehind) {
    reachStickers();
    handOver();
    act("hold 100,473 1.5 \n wait 2.5 \n absent LevelCompleteScreen 0");
    // The second hold comes after the drink is finished and must not count or sound again.
    act("hold 380,473 1.1 \n wait 0.3 \n hold 380,473 0.5 \n until LevelCompleteScreen 2 \n wait 1");
    EXPECT_EQ(HowManyLevelPlayed, 1);
    EXPECT_EQ(timesPlayed("drink.mp3"), 1);

    tap("Cmplt_LevelBTN.png", 4);
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(SlushyTest, EveryFramedPhotoShowsTheGlassAsItIs) {
    reachStickers();
    handOver();
    const auto slushInPhoto = [this] {
        act("wait 4.1 \n tap \"Camera.png\" \n wait 1.2");
        const Image framed = readPicture("Image_Save.png");
        EXPECT_EQ(inkBox(framed).size(), Size(768, 1024));
        // The photo is closed before the next hold, which has to reach the glass.
        tap("Setting_Close.png");
        const Color color = colorAt(framed, {330, 500});
        return color.r - color.b > 80;
    };
    EXPECT_TRUE(slushInPhoto());
    act("hold 380,473 0.6");
    EXPECT_FALSE(slushInPhoto());
}

TEST_F(SlushyTest, APhotoTakenAsTheSettingsOpenLeavesThemWorking) {
    act("open Camera_fnal_main \n wait 2.1");
    tap("PlayareaSettingBTN.png", 0);
    tap("Camera.png", 2);
    act("until Setting 0 \n tap \"Shop_close.png\" \n absent Setting 2 \n wait 1.5");
    tap("Setting_Close.png");
    act("hold 380,473 1.2 \n until LevelCompleteScreen 3");
}

}  // namespace
}  // namespace wembleton
