/*
 * Tests a game of matching pairs, first through MemoryRules alone and then on the running screen.
 * The rules are addressed by a card's index, while the screen is tapped by position, so CardLayout
 * turns a card's slot into the point to tap. The tests rely on the deal keeping partners at
 * neighbouring indices, 0 with 1 and 2 with 3, whatever slots they lie in.
 */
#include <set>

#include "minigames/memory/card_layout.h"
#include "minigames/memory/memory_result.h"
#include "minigames/memory/memory_screen.h"
#include "minigames/minigame_globals.h"
#include "screens/praise_popup.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

constexpr Size kCard{200, 250};

TEST(MemoryRulesTest, EveryLevelDealsDistinctPairsOntoSeparatePlacesOnTheTable) {
    constexpr std::size_t kCardCounts[]{4, 6, 12, 16, 20};
    for (int level = 1; const std::size_t count : kCardCounts) {
        // The level rises with each card count, so level 1 must deal 4 cards and level 5 must deal
        // 20.
        const MemoryRules rules(level++, randomBelow);
        const CardLayout layout(rules.grid(), kCard);
        // Half the scaled card, used to get from its centre to its lower left corner.
        const Vec2 half = (kCard * layout.scale()).center();
        std::multiset<int> types;
        std::vector<Rect> places;
        for (const MemoryRules::Card& card : rules.cards()) {
            types.insert(card.type);
            const Vec2 corner = layout.centerOf(card.slot) - half;
            const Rect place{corner.x, corner.y, 2 * half.x, 2 * half.y};
            EXPECT_TRUE(corner.x > 0 && place.right() < 768 && corner.y > 100 && place.top() < 845);
            // Comparing with the places found so far covers each pair of cards once.
            for (const Rect& other : places) EXPECT_FALSE(place.intersects(other));
            places.push_back(place);
        }
        EXPECT_EQ(places.size(), count);
        // A multiset keeps duplicates, so a count of 2 means exactly one pair of that type.
        for (const int type : types) EXPECT_TRUE(types.count(type) == 2 && type >= 1 && type <= 10);
    }
}

TEST(MemoryRulesTest, OnlyAPairOfUnseenCardsIsLucky) {
    MemoryRules rules(2, randomBelow);
    rules.turn(0);
    // The second turn of the same card yields no result at all, rather than a miss.
    EXPECT_FALSE(rules.turn(0)) << "a card cannot match itself";
    EXPECT_FALSE(rules.turn(2)->isPair);

    // Card 0 was already seen in the miss above, so this pair comes from memory and is not lucky.
    // Cards 4 and 5 are both new, so theirs is.
    rules.turn(1);
    const auto remembered = rules.turn(0);
    EXPECT_TRUE(remembered->isPair && !remembered->isLucky);
    rules.turn(4);
    EXPECT_TRUE(rules.turn(5)->isLucky);
    EXPECT_FALSE(rules.isCleared());
}

TEST(MemoryRulesTest, TheGoodTurnIsASeenPartnerOrElseTheFirstUnseenCardByItsPlace) {
    MemoryRules rules(5, randomBelow);
    // Works out the expected hint independently: the unseen card with the lowest slot, not the
    // lowest index. Pass -1 when no card is face up. The rules are captured by reference, so it
    // follows each new deal assigned below.
    const auto firstUnseenBut = [&rules](int faceUp) {
        std::optional<int> first;
        for (int index = 0; index < std::ssize(rules.cards()); ++index) {
            const MemoryRules::Card& card = rules.cards()[index];
            if (index == faceUp || card.wasSeen) continue;
            if (!first || card.slot < rules.cards()[*first].slot) first = index;
        }
        return first;
    };
    EXPECT_EQ(rules.goodTurn(), firstUnseenBut(-1));
    // Its partner unseen, a card turned up gets no hint of where that lies.
    for (const int faceUp : {0, 5, 19}) {
        rules = MemoryRules(5, randomBelow);
        rules.turn(faceUp);
        EXPECT_EQ(rules.goodTurn(), firstUnseenBut(faceUp)) << faceUp;
    }

    rules = MemoryRules(5, randomBelow);
    // Cards 0 and 1 are a pair, and so are 2 and 3: two misses show all four.
    rules.turn(0);
    rules.turn(2);
    rules.turn(1);
    rules.turn(3);
    EXPECT_EQ(rules.goodTurn(), 0) << "both of a pair seen";
    rules.turn(0);
    EXPECT_EQ(rules.goodTurn(), 1) << "the seen partner of the card face up";
    rules.turn(1);
    EXPECT_EQ(rules.goodTurn(), 2);
    rules.turn(2);
    EXPECT_EQ(rules.goodTurn(), 3);

    // Following the hand clears every level.
    for (int level = 1; level <= MemoryRules::kLastLevel; ++level) {
        MemoryRules followed(level, randomBelow);
        // The limit of 100 turns ends the loop if the hints never clear the table.
        for (int turn = 0; turn < 100 && followed.goodTurn(); ++turn) followed.turn(*followed.goodTurn());
        EXPECT_TRUE(followed.isCleared()) << level;
        EXPECT_EQ(followed.goodTurn(), std::nullopt);
    }
}

class MemoryScreenTest : public GameTest {
protected:
    // The level is set after the launch and before the screen opens, so that the screen starts
    // with it.
    void openLevel(int level) {
        run().launch();
        MemoryLevel = level;
        ASSERT_TRUE(play("open Memory_Playarea"));
    }
    // Looked up afresh on each call, so no reference is kept to a screen that has since been
    // replaced.
    static const MemoryRules& rules() { return findNode<Memory_Playarea>()->rules(); }
    void tapCard(int index, float thenWait) {
        const Vec2 place = CardLayout(rules().grid(), kCard).centerOf(rules().cards()[index].slot);
        ASSERT_TRUE(play(format("tap %.0f,%.0f \n wait %f", place.x, place.y, thenWait)));
    }
};

TEST_F(MemoryScreenTest, TheEndOfTheDealLetsNoTapIntoATurn) {
    openLevel(5);
    // Timed so that the deal is still running at the first tap and ends while that card is
    // turning. The second tap then falls into the same turn and must be ignored.
    run().wait(2.6f);
    tapCard(0, 0.25f);
    ASSERT_TRUE(play("expect-no-loops")) << "the deal should have ended during the turn";
    // A full second would give card 1 time to turn if the tap had wrongly been accepted.
    tapCard(1, 1);
    EXPECT_TRUE(rules().cards()[0].isFaceUp);
    EXPECT_FALSE(rules().cards()[1].isFaceUp);
}

TEST_F(MemoryScreenTest, PraiseFollowsEveryPairButTheOneThatOpensTheResult) {
    // Turns praise on and removes its delay, so that each pair but the last brings it up.
    options.overrides = {"IsGreatJobShow=true", "GreateJobShowTime=0"};
    openLevel(5);
    run().wait(3.5f);
    // Steps through the partners two by two. After the first nine pairs the praise has to be
    // closed before the next tap; the pair at 18 and 19 clears the table and leads to the result
    // instead.
    for (int card = 0; card < 20; card += 2) {
        tapCard(card, 0.6f);
        tapCard(card + 1, 2.5f);
        if (card < 18) {
            ASSERT_TRUE(play("tap \"RateUsBTN.png\" \n absent GreatJob"));
        }
    }
    EXPECT_EQ(findNode<GreatJob>(), nullptr);
    EXPECT_NE(findNode<LevelComplete_Memory>(), nullptr);
}

TEST_F(MemoryScreenTest, DoneComesWithLevelFourAndReplayKeepsTheLevel) {
    openLevel(3);
    ASSERT_TRUE(play("wait 1 \n absent \"PlayareaDoneBTN.png\" 0"));
    openLevel(4);
    ASSERT_TRUE(play(R"(tap "PlayareaDoneBTN.png"
                        until LevelComplete_Memory 1
                        tap "Cmplt_ReplayBTN.png"
                        absent LevelComplete_Memory 4)"));
    // Sixteen cards are level 4's deal, so the replay neither advanced nor went back.
    EXPECT_EQ(rules().cards().size(), 16);
    EXPECT_FALSE(isBallonDisable);
}

}  // namespace
}  // namespace wembleton
