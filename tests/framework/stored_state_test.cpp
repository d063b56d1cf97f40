/*
 * Checks code that reads stored keys, turns them into globals and keeps some of them across runs.
 * A typical case writes a key, calls the set-up function and compares the global or the key that
 * results. Damaged, mistyped or outdated values get the most attention, since a stored text can
 * hold anything. Reminders and play clocks read the wall clock, which the cases move by changing
 * `today` or by waiting.
 */
#include "engine/storage/property_list.h"
#include "framework/level_order.h"
#include "framework/photo_slots.h"
#include "framework/play_clocks.h"
#include "framework/reminders.h"
#include "framework/toolkit/skeletons.h"
#include "framework_fixture.h"

namespace wembleton {
namespace {

using ::testing::ElementsAre;
using StoredStateTest = FrameworkTest;

constexpr int kDay = 86400;

TEST_F(StoredStateTest, TheLevelOrderTakesOnlyRealViews) {
    // An entry counts only if it is a whole number from 1 to 8 for a level from 1 to 8; the other
    // places keep their own number. In the first row Level9 is ignored, and in the second only
    // Level8 is taken. The same view may come up twice, as 1 does there. `isFinal` tells whether
    // the order is settled, so that a later text is not read.
    const struct {
        std::string text;
        std::vector<int> order;
        bool isFinal;
    } cases[] = {
        {R"({"Level1": 4, "Level2": 1, "Level9": 2})", {4, 1, 3, 4, 5, 6, 7, 8}, true},
        {R"({"Level1": 0, "Level2": 9, "Level3": "1", "Level4": 1.5, "Level8": 1})",
         {1, 2, 3, 4, 5, 6, 7, 1},
         true},
        {"[4]", {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"{", {1, 2, 3, 4, 5, 6, 7, 8}, true},  // Too short to count, so the shipped file is read.
        {R"({"Level1": 4)", {1, 2, 3, 4, 5, 6, 7, 8}, false},
        {std::string(1'000'000, '['), {1, 2, 3, 4, 5, 6, 7, 8}, false},
    };
    for (const auto& [text, order, isFinal] : cases) {
        // The last text is a million characters long, so only its start goes into the trace.
        SCOPED_TRACE(text.substr(0, 40));
        // A settled order would otherwise carry over from the row before.
        resetFrameworkGlobals();
        keys::leveldisplaysequece.set(text);
        setUpLevelDisplaySequenceFromJson();
        EXPECT_EQ(ViewSequence, order);

        keys::leveldisplaysequece.set(R"({"Level5": 8})");
        setUpLevelDisplaySequenceFromJson();
        // Places count from 0 here, so 4 is Level5. An unsettled order takes the new text and
        // gives 8; a settled one still gives 5.
        EXPECT_EQ(GetViewNum(4), isFinal ? 5 : 8);
    }
    // A number outside 0 to 7 comes back as it is.
    EXPECT_EQ(GetViewNum(8), 8);
    EXPECT_EQ(GetViewNum(-2), -2);
}

TEST_F(StoredStateTest, OnlyTrueLocksALevelAndTheShippedFileLocksNone) {
    // Level 4 starts locked and its entry is the number 1, not true, so it is unlocked. Level 5
    // has no entry and keeps its stored lock.
    keys::IsVideoForLevel(4).set(true);
    keys::IsVideoForLevel(5).set(true);
    keys::levelvideodisplay.set(R"({"Level3": true, "Level4": 1})");
    setUpLevelVideoDisplayFromJson();
    EXPECT_TRUE(IsLevelVideoJsonParsed);
    EXPECT_TRUE(store().readBool("IsVideoForLevel3"));
    EXPECT_FALSE(store().readBool("IsVideoForLevel4"));
    EXPECT_TRUE(store().readBool("IsVideoForLevel5"));

    keys::levelvideodisplay.set("");
    setUpLevelVideoDisplayFromJson();
    for (int place = 1; place <= kLevelCount; ++place) EXPECT_FALSE(keys::IsVideoForLevel(place).get());
}

TEST_F(StoredStateTest, ATextWithoutAUsableTranslationStaysEnglish) {
    towerPositions = std::make_shared<Property>(*parsePropertyList(R"(<plist><dict>
        <key>Play</key><array><string>Play!</string><string>Jouer</string><integer>3</integer></array>
        <key>Odd</key><string>no array</string></dict></plist>)"));
    // "Play" has a text in rows 0 and 1, a number in row 2 and nothing beyond; "Odd" has no rows
    // and "New" no entry. Each unusable case falls back to the English key.
    const struct {
        const char* english;
        int row;
        const char* shown;
    } cases[] = {{"Play", 1, "Jouer"}, {"Play", 2, "Play"}, {"Play", 3, "Play"},
                 {"Play", -1, "Play"}, {"Odd", 0, "Odd"},   {"New", 0, "New"}};
    for (const auto& [english, row, shown] : cases) {
        LanguageID = row;
        Label* label = createLabelTTF(scene, english, 30, {200, 50}, {});
        EXPECT_EQ(label->text(), shown);
        // The font follows the language row, not the text: a label that fell back to English in
        // row 2 still gets the system font.
        EXPECT_EQ(label->style().font, row == 0 ? kGameFont : SystemFontName);
    }
    createVerbatimLabel(scene, "12", 30, {200, 50}, {});
    // A text counts as missing only if it has no entry at all, so "Odd" is not noted. The verbatim
    // label is never looked up, so "12" is not noted either.
    EXPECT_THAT(missingTexts(), ElementsAre("New"));
}

TEST_F(StoredStateTest, RemindersAreSetOnceForEachDayOfPlay) {
    const auto visitAfter = [this](double days) {
        today += days * kDay;
        // Forgetting the earlier calls makes each check cover one visit only.
        host.arguments.clear();
        CreateNewDailyChallange();
    };
    visitAfter(0);
    // In days, the four delays are 2, 4, 8 and 1.
    EXPECT_THAT(hostGot<int>("SetNotificationDetails"), ElementsAre(172800, 345600, 691200, 86400));
    visitAfter(0);
    EXPECT_TRUE(host.arguments.empty());

    // Each later visit cancels one reminder and sets one. The new delays are 2, 2, 7, 14, 32, 30,
    // 15 and 15 days.
    const struct {
        double daysLater;
        int cancelled;
        int delay;
    } visits[] = {{1, 0, 172800},  {1.25, 1, 172800}, {2.25, 2, 604800}, {4, 3, 1209600},
                  {1, 0, 2764800}, {1, 0, 2592000},   {1, 0, 1296000},   {1, 0, 1296000}};
    for (const auto& [daysLater, cancelled, delay] : visits) {
        visitAfter(daysLater);
        EXPECT_THAT(hostGot<int>("CancelNotification"), ElementsAre(cancelled));
        EXPECT_THAT(hostGot<int>("SetNotificationDetails"), ElementsAre(delay));
    }
}

TEST_F(StoredStateTest, ClocksSurviveBeingReadAndSetBack) {
    setLevelPlayStartTime();
    SaveTimeCommon(1);
    wait(2.5f);
    EXPECT_NEAR(getLevelPlaytime(), 2.5, 0.001);
    // Reading the play time also clears its start, so it can be read only once.
    EXPECT_FALSE(isLevelPlayStartTimeSet());
    // Saved times count whole seconds, so 2.5 gives 2. With the clock set back a day the
    // difference would be negative, and 0 is returned.
    EXPECT_EQ(getSavedTimeCommon(1), 2);
    today -= kDay;
    EXPECT_EQ(getSavedTimeCommon(1), 0);
}

TEST_F(StoredStateTest, PhotosTakeTurnsInThreeFiles) {
    // The fourth photo takes the first slot again. Slots and file names count from 0 but the shown
    // number from 1, so slot 2 gives 3 and itemImage_2.png.
    for (const int slot : {0, 1, 2, 0}) {
        setItemDone();
        EXPECT_EQ(choise_no_item_show, slot + 1);
        EXPECT_EQ(itemDone[slot].path, folder.path() + numbered("itemImage_%d.png", slot));
    }
}

TEST_F(StoredStateTest, FiguresShareTheirDataWithinARunAndTrustNoStaleKey) {
    const auto boy = [] { return SkeletonDataCache("Boy_1.json", "Boy_1.atlas"); };
    const auto girl = [] { return SkeletonDataCache("Girl.json", "Girl.atlas"); };
    resetSkeletonCacheKeys();
    const auto firstBoy = boy();
    ASSERT_TRUE(firstBoy && girl());
    EXPECT_EQ(boy(), firstBoy);
    EXPECT_FALSE(SkeletonDataCache("Nobody.json", "Nobody.atlas"));
    // The boy and the girl each took a number; the figure without files took none. The girl's name
    // is under 1001, so the next free number is 1002.
    EXPECT_EQ(keys::SkeletonIndex.get(), 3);
    EXPECT_EQ(keys::SkeletonResetData.get(), 1002);
    EXPECT_EQ(store().readString("1001"), "Girl.atlas");

    // Emptying the cache while the keys stay is what a new run looks like. The huge stored count
    // must neither hang the reset nor keep it from clearing the girl's flag.
    mydata = {};
    keys::SkeletonResetData.set(2'000'000'000);
    resetSkeletonCacheKeys();
    EXPECT_FALSE(store().readBool("SkeletonDataFlag_Girl.atlas"));

    // Slot 1 holds the girl now; the others are empty or do not exist.
    ASSERT_TRUE(girl());
    for (const int slot : {1, 50, -1, 200}) {
        // The keys claim that the boy is already loaded in this slot. Believing them would return
        // the girl for slot 1 and read outside the cache for -1.
        keys::SkeletonDataFlag("Boy_1.atlas").set(true);
        keys::SkeletonDataIndexNumber("Boy_1.atlas").set(slot);
        const auto data = boy();
        ASSERT_TRUE(data);
        EXPECT_NE(data, girl());
    }
}

}  // namespace

}  // namespace wembleton
