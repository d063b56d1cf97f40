/*
 * Opens any screen of the game directly by name, or starts a level by its position. A table pairs
 * each name with a function that prepares the globals the screen expects and then makes its scene.
 * Listing the names only builds the table, while opening one runs its function inside a step of
 * the run and replaces all scenes with the result. Starting a level takes the game's own path
 * through the dispatcher instead. The globals outlive the screens, so what one entry sets is still
 * there when the next one opens.
 */
#include "playtest/screen_table.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "framework/level_order.h"
#include "playtest/game_run.h"
#include "playtest/script.h"
#include "playtest/stage_search.h"
#include "screens/screen.h"

// Screens and promotion
#include "promotion/local_ads.h"
#include "promotion/more_apps_button.h"
#include "promotion/more_games.h"
#include "screens/home_screen.h"
#include "screens/level_catalogue.h"
#include "screens/level_list.h"
#include "screens/story_screen.h"

// Slushy and ice candy
#include "levels/slushy_icecandy/ice_candy/decorating.h"
#include "levels/slushy_icecandy/ice_candy/eating.h"
#include "levels/slushy_icecandy/ice_candy/freezing.h"
#include "levels/slushy_icecandy/ice_candy/fruit_stamping.h"
#include "levels/slushy_icecandy/ice_candy/mould_choice.h"
#include "levels/slushy_icecandy/ice_candy/pouring.h"
#include "levels/slushy_icecandy/ice_candy/stick_choice.h"
#include "levels/slushy_icecandy/slushy/drinking_scene.h"
#include "levels/slushy_icecandy/slushy/play_area.h"

// Snow cone and cotton candy
#include "levels/snowcone_cottoncandy/cone_decoration.h"
#include "levels/snowcone_cottoncandy/cone_filling.h"
#include "levels/snowcone_cottoncandy/floss_decoration.h"
#include "levels/snowcone_cottoncandy/floss_spinning.h"
#include "levels/snowcone_cottoncandy/ice_making.h"
#include "levels/snowcone_cottoncandy/ice_shaping.h"
#include "levels/snowcone_cottoncandy/syrup_pouring.h"

// Popcorn, coffee and cupcake
#include "levels/popcorn_coffee_cupcake/coffee/coffee_brewing.h"
#include "levels/popcorn_coffee_cupcake/coffee/coffee_mixing.h"
#include "levels/popcorn_coffee_cupcake/coffee/coffee_serving.h"
#include "levels/popcorn_coffee_cupcake/cupcake/cupcake_view.h"
#include "levels/popcorn_coffee_cupcake/gift_box/gift_box.h"
#include "levels/popcorn_coffee_cupcake/popcorn/popcorn_view.h"

// Burger and pizza
#include "levels/burger_pizza/burger/bun_slicing.h"
#include "levels/burger_pizza/burger/burger_assembly.h"
#include "levels/burger_pizza/burger/burger_serving.h"
#include "levels/burger_pizza/burger/patty_frying.h"
#include "levels/burger_pizza/pizza/dough_mixing.h"
#include "levels/burger_pizza/pizza/pizza_baking.h"
#include "levels/burger_pizza/pizza/pizza_cutting.h"
#include "levels/burger_pizza/pizza/pizza_making.h"

// Mini-games
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "minigames/arrow_box/arrow_level_select.h"
#include "minigames/arrow_box/arrow_play.h"
#include "minigames/dots_and_boxes/dots_result.h"
#include "minigames/dots_and_boxes/dots_screen.h"
#include "minigames/dots_and_boxes/mode_chooser.h"
#include "minigames/fill_the_square/fill_level_select.h"
#include "minigames/memory/memory_screen.h"
#include "minigames/picker/picker.h"
#include "minigames/sudoku/sudoku_screen.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

// `makeScene` runs only when the screen is opened. Building the table therefore changes no globals
// and creates no nodes.
struct Opening {
    std::string name;
    std::function<Scene*()> makeScene;
};

/// `setUp` leaves behind what the screens before this one would have:
/// `screen<BurgerView2>([] { LevelSelection = 7; })`.
template <class Content>
Opening screen(const Callback& setUp = {}) {
    // The name is taken from the class, so scripts must follow when a class is renamed. The set-up
    // runs right before the scene is created, inside the same call, so that content which reads
    // the globals while it is being built finds them ready. An entry without a set-up takes the
    // globals as it finds them.
    return {className(typeid(Content)), [setUp] {
                if (setUp) setUp();
                return createScene<Content>();
            }};
}

/// Three stripes in the first mould. The photos are missing, as if they could not be written.
void chooseIceCandy() {
    LevelSelection = 2;
    which_candy = stick_num = 1;
    progressOrder = {1, 2, 5};
    Percentage = {30, 60, 94};
    // Equals the number of entries in both lists above, so a fourth stripe means changing all
    // three.
    num_ProgressBar = 3;
}

/// The game never shows its full-screen ad, so here it covers the home screen once the ads are there.
Scene* sceneWithFullScreenAd() {
    // Set before the scene is made, so the home screen finds it from the start.
    keys::isLocalAdsShow.set(true);
    Scene* scene = createScene<MainScreen>();
    // The ad is not there on opening: a script has to let more than two simulated seconds pass
    // before it looks for it. The delay also matters because `current()` is used without a check,
    // so the ads must exist by then.
    scene->after(2, [] { LocalAds::current()->showLocalFullAd(); });
    return scene;
}

// Names have to be unique, since the lookup stops at the first match. An entry written out in
// braces has a scene function of its own and so states its name by hand; the others get theirs
// from `screen`. A new screen needs its header above, an entry here and, if it reads globals that
// earlier screens set, a set-up that writes each of them.
std::vector<Opening> openings() {
    return {
        // Screens and promotion
        screen<StoryScreen>(),
        screen<MainScreen>(),
        {"LevelScreen", LevelScreen::createScene},
        {"moreApp", moreApp::createScene},
        {"FullScreenAdForm", sceneWithFullScreenAd},
        screen<MoreAppBTNCommon>(),

        // Slushy and ice candy
        screen<View_1>(chooseIceCandy),
        screen<View_2>(chooseIceCandy),
        screen<View_3>(chooseIceCandy),
        screen<View_4>(chooseIceCandy),
        screen<View_5>(chooseIceCandy),
        screen<View_6>(chooseIceCandy),
        screen<View_7>(chooseIceCandy),
        screen<PlayArea>([] { LevelSelection = 1; }),
        screen<Camera_fnal_main>([] { LevelSelection = 1; }),

        // Snow cone and cotton candy
        screen<Phase4_Part1>([] { LevelSelection = 3; }),
        screen<Phase4_Part2>([] { LevelSelection = 3; }),
        screen<Phase4_Part3>([] { LevelSelection = 3; }),
        screen<Phase4_Part4>([] { LevelSelection = 3; }),
        screen<Phase4_Part5>([] { LevelSelection = 3; }),
        screen<Phase1_Part1>([] { LevelSelection = 4; }),
        screen<Phase1_Part2>([] { LevelSelection = 4; }),

        // Popcorn, coffee and cupcake
        screen<PopCorn_View>([] { LevelSelection = 5; }),
        screen<CoffeMakingView1>([] { LevelSelection = 6; }),
        screen<CoffeMakingView2>([] { LevelSelection = 6; }),
        screen<CoffeMakingView3>([] { LevelSelection = 6; }),
        // No level leads to the cupcakes, so their gift box ends as the popcorn level.
        screen<CupCakeView>([] { LevelSelection = 5; }),
        screen<BoxView>([] {
            LevelSelection = 5;
            // Both flags are written, not just the popcorn's, because a screen opened earlier in
            // the same run may have left either one changed.
            popcorn_flag = kHandsToGiftBox;
            cupcake_flag = 0;
        }),

        // Burger and pizza
        screen<BurgerView1>([] { LevelSelection = 7; }),
        screen<BurgerView2>([] { LevelSelection = 7; }),
        screen<BurgerView3>([] { LevelSelection = 7; }),
        screen<BurgerView4>([] { LevelSelection = 7; }),
        screen<PizzaView1>([] { LevelSelection = 8; }),
        screen<PizzaView2>([] { LevelSelection = 8; }),
        screen<PizzaView3>([] { LevelSelection = 8; }),
        screen<PizzaView4>([] { LevelSelection = 8; }),

        // Mini-games
        screen<MiniGameLS>(),
        screen<FTS_LS>(),
        screen<SwipeSquiral_LS>(),
        screen<SwipeSquiral_Play>(),
        screen<Memory_Playarea>(),
        screen<CTD_ChoosePlayerType>(),
        screen<CTD_One_Player>(),
        screen<CTD_Two_Player>(),
        screen<CTD_LevelComplete>(),
        screen<Sudoku>(),
    };
}

/// What the level list and the how-to pager do before a level, ending in the dispatcher.
void dispatchLevel(int position) {
    setUpLevelVideoDisplayFromJson();
    setUpLevelDisplaySequenceFromJson();
    // Positions count from 1 and `chooseLevel` from 0, so position 1 chooses level 0. The range is
    // not checked here, so callers must pass a position that exists.
    chooseLevel(position - 1);
    LevelScreen::replacePlayarea();
}

}  // namespace

// In the order of the table, which is grouped by level and not sorted.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const Opening& opening : openings()) names.push_back(opening.name);
    return names;
}

void openScreen(GameRun& run, const std::string& name) {
    // Kept in a local because `found` points into it and is used until the step is over.
    const std::vector<Opening> table = openings();
    const auto found = std::ranges::find(table, name, &Opening::name);
    // Thrown before any step is taken, so a misspelt name leaves the run as it was.
    if (found == table.end()) throw PlayError(name + " is not in tools/playtest/screen_table.cpp");
    // The scene is made inside the step, so the time it takes to build counts towards that frame
    // in the report.
    run.stepAfter([&] {
        // The screen being left may have switched input off, for instance during an animation, and
        // the new one must not start deaf to touches.
        input().setEnabled(true);
        // Replaces the whole stack and not just the top, so no earlier scene stays underneath.
        director().replaceAll(found->makeScene());
    });
}

void startLevel(GameRun& run, int position) {
    // Makes sure that a first scene is on stage before the dispatcher replaces it. A game that is
    // already running is left alone.
    run.launch();
    run.stepAfter([position] { dispatchLevel(position); });
    // Looks at the last scene recorded once the step is over. If that is the level list, the
    // dispatcher led to no level, and the script stops here instead of playing on at the wrong
    // screen. Only that name is tested, so any other screen passes.
    if (run.record().scenes.back() == "LevelScreen") throw PlayError("the dispatcher started no level");
}

}  // namespace wembleton::playtest
