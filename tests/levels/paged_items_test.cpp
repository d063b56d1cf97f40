// The steps whose items come a page at a time: the hand that leads to an item follows the page that is
// shown, so that a child who turns away is led back rather than to another item, which may cost a
// video.

#include "engine/core/format.h"
#include "playtest/stage_search.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

constexpr const char* kHand = "Indication Hand.png";

// One row for each step. The test knows nothing about a step beyond these fields, so a new step
// needs only a new row.
struct PagedItems {
    const char* name;
    /// Ends with the items on their first page, and the hand on `item`.
    const char* reach;
    // Must lie on the first page and on no other, since the test expects it to be out of view
    // after every turn forward.
    const char* item;
    const char* forward;
    const char* back;
    // Counts the first page too: 5 means four taps forward and four back.
    int pages;
};

// Joins the game fixture with a parameter, so each test below runs once for every row, with a game
// of its own.
class PagedItemsTest : public GameTest, public ::testing::WithParamInterface<PagedItems> {
protected:
    // Used for both targets of the hand: the item on the first page and the back button on the
    // others.
    static ::testing::AssertionResult handPointsAt(const char* picture) { return pointsAt(kHand, picture); }

    ::testing::AssertionResult tapThenWait(const char* picture) {
        // The 1.2 seconds let the page finish turning and the hand find its new target; a check
        // made sooner could still see the old page.
        return play(engine::format("tap \"%s\" \n wait 1.2", picture));
    }
};

TEST_P(PagedItemsTest, TheHandLeadsBackToItsItemFromEveryOtherPage) {
    const PagedItems& items = GetParam();
    // Both checks are ASSERTs because the walk below means nothing unless it starts on the first
    // page with the hand on the item.
    ASSERT_TRUE(play(items.reach));
    ASSERT_TRUE(handPointsAt(items.item));

    // `page` is the page reached by the tap, so the count starts at 2. With three pages the item
    // must be hidden and the hand on the back button on pages 2 and 3.
    for (int page = 2; page <= items.pages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(tapThenWait(items.forward));
        EXPECT_EQ(playtest::findInView(items.item), nullptr);
        EXPECT_TRUE(handPointsAt(items.back));
    }
    // Walks back from the last page, and again `page` is the one reached. With three pages, page 2
    // still wants the hand on the back button, and page 1 wants it on the item again.
    for (int page = items.pages - 1; page >= 1; --page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(tapThenWait(items.back));
        EXPECT_TRUE(handPointsAt(page == 1 ? items.item : items.back));
    }
}

// The lambda at the end turns `name` into the last part of the test's name, so names must be
// unique and hold only letters, digits and underscores. Designated initialisers must keep the
// order in which the fields are declared. The scripts in `reach` use bare waits and coordinates,
// so a change to the timing or layout of an earlier step can break a row before its own items are
// shown.
INSTANTIATE_TEST_SUITE_P(
    Steps, PagedItemsTest,
    ::testing::Values(PagedItems{.name = "slushy",
                                 .reach = R"(level 1
                                    wait 2.1
                                    tap "Common_next.png"
                                    wait 0.7
                                    drag 600,650 600,450 5.5
                                    tap "Common_next.png"
                                    wait 0.7
                                    tap "SM_ThDecorate1.png"
                                    wait 1)",
                                 .item = "SM_StrawTH2.png",
                                 .forward = "SM_next.png",
                                 .back = "SM_back.png",
                                 .pages = 5},
                      PagedItems{.name = "ice_candy",
                                 .reach = "open View_6 \n wait 2 \n tap \"bottom_panel_2.png\" \n wait 1",
                                 .item = "candy_1.png",
                                 .forward = "v4_panel_next.png",
                                 .back = "v4_panel_prev.png",
                                 .pages = 3},
                      PagedItems{.name = "cotton_candy",
                                 .reach = "open Phase1_Part2 \n wait 2",
                                 .item = "ph2_part6_DecorationPanel3_1.png",
                                 .forward = "CommonPanel_Next.png",
                                 .back = "CommonPanel_Previous.png",
                                 .pages = 2},
                      PagedItems{.name = "cotton_candy_sticks",
                                 .reach = R"(level 4
                                    until Phase1_Part1
                                    wait 1.8
                                    tap 210,512
                                    wait 2.3
                                    tap "ph2_Machine1_butn.png"
                                    wait 1.9
                                    tap 120,840
                                    wait 2.6
                                    drag "ph1_part1spoon.png" 454,705 1
                                    wait 3
                                    tap "Common_next.png"
                                    wait 2.1)",
                                 .item = "Ph1_Part1_StickThumb_1.png",
                                 .forward = "CommonPanel_Next.png",
                                 .back = "CommonPanel_Previous.png",
                                 .pages = 3},
                      PagedItems{.name = "ice_candy_flavours",
                                 .reach = "open View_2 \n wait 1.2",
                                 .item = "Flavour_1.png",
                                 .forward = "down-button.png",
                                 .back = "up-button.png",
                                 .pages = 3},
                      PagedItems{.name = "ice_candy_fruits",
                                 .reach = "open View_3 \n wait 1.2",
                                 .item = "Plate_1.png",
                                 .forward = "v4_panel_next.png",
                                 .back = "v4_panel_prev.png",
                                 .pages = 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wembleton
