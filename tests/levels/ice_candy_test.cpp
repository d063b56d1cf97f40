/*
 * Plays the ice candy steps by script, then checks the pictures, nodes and globals that the game
 * leaves behind. The scripts are joined from text, partly from pour() and choose(), and play()
 * runs them; a failed step ends the test wherever later lines depend on it. Photo loads a file
 * whose name the game keeps in a global such as filename or filenameC, so a script must reach the
 * view after the one that takes the photo before a Photo is built. Checks then sample the juice at
 * canvas points or compare whole pixel lists with those of a plain run.
 */
#include <algorithm>
#include <filesystem>

#include "engine/storage/files.h"
#include "framework/toolkit.h"
#include "levels/slushy_icecandy/ice_candy/decorating.h"
#include "levels/slushy_icecandy/ice_candy/eating.h"
#include "levels/slushy_icecandy/ice_candy/freezing.h"
#include "levels/slushy_icecandy/ice_candy/pouring.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;

// The canvas point on which the mould photos and their mask are centred. A wrong centre shifts
// every sampled point by the same error.
constexpr Vec2 kMouldPlace{406, 446};

/// A saved picture, read in the canvas coordinates of the place where it was taken.
class Photo {
public:
    // Decodes at once and keeps its own pixels, so a later play may overwrite the file. Both
    // value() calls presume that the file exists and is a picture.
    Photo(const std::string& file, Vec2 center)
        : image_(decodeImage(files().read(file).value()).value()),
          box_(Rect::around(center, {image_.width, image_.height})) {}

    // Canvas y grows upward while rows are counted from the top, hence top minus y. A 400 by 600
    // picture centred on (406, 446) covers x 206 to 606 and y 146 to 746, so (406, 660) reads
    // column 200, row 86. The point must lie inside the box, as nothing is clamped here.
    Color at(Vec2 point) const {
        return image_.at(static_cast<int>(point.x - box_.left()), static_cast<int>(box_.top() - point.y));
    }

    /// The juice that most pixels of a short row show, whatever pips and frost lie in it.
    std::string flavourAt(Vec2 point) const {
        // 41 pixels vote, and "none" is a candidate like the juices. In a tie the name that sorts
        // first wins, because the map is ordered and max_element keeps the first of equals.
        std::map<std::string, int> votes;
        for (int dx = -20; dx <= 20; ++dx) ++votes[flavourOf(at(point + Vec2{dx, 0}))];
        return std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
    }

    const std::vector<Color>& pixels() const { return image_.pixels; }

private:
    // Soft edges, with alpha below 250, count as no juice. Green must beat both other channels
    // outright, and whatever is left is red, so (200, 60, 80) and even plain white give
    // "watermelon".
    static std::string flavourOf(Color color) {
        if (color.a < 250) return "none";
        if (color.g > color.r && color.g > color.b) return "kiwi";
        return color.b > color.r ? "grapes" : "watermelon";
    }

    // Must stay declared before box_, whose initialiser reads the width and height of this
    // picture.
    Image image_;
    Rect box_;
};

/// On a 3:4 screen, where the corner buttons have fixed places.
class IceCandyTest : public GameTest {
protected:
    // Scripts tap bare coordinates such as 678,110 that fit this size. A test that wants another
    // one sets it before its first play.
    IceCandyTest() { options.size = {768, 1024}; }

    // The time is written with one decimal, so 0.25 cannot be asked for. The closing line break
    // lets pieces be chained with +.
    static std::string pour(int item, float seconds) {
        return format("tap \"Flavour_%d.png\" \n wait 0.5 \n hold \"v2_on.png\" %.1f \n wait 0.3 \n", item,
                      seconds);
    }
    // Leaves the item chosen but not yet placed; the caller adds the tap on the candy.
    static std::string choose(int tab, const char* picture) {
        return format("tap \"bottom_panel_%d.png\" \n wait 0.5 \n tap \"%s\" \n wait 0.6 \n", tab, picture);
    }
};

TEST_F(IceCandyTest, ThePhotosHoldTheStripesInOrderInsideTheMould) {
    // A tall screen squeezed by a banner, neither of which may show in a photo.
    options.size = {720, 1600};
    ASSERT_TRUE(play(
        "set Tool_Sub_candy_Flavour_3 true \n level 2 \n set Scale_Ratio 0.89 \n wait 2.5 \n"
        "repeat 2 tap 408,756 \n until View_2 \n wait 1.5 \n" +
        pour(1, 3.5f) + pour(2, 3.5f) + pour(3, 4) +
        "tap \"Common_next.png\" \n until View_3 \n wait 1.5 \n tap \"Common_next.png\" \n until View_4"));

    const Photo inMould(filename, kMouldPlace);
    // With y growing upward, the juice poured first lies lowest: kiwi at 260, watermelon at 420,
    // grapes at 660.
    EXPECT_EQ(inMould.flavourAt({406, 260}), "kiwi");
    EXPECT_EQ(inMould.flavourAt({406, 420}), "watermelon");
    EXPECT_EQ(inMould.flavourAt({406, 660}), "grapes");
    EXPECT_EQ(inMould.pixels(), Photo(filename_without_mould, kMouldPlace).pixels());
    // Only alpha is compared, so the outline must be that of the mask whatever the juice. A
    // difference of 2 in 255 is let through for rounding, and pictures of different sizes fail.
    EXPECT_TRUE(std::ranges::equal(inMould.pixels(), Photo("v3_in-part-2.png", kMouldPlace).pixels(),
                                   [](Color photo, Color mask) { return std::abs(photo.a - mask.a) <= 2; }));

    ASSERT_TRUE(
        play("tap \"cut_stick_1.png\" \n wait 0.5 \n tap \"Common_next.png\" \n"
             "include tests/plays/pieces/ice_candy_freeze.play \n tap \"Common_next.png\" \n until View_7 \n "
             "wait 0.1"));
    // Out of the mould the candy stands the other way up, so the kiwi that was lowest is now at
    // the top. Each photo gets its own centre, which lets the same canvas points serve both.
    for (const Photo& tipUp : {Photo(filenameC, View_6::kCandyPlace), Photo(filenameCandy, kCanvasCenter)}) {
        EXPECT_EQ(tipUp.flavourAt({390, 920}), "kiwi");
        EXPECT_EQ(tipUp.flavourAt({450, 710}), "watermelon");
        EXPECT_EQ(tipUp.flavourAt({450, 500}), "grapes");
        EXPECT_EQ(tipUp.flavourAt({220, 950}), "none");
    }
}

TEST_F(IceCandyTest, SixtyPressesAreAllRecordedAndCostABarEach) {
    ASSERT_TRUE(play("open View_2 \n wait 1.5 \n" + pour(1, 0.2f) + "repeat 59 hold \"v2_on.png\" 0.55"));
    EXPECT_EQ(findNode<CandyStripes>()->children().size(), 59);

    ASSERT_TRUE(
        play(pour(2, 4.5f) + "tap \"Common_next.png\" \n until View_3 \n tap 678,110 \n until View_4 1"));
    // One press of 0.2 seconds, 59 of 0.55 and the last pour of the second flavour make 61,
    // although only 59 stripes were counted before that last pour.
    EXPECT_EQ(num_ProgressBar, 61);
    const Photo photo(filename, kMouldPlace);
    // The two samples lie 40 apart and pin the border between the juices to that gap, so the many
    // small stripes must add up to the right height.
    EXPECT_EQ(photo.flavourAt({406, 480}), "kiwi");
    EXPECT_EQ(photo.flavourAt({406, 520}), "watermelon");
}

TEST_F(IceCandyTest, TheHandOnTheMachineRestsThereBecauseOnlyAHoldPours) {
    constexpr const char* kHand = "Indication Hand.png";
    ASSERT_TRUE(play("open View_2 \n wait 1.5 \n tap \"Flavour_1.png\""));
    // When the flavour is chosen, and again after a press too short to pour.
    for (const char* press : {"", "tap \"v2_on.png\""}) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(play(format("%s \n until \"%s\" 2", press, kHand)));
        // A tapping hand throbs; a resting one keeps its size.
        std::vector<float> widths;
        // Six looks at least 0.15 seconds apart span most of a second, long enough for a throb to
        // show in the widths. Each look waits for the hand first, because findInView is
        // dereferenced straight after.
        for (int look = 0; look < 6; ++look) {
            ASSERT_TRUE(play(format("until \"%s\" 1 \n wait 0.15", kHand)));
            widths.push_back(playtest::boxOnCanvas(*findInView(kHand)).width);
        }
        EXPECT_LT(std::ranges::max(widths) - std::ranges::min(widths), 1);
        EXPECT_LT(distance(playtest::boxOnCanvas(*findInView(kHand)).center(),
                           playtest::boxOnCanvas(*findInView("v2_on.png")).center()),
                  100);
    }
}

TEST_F(IceCandyTest, FruitGetsIntoThePhotoButTheHintHandDoesNot) {
    const auto photoAfter = [this](const std::string& taps) {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        // View_3 is opened anew each time, so no fruit carries over from one photo to the next.
        EXPECT_TRUE(play("open View_3 \n" + taps + "\n wait 1.5 \n tap 678,110 \n until View_4"));
        return Photo(filename, kMouldPlace);
    };
    const Photo plain = photoAfter("");
    // The plate is chosen but no fruit is placed, so the picture may not differ from the plain one
    // by a single pixel.
    EXPECT_EQ(photoAfter("tap \"Plate_2.png\"").pixels(), plain.pixels());

    const Photo stamped = photoAfter("tap \"Plate_1.png\" \n tap 245,420");
    EXPECT_EQ(plain.flavourAt({265, 440}), "watermelon");
    EXPECT_EQ(stamped.flavourAt({265, 440}), "kiwi");
    // The fruit was put at (245, 420), yet 20 units to its left the photo is fully clear: what
    // hangs over the edge is cut away.
    EXPECT_EQ(stamped.at({225, 420}).a, 0);
}

TEST_F(IceCandyTest, PagesStayInRangeUnderATappingFinger) {
    struct Case {
        const char* opening;
        const char* back;
        const char* forward;
        const char* first;
        const char* last;
    };
    for (const Case& each : {
             Case{"open View_2", "694,698", "695,208", "Flavour_1.png", "Flavour_8.png"},
             Case{"open View_3", "45,816", "725,816", "Plate_1.png", "Plate_15.png"},
             Case{"open View_6 \n tap 111,73", "39,253", "731,253", "Decoration_1.png", "Decoration_10.png"},
         }) {
        // Thirty presses are far more than there are pages. A page number that ran on past the end
        // would leave the last item out of view, and one that ran below the first would do the
        // same on the way back.
        ASSERT_TRUE(play(format("%s \n wait 1 \n repeat 30 hold %s 0.3", each.opening, each.forward)));
        EXPECT_TRUE(findInView(each.last)) << each.opening;
        ASSERT_TRUE(play(format("repeat 30 hold %s 0.3", each.back)));
        EXPECT_TRUE(findInView(each.first)) << each.opening;
    }
}

TEST_F(IceCandyTest, TheFruitPickerKeepsClearOfTheControlPanel) {
    // The picker is turned forward and back first, so its place is measured after it has moved and
    // not only as it opens. The tap on the plate must open neither Setting nor ExitPopup.
    ASSERT_TRUE(
        play("open View_3 \n tap \"v4_panel_next.png\" \n wait 1.1 \n tap \"v4_panel_prev.png\" \n"
             "wait 1.1 \n tap \"Plate_1.png\" \n wait 1 \n absent Setting 0 \n absent ExitPopup 0"));
    for (const char* button : {"PlayareaSettingBTN.png", "PlayareaLevelBTN.png"})
        EXPECT_FALSE(findInView("Plate_1.png")->box().intersects(findInView(button)->box())) << button;
}

TEST_F(IceCandyTest, ThePreviousButtonsLeadBackToAnEmptyMould) {
    ASSERT_TRUE(
        play("open View_5 \n tap 90,110 \n until View_4 1 \n tap 90,110 \n until View_3 1 \n"
             "tap 90,110 \n until View_2 1 \n wait 1.5 \n tap 678,110 \n wait 1"));
    ASSERT_TRUE(findNode<CandyStripes>());
    EXPECT_TRUE(findNode<CandyStripes>()->children().empty());
}

TEST_F(IceCandyTest, AChildAheadOfTheFreezersPromptsGetsNoStaleOnes) {
    // The steps are done without waiting to be prompted. The last 3 seconds give a prompt that was
    // still pending time to appear, without which the absences below would prove little.
    ASSERT_TRUE(
        play("open View_5 \n drag 384,262 384,300 0.1 \n wait 1.1 \n tap 50,570 \n tap 277,276 \n wait 3"));
    EXPECT_TRUE(findInView("00:06"));
    EXPECT_FALSE(findInView("view -5 instrctn-3.png"));
    EXPECT_FALSE(findInView("hint hand.png"));
    EXPECT_EQ(timesPlayed("Turn it on.mp3"), 0);
}

TEST_F(IceCandyTest, PhotosThatCannotBeWrittenStillReachTheEnd) {
    ASSERT_TRUE(play("open View_3 \n tap 678,110 \n until View_4"));
    for (const char* name :
         {"Final_photo.png", "Final_photo_without.png", "Final_photo_cam.png", "cameraCandy.png"}) {
        // A folder with something in it takes the place of each file, so that writing under that
        // name fails. The file of the first play has to go first, or the folder could not be
        // created.
        std::filesystem::remove(files().writablePath(name));
        std::filesystem::create_directories(files().writablePath(name) + "/in_the_way");
    }
    ASSERT_TRUE(
        play("open View_3 \n tap 678,110 \n until View_4 \n tap 154,453 \n wait 0.5 \n tap 678,110 \n"
             "include tests/plays/pieces/ice_candy_freeze.play \n tap 702,960 \n until View_7 \n"
             "repeat 12 tap 384,700 \n until LevelCompleteScreen 2.5"));
    for (const std::string& photo : {filename, filename_without_mould, filenameC, filenameCandy}) {
        EXPECT_FALSE(loadPicture(photo).isEmpty()) << photo;
    }
}

TEST_F(IceCandyTest, StampsAndStickersGoToSeparatePhotos) {
    const auto candyAfter = [this](const std::string& gestures) {
        EXPECT_TRUE(
            play("open View_6 \n" + gestures + "\n wait 1 \n tap 702,960 \n until View_7 \n wait 0.1"));
        return Photo(filenameC, View_6::kCandyPlace).pixels();
    };
    const auto plain = candyAfter("");
    EXPECT_EQ(candyAfter("drag 300,600 480,800 0.5"), plain) << "nothing is chosen";
    EXPECT_EQ(candyAfter(choose(1, "Decoration_1.png")), plain) << "the hint hand is on the candy";
    EXPECT_EQ(candyAfter(choose(1, "Decoration_1.png") + "tap 80,600"), plain) << "beside the candy";
    EXPECT_NE(candyAfter(choose(1, "Decoration_1.png") + "tap 390,600"), plain);
    EXPECT_EQ(candyAfter(choose(2, "candy_2.png") + "tap 390,800 \n tap 100,600"), plain);
    // Reads the photo left by the last candyAfter call, so it must stay below it. The sticker
    // beside the candy is missing from filenameC but solid here.
    EXPECT_EQ(Photo(filenameCandy, kCanvasCenter).at({100, 600}).a, 255);
}

TEST_F(IceCandyTest, TheEditPanelWorksOnTheSelectedStickerWhileItShows) {
    ASSERT_TRUE(play("open View_6 \n" + choose(2, "candy_2.png") + "tap 390,600"));
    // Points at the first sticker and is valid only until that one is deleted, so nothing may read
    // it after the last tap on delete.png.
    const Node* sticker = findNode<View_6>()->childByName("Stickers")->children().at(0);

    ASSERT_TRUE(play("hold \"plus.png\" 10 \n hold \"rotate right.png\" 1 \n drag 390,600 700,700 0.3"));
    // Ten seconds on plus.png must end at the upper limit of the size, and one second of turning
    // gives about 30 degrees. The drag aims at x 700 but the sticker stops at 600.
    EXPECT_NEAR(sticker->scale(), 1.505f, 0.01f);
    EXPECT_NEAR(sticker->rotation(), 30, 1);
    EXPECT_EQ(sticker->position(), (Vec2{600, 700}));

    // Between the taps on unlock.png and lock.png neither the delete button nor a drag may touch
    // the sticker, which is why its old position is expected below.
    ASSERT_TRUE(
        play("tap \"unlock.png\" \n tap \"delete.png\" \n drag 590,700 300,500 0.3 \n tap \"lock.png\""));
    ASSERT_TRUE(play("tap 659,73 \n wait 0.5 \n tap 690,405")) << "a tab hides the panel";
    ASSERT_TRUE(findInView("candy_use_2.png"));
    EXPECT_EQ(sticker->position(), (Vec2{600, 700}));

    ASSERT_TRUE(play("tap 590,700 \n tap \"delete.png\""));
    EXPECT_FALSE(findInView("candy_use_2.png"));
    EXPECT_FALSE(findInView("v6_side_panel.png"));
}

TEST_F(IceCandyTest, EveryMouldStickAndTrayItemHasItsPictures) {
    ASSERT_TRUE(play("open View_6"));
    for (int tab = 1; tab <= 4; ++tab) {
        for (int item = 1; item <= 10; ++item) {
            keys::Tool_Sub_IceCandy(tab, item).set(true);
            // The scene is replaced after the key is set, so each item is tried in a fresh view
            // that starts with it unlocked.
            run().stepAfter([] { director().replace(createScene<View_6>()); });
            ASSERT_TRUE(play(format("tap \"bottom_panel_%d.png\" \n wait 0.5", tab)));
            // A page holds four items. Item 10 needs 9 / 4 = 2 turns and is the second on its
            // page, at x = 150 + 1 * 150 = 300.
            for (int turn = 0; turn < (item - 1) / 4; ++turn) ASSERT_TRUE(play("tap 731,253"));
            ASSERT_TRUE(play(format("tap %d,256 \n wait 0.6 \n tap 390,700", 150 + (item - 1) % 4 * 150)));
            EXPECT_TRUE(tab == 4 ? which_bg == item : findInView("Common_Replay.png")->scale() == 1)
                << tab << item;
        }
    }
    // The loop counts with the game's own global, so each scene built below uses that stick. The
    // remainder takes which_candy through 2 to 6 and 1, which covers all six values.
    for (stick_num = 1; stick_num <= 20; ++stick_num) {
        which_candy = stick_num % 6 + 1;
        for (const auto makeScene :
             {createScene<View_2>, createScene<View_5>, createScene<View_6>, createScene<View_7>}) {
            run().stepAfter([makeScene] { director().replace(makeScene()); });
        }
        for (const char* prefix : {"", "v3_"}) {
            for (int flavour = 1; flavour <= 8; ++flavour) make<CandyStripes>(prefix)->addStripe(flavour, 50);
        }
    }
    EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST_F(IceCandyTest, TheWayOnIsShownOnlyOnceTheResetQuestionHasGone) {
    ASSERT_TRUE(play("open View_6 \n" + choose(1, "Decoration_1.png") + "tap 390,600 \n wait 3"));
    ASSERT_TRUE(findInView("Indication Hand.png"));

    // The wait is the same 3 seconds that brought the hand up before, so its absence is owed to
    // the question.
    ASSERT_TRUE(play("tap 702,870 \n wait 0.5 \n tap 384,150 \n wait 3"));
    EXPECT_FALSE(findInView("Indication Hand.png")) << "a hand under the question";
    ASSERT_TRUE(play("tap \"No\" \n wait 3"));
    EXPECT_TRUE(findInView("Indication Hand.png"));
}

TEST_F(IceCandyTest, AClosedTrayTurnsNoPagesAndAResetStartsAfresh) {
    ASSERT_TRUE(play("open View_6 \n" + choose(4, "bg_3.png") + choose(3, "face_1.png") +
                     "tap 390,700 \n tap 760,5"));
    // With four items to a page, face_5.png would be the first of the second page.
    EXPECT_FALSE(findInView("face_5.png"));

    ASSERT_TRUE(play("tap 702,870 \n tap \"Yes\" \n wait 0.6"));
    EXPECT_FALSE(findInView("face_use_1.png"));
    EXPECT_TRUE(findInView("view_6_Bg_1.png"));
    EXPECT_EQ(which_bg, 0);
}

}  // namespace
}  // namespace wembleton
