#include "playtest/way_back.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "framework/popup.h"
#include "framework/toolkit.h"
#include "playtest/finger.h"
#include "playtest/game_run.h"
#include "playtest/script.h"
#include "playtest/stage_search.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr float kPatienceSeconds = 180;
constexpr float kLookSeconds = 0.7f;
/// Of the moves. The rest try anything, or a button that is covered would be tapped for ever.
constexpr float kObviousShare = 0.8f;

constexpr std::string_view kConfirmLeaving = "Exit_YesBTN.png";
constexpr std::string_view kStay = "Exit_NoBTN.png";

/// Buttons that leave a screen, the most direct first.
constexpr std::string_view kExits[] = {
    kConfirmLeaving,      "Cmplt_LevelBTN.png",  "sudoku_LevelBTN.png",
    "Swipe_Home_BTN.png", "CTDMenu.png",         "FTS_btn_home_victory_screen.png",
    "MG_LS_BackBTN.png",  "Swipe_Back_BTN.png",  "CTD_BACKBtn.png",
    "FTS_btn_back.png",   "sudoku_btn_back.png", "CloseMoreApps.png",
    "SB_Home.png",        "Play_Btn.png",        "PlayareaLevelBTN.png",
    "level_btn.png",
};

/// Pictures and texts that close what covers a screen, or go on where there is no going back.
constexpr std::string_view kWaysOn[] = {
    "LocalAds_Close.png",
    "Shop_close.png",
    "Setting_Close.png",
    "CTD_Share_Close.png",
    "UnlockClaimBTN.png",
    "LS_DoneBtn.png",
    "Continue",
    "Ok",
    "No",
    "Done",
    "Next",
    "Skip",
    "Start",
    "5 and under",
    "18 and over",
    // English's flag: the language picker shows its Done button only once a row is ticked, and on a tall
    // screen the middle of the screen falls between its title and its rows.
    "LS_Flag0.png",
};

bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

bool isAtHome() {
    return findByClass("MainScreen") != nullptr;
}

bool isAtList() {
    return findByClass("LevelScreen") != nullptr;
}

Node* topPopup() {
    Node* top = nullptr;
    for (Node* node : nodesOnStage()) {
        if (dynamic_cast<Popup*>(node) && node->isShown()) top = node;
    }
    return top;
}

/// In the order of the names, and for each name the topmost first.
std::vector<Node*> buttonsInView(std::span<const std::string_view> names) {
    std::vector<std::string> captions;
    for (const std::string_view name : names) {
        captions.push_back(name.ends_with(".png") ? std::string(name) : MultiLanguage(std::string(name)));
    }
    const auto rank = [&](const Node* node) { return std::ranges::find(captions, node->caption()); };

    std::vector<Node*> buttons = nodesOnStage();
    std::erase_if(buttons,
                  [&](const Node* node) { return rank(node) == captions.end() || !isInView(*node); });
    std::ranges::reverse(buttons);
    std::ranges::stable_sort(buttons, {}, rank);
    return buttons;
}

/// Whatever might lead towards the list, the likeliest first.
std::vector<Node*> waysOut() {
    std::vector<Node*> ways = buttonsInView(kExits);
    if (isAtHome() || isAtList()) {
        std::erase_if(ways, [](const Node* way) { return way->caption() == kConfirmLeaving; });
    }
    for (Node* way : buttonsInView(kWaysOn)) ways.push_back(way);
    if (const Node* popup = topPopup()) {
        std::stable_partition(ways.begin(), ways.end(),
                              [popup](const Node* way) { return isWithin(way, popup); });
    }
    return ways;
}

void pressBack(GameRun& run) {
    run.stepAfter([] { input().releaseKey(kBackKey); });
}

/// The list counts only if it still hears keys and touches: its exit popup must open and close.
bool listAnswers(GameRun& run) {
    const auto isClear = [] { return isAtList() && !topPopup() && !findByClass("LoadingScreen"); };
    if (!isClear()) return false;
    pressBack(run);
    run.wait(kLookSeconds);
    const Node* stay = findInView(kStay);
    if (!stay) return false;
    Finger(run).tap(stay->worldBox().center());
    run.wait(kLookSeconds);
    return isClear();
}

void makeMove(GameRun& run, Random& random) {
    const std::vector<Node*> ways = waysOut();
    const int count = static_cast<int>(ways.size());
    const int choice = count > 0 && random.nextFloat() < kObviousShare ? 0 : random.nextInt(0, count + 1);
    if (choice == count) return pressBack(run);
    // The middle of the screen picks a row of a list that has to be answered.
    Finger(run).tap(choice < count ? ways[choice]->worldBox().center() : director().screenSize().center());
}

bool isOnAny(std::span<const std::string_view> pictures, Vec2 world) {
    return std::ranges::any_of(buttonsInView(pictures),
                               [world](const Node* button) { return button->worldBox().contains(world); });
}

}  // namespace

void findWayBack(GameRun& run) {
    run.launch();
    Random random(run.seed());
    const double end = run.seconds() + kPatienceSeconds;
    while (!listAnswers(run)) {
        if (run.seconds() > end) throw PlayError("a dead end on " + run.record().scenes.back());
        makeMove(run, random);
        run.wait(kLookSeconds);
    }
}

bool isOnExit(Vec2 world) {
    return isOnAny(kExits, world);
}

bool isOnQuit(Vec2 world) {
    return isAtHome() && isOnAny({&kConfirmLeaving, 1}, world);
}

}  // namespace wembleton::playtest
