// The heaviest scenes of the game, rebuilt from stand-in pictures. Each has a full background.

#include "bench/benchmark.h"
#include "bench/pictures.h"
#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace bench {
namespace {

using namespace engine;

// At 60 frames a second a frame has 16.7 ms, so this leaves more than half of it free.
constexpr double kFrameBudgetMs = 8;
// For a single slow frame, such as the one that opens a scene.
constexpr double kStallBudgetMs = 100;

void addCentered(Scene& scene, const std::string& picture) {
    scene.add<Sprite>(picture)->setPosition(scene.size().center());
}

void background(Scene& scene) {
    addCentered(scene, "background.png");
}

void stackedPictures(Scene& scene) {
    background(scene);
    // With the background this makes eight pictures on top of each other, which is why one
    // benchmark's name says seven and another's eight.
    for (int i = 0; i < kSheetCount; ++i) addCentered(scene, numbered("sheet", i));
}

void dimmer(Scene& scene) {
    background(scene);
    addCentered(scene, "dimmer.png");
}

void busySprites(Scene& scene) {
    constexpr int kSprites = 550;
    constexpr int kActions = 800;
    background(scene);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = scene.add<Sprite>(numbered("sweet", i % kSweetCount));
        // 22 to a row gives 25 rows: x runs from 30 to 723 and y from 40 to 1288, so the sprites
        // stay apart and within the benchmark's screen.
        sprite->setPosition({30 + i % 22 * 33, 40 + i / 22 * 52});
        // The second move undoes the first, so a sprite is back at its place after each second and
        // does not drift away.
        sprite->run(forever(moveBy(0.5f, {10, 20}), moveBy(0.5f, {-10, -20})));
        // The first 250 sprites also turn, which brings 550 moves up to 800 actions.
        if (i < kActions - kSprites) sprite->run(forever(rotateBy(1, 90)));
    }
}

void particles(Scene& scene) {
    constexpr int kSystems = 29;
    background(scene);
    for (int i = 0; i < kSystems; ++i) {
        // Additive and normal blending alternate, so neighbouring systems differ in blend mode as
        // well as in texture.
        const ParticleDefinition definition{.texture = numbered("sweet", i % kSweetCount),
                                            .additive = i % 2 == 0,
                                            .count = 40,
                                            .angle = {90, 180},
                                            .speed = {120, 60},
                                            .startSize = {32, 8},
                                            .endSize = 12,
                                            .spin = {0, 180},
                                            .fadeOut = 0.3f};
        // Five to a row: the last system, 28, stands in the sixth row at x = 510 and y = 1150.
        scene.add<ParticleSystem>(definition)->setPosition({120 + i % 5 * 130, 150 + i / 5 * 200});
    }
}

void buttonList(Scene& scene) {
    constexpr int kButtons = 500;
    constexpr int kColumns = 5;
    constexpr int kPitch = 150;
    background(scene);
    // 500 buttons in 5 columns make 100 rows, and at 150 each the content is 15000 high.
    const Size content{scene.width(), kButtons / kColumns * kPitch};
    auto* list = scene.add<ScrollView>(ScrollView::Axis::Vertical, scene.size(), content);
    for (int i = 0; i < kButtons; ++i) {
        auto* button = list->content()->add<Button>("button.png");
        const int row = i / kColumns;
        // With y up, row 0 has to start near the content's full height: it lies at 14920, and row
        // 99 at 70.
        button->setPosition({84 + i % kColumns * kPitch, content.height - 80 - row * kPitch});
        auto* label = button->add<Label>(std::to_string(i + 1), "sans-serif-black", 50);
        label->setOutline(kBlack, 3);
        label->setPosition(button->size().center());
    }
    // Steady scrolling changes which rows are in view while the frames are timed, so the list is
    // not measured at rest.
    list->scrollToPercent(100, 10, ScrollView::Pace::Steady);
}

void photo(Scene& scene) {
    stackedPictures(scene);
    // The delay moves the saving to a later frame than the one that builds the scene. The result
    // is the slower of the two, not their sum.
    scene.after(0.5f, [&scene] {
        auto* canvas = make<RenderTexture>(Size{768, 1024});
        canvas->paint(scene);
        canvas->save("photo.png");
    });
}

}  // namespace

// The names are printed and also searched for the word given to the program. The builders are only
// passed on here; the runner calls them inside the first timed frame.
std::vector<Benchmark> drawingBenchmarks() {
    return {
        {"background alone", Measure::MedianFrame, kFrameBudgetMs, background},
        {"seven stacked pictures", Measure::MedianFrame, kFrameBudgetMs, stackedPictures},
        {"flat dimmer", Measure::MedianFrame, kFrameBudgetMs, dimmer},
        {"550 sprites, 800 actions", Measure::MedianFrame, kFrameBudgetMs, busySprites},
        {"29 particle systems", Measure::MedianFrame, kFrameBudgetMs, particles},
        {"500 labelled buttons", Measure::MedianFrame, kFrameBudgetMs, buttonList},
        {"opening eight large pictures", Measure::SlowestFrame, kStallBudgetMs, stackedPictures},
        {"opening the button list", Measure::SlowestFrame, kStallBudgetMs, buttonList},
        {"saving a photo", Measure::SlowestFrame, kStallBudgetMs, photo},
    };
}

}  // namespace bench
