// What every step of every level does with a finger, tried on the real steps: each level is played by
// its play script, and the first carry of each step is also tried the wrong ways before it is made.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "framework/hints/hint_animation.h"
#include "framework/hints/master_hint_animation.h"
#include "levels/slushy_icecandy/ice_candy/candy_step.h"
#include "levels/slushy_icecandy/ice_candy/freezing.h"
#include "levels/slushy_icecandy/slushy/beach_bar.h"
#include "levels/snowcone_cottoncandy/decoration_step.h"
#include "levels/snowcone_cottoncandy/syrup_pouring.h"
#include "playtest/script.h"
#include "screens/control_panel.h"
#include "screens/level_step.h"
#include "support/game/game_fixture.h"

namespace wembleton {
namespace {

using playtest::findInView;
using playtest::isInView;
using playtest::nodesOnStage;

/// The lines of a play, with those of what it includes in their place.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::vector<playtest::Word> words = playtest::splitWords(line);
        if (!words.empty() && words[0].text == "include") {
            for (std::string& included : linesOf(file.parent_path() / words[1].text)) {
                lines.push_back(std::move(included));
            }
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

bool isGesture(std::string_view command) {
    static const std::set<std::string_view> kGestures{"tap", "hold", "drag", "path", "rub", "down"};
    return kGestures.contains(command);
}

/// The ice candy's and the slushy's steps leave touch on after their next button, and ignore taps by
/// a busy mark of their own.
bool locksInputToLeave(const LevelStep* step) {
    return !dynamic_cast<const CandyStep*>(step) && !dynamic_cast<const BeachBar*>(step);
}

/// A decoration step's drags scroll its strip of stickers, and a sticker stays where it is put. The
/// syrups' drags scroll their shelf. The freezer's candy does not follow the finger: a drag of 20
/// points, whichever way, sends it in.
bool carriesTools(const LevelStep* step) {
    return !dynamic_cast<const DecorationStep*>(step) && !dynamic_cast<const Phase4_Part4*>(step) &&
           !dynamic_cast<const View_5*>(step);
}

/// A button that leads out of a step. The pagers' arrows turn a page within one.
bool isNextButton(const playtest::Word& word) {
    static const std::set<std::string_view> kButtons{"Common_next.png", "CommonPanel_Next.png",
                                                     "SM_next.png"};
    return word.isQuoted && kButtons.contains(word.text);
}

template <class T>
bool isWithin(const Node* node) {
    for (; node; node = node->parent()) {
        if (dynamic_cast<const T*>(node)) return true;
    }
    return false;
}

/// Where each picture stands, the hints and the control panel aside.
std::map<Node*, Vec2> placesOfPictures() {
    std::map<Node*, Vec2> places;
    for (Node* node : nodesOnStage()) {
        if (!dynamic_cast<Sprite*>(node) || isWithin<HintAnimation>(node) ||
            isWithin<MasterHintAnimation>(node) || isWithin<SettingPanel>(node) ||
            node->caption().find("Indication") != std::string::npos) {
            continue;
        }
        places[node] = node->worldBox().center();
    }
    return places;
}

/// What the finger carries: of the pictures that kept with the finger between two sets of places, the
/// one nearest to it, taken whole where its parent kept with it too.
Node* carriedPicture(const std::map<Node*, Vec2>& earlier, const std::map<Node*, Vec2>& later,
                     Vec2 fingerMove, Vec2 finger) {
    constexpr float kSlack = 2;
    constexpr float kReach = 250;
    const auto keptUp = [&](Node* node) {
        const auto from = earlier.find(node);
        const auto to = later.find(node);
        return from != earlier.end() && to != later.end() &&
               distance(to->second - from->second, fingerMove) < kSlack;
    };
    Node* carried = nullptr;
    float nearest = kReach;
    for (const auto& [node, place] : later) {
        if (!keptUp(node) || !node->isVisible()) continue;
        Node* whole = node;
        while (whole->parent() && keptUp(whole->parent())) whole = whole->parent();
        const float away = distance(later.at(whole), finger);
        if (away <= nearest) {
            nearest = away;
            carried = whole;
        }
    }
    return carried;
}

bool isOnStage(const Node* node) {
    const std::vector<Node*> nodes = nodesOnStage();
    return std::ranges::find(nodes, node) != nodes.end();
}

struct Level {
    const char* play;
    /// The ice candy's one drag is a swipe, and the slushy has none.
    bool hasCarry = true;
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.play;
}

class EveryStepTest : public GameTest, public ::testing::WithParamInterface<Level> {
protected:
    static constexpr float kSettleSeconds = 2.5f;
    static constexpr int kMoves = 8;
    /// How far the finger goes towards the target, at most, and how far it goes the other way.
    static constexpr float kShortOfTarget = 40;
    static constexpr float kFarAway = 200;
    /// Some tools bob where they rest.
    static constexpr float kHomeSlack = 8;
    /// A tap of a play holds the finger down for three frames: the one it comes down in and two more.
    static constexpr float kTapHeldSeconds = 2.0f / kStepsPerSecond;

    struct Probe {
        /// Where the finger takes hold and where the play carries it, in the world.
        Vec2 from;
        Vec2 to;
    };

    static LevelStep* step() { return findNode<LevelStep>(); }
    static SettingPanel* panel() { return findNode<SettingPanel>(); }

    /// A point as the script would find it, in the world.
    static Vec2 worldPoint(const playtest::Word& word) {
        if (word.isQuoted) return findInView(word.text)->worldBox().center();
        const bool inScreen = word.text.starts_with('@');
        const std::string text = word.text.substr(inScreen ? 1 : 0);
        const std::size_t comma = text.find(',');
        const Vec2 point{static_cast<float>(*playtest::parseNumber(text.substr(0, comma))),
                         static_cast<float>(*playtest::parseNumber(text.substr(comma + 1)))};
        return inScreen ? step()->toWorld(point) : playtest::canvasToWorld(point);
    }

    /// The same point as a script writes it, in the space of the step.
    static std::string scriptPoint(Vec2 world) {
        const Vec2 local = step()->toLocal(world);
        return format("@%f,%f", local.x, local.y);
    }

    /// A drop far from the target sets nothing going: every picture in view is where it was.
    static void expectNothingMoved(const std::map<Node*, Vec2>& before, const std::set<Node*>& inViewBefore,
                                   const Node* carried, const std::string& where) {
        for (const auto& [node, place] : placesOfPictures()) {
            if (node == carried || !isInView(*node)) continue;
            EXPECT_TRUE(inViewBefore.contains(node))
                << where << ": " << node->caption() << " has come into view since a drop far from the target";
            if (!before.contains(node)) continue;
            EXPECT_LT(distance(place, before.at(node)), kHomeSlack)
                << where << ": " << node->caption() << " has moved since a drop far from the target";
        }
    }

    /// Takes hold at `probe.from` and lets go a little of the way to the target, or as far again the
    /// other way. Answers whether something followed the finger, and checks that it went home.
    ::testing::AssertionResult letGo(const Probe& probe, bool away, const std::string& where) {
        const Vec2 toTarget = probe.to - probe.from;
        const float length = std::max(distance(probe.to, probe.from), 1.0f);
        Vec2 reach = toTarget * (away ? -kFarAway / length : std::min(kShortOfTarget / length, 0.2f));
        while (!playtest::isOnScreen(probe.from + reach * 1.2f)) reach = reach * 0.5f;
        const Vec2 end = probe.from + reach;

        const std::map<Node*, Vec2> before = placesOfPictures();
        std::set<Node*> inViewBefore;
        for (const auto& [node, place] : before) {
            if (isInView(*node)) inViewBefore.insert(node);
        }
        const auto fingerAt = [&](int move) { return probe.from + reach * (move / float(kMoves)); };
        std::string script = "down " + scriptPoint(probe.from) + "\n";
        for (int move = 1; move < kMoves; ++move) script += "move " + scriptPoint(fingerAt(move)) + "\n";
        if (auto played = play(script); !played) {
            play("up");
            return played;
        }
        const std::map<Node*, Vec2> nextToLast = placesOfPictures();
        if (auto played = play("move " + scriptPoint(end)); !played) {
            play("up");
            return played;
        }
        Node* carried = carriedPicture(nextToLast, placesOfPictures(), end - fingerAt(kMoves - 1), end);
        if (carried && panel()) {
            EXPECT_FALSE(panel()->isVisible())
                << where << ": the control panel stays in the way of the carry";
        }
        const std::string name = carried ? carried->caption() : "";
        if (auto played = play(format("up \n wait %f", kSettleSeconds)); !played) return played;
        if (away) expectNothingMoved(before, inViewBefore, carried, where);
        if (!carried) return ::testing::AssertionFailure() << where << ": nothing follows the finger";

        const char* how = away ? "far away" : "short";
        if (!before.contains(carried)) {
            // It was taken from a panel; it is put back, or goes.
            EXPECT_TRUE(!isOnStage(carried) || !isInView(*carried))
                << where << ": " << name << ", let go " << how << ", stays";
        } else if (!isOnStage(carried)) {
            ADD_FAILURE() << where << ": " << name << ", let go " << how << ", is gone";
        } else {
            EXPECT_LT(distance(carried->worldBox().center(), before.at(carried)), kHomeSlack)
                << where << ": " << name << ", let go " << how << ", is not back home";
        }
        if (panel()) {
            EXPECT_TRUE(panel()->isVisible()) << where << ": the control panel is not back";
        }
        // The cupcake locks all input rather than its own listener.
        EXPECT_TRUE(step()->isTouchEnabled() && input().isEnabled()) << where << ": input is not back";
        return ::testing::AssertionSuccess();
    }

    void SetUp() override { options.size = {720, 1280}; }
};

TEST_P(EveryStepTest, AToolLetGoShortOrFarAwayGoesHomeAndTheNextButtonLocksInput) {
    const std::vector<std::string> lines = linesOf(std::filesystem::path("tests/plays") / GetParam().play);
    std::set<std::string> carriedIn;
    std::set<std::string> probedSteps;
    /// A next button was tapped on that step, and whether its input was off just after.
    std::optional<std::pair<std::string, bool>> pressedNext;

    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        const std::vector<playtest::Word> words = playtest::splitWords(line);
        if (words.empty() || words[0].text.starts_with('#')) continue;
        const std::string& command = words[0].text;
        const LevelStep* before = step();
        const std::string stepName = before ? className(typeid(*before)) : "";
        const std::string where = format("%s line %zu, %s", GetParam().play, number + 1, stepName.c_str());

        if (pressedNext && stepName != pressedNext->first) {
            EXPECT_TRUE(pressedNext->second) << pressedNext->first << ": its next button left input on";
            pressedNext.reset();
        }
        if (isGesture(command)) pressedNext.reset();

        if (command == "drag" && before && carriesTools(before) && !probedSteps.contains(stepName)) {
            probedSteps.insert(stepName);
            const Probe probe{worldPoint(words[1]), worldPoint(words[2])};
            // Far away first: some targets are so near that the first move reaches them.
            if (letGo(probe, true, where)) {
                carriedIn.insert(stepName);
                letGo(probe, false, where);
            }
        }

        const bool pressesNext =
            command == "tap" && before && locksInputToLeave(before) && isNextButton(words[1]);
        if (pressesNext) {
            // Looked at while the finger is down, for a step that is gone by the time it lifts: a
            // step is replaced at the next frame at the soonest.
            ASSERT_TRUE(play("down " + scriptPoint(worldPoint(words[1])))) << where;
            if (step() == before) pressedNext.emplace(stepName, !before->isTouchEnabled());
            ASSERT_TRUE(play(format("wait %f \n up", kTapHeldSeconds))) << where;
        } else {
            ASSERT_TRUE(play(line)) << where;
        }
    }
    EXPECT_EQ(!carriedIn.empty(), GetParam().hasCarry);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryStepTest,
                         ::testing::Values(Level{"burger.play"}, Level{"pizza.play"},
                                           Level{"slushy.play", false}, Level{"ice_candy.play", false},
                                           Level{"snow_cone.play"}, Level{"snow_cone_automatic.play"},
                                           Level{"cotton_candy.play"}, Level{"popcorn.play"},
                                           Level{"coffee.play"}, Level{"cupcake.play"}),
                         [](const auto& info) {
                             const std::string name = info.param.play;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace wembleton
