/*
 * Covers the screen with a progress bar driven purely by time, and blocks touches beneath it. Two
 * bars run in step, a plain fill and a shimmer over it, and the text is refreshed from the fill on
 * each update.
 */
#include "screens/loading_cover.h"

#include "engine/render/progress_bar.h"
#include "framework/nodes/item_sprites.h"
#include "framework/toolkit.h"
#include "host/demo_class.h"

namespace wembleton {
namespace {

constexpr Vec2 kBarPosition{IPAD_WIDTH / 2, 219};
constexpr Color kTextOutline{0, 85, 149};
constexpr int kShimmerFrames = 10;
constexpr float kShimmerFrameSeconds = 0.033f;

ProgressBar* addFillingBar(Node* frame, std::string_view picture, Vec2 position, float globalZ) {
    auto* bar = frame->add<ProgressBar>(picture);
    bar->setPosition(position);
    bar->setGlobalZ(globalZ);
    // The bar is full 2.7 seconds after it is added, wait included.
    bar->run(delay(0.2f), progressTo(2.5f, 100));
    return bar;
}

}  // namespace

// Hiding the banner here covers every way in which the cover can go.
LoadingScreen::~LoadingScreen() {
    demoClass::hideSQBannerAd();
}

void LoadingScreen::init() {
    add<SC9Sprite>("Loading_BG.png")->setPosition(kCanvasCenter);

    Sprite* frame = createSprite(this, "DW_ProgressBack.png", kBarPosition, 2);
    frame->setGlobalZ(10);
    frame->setScale(1.2f);
    const Vec2 center = frame->size().center();

    fill_ = addFillingBar(frame, "DW_ProgressFill.png", center, 10);
    const auto shimmer = numberedRange("LoadingScreen_ProgressAni%d.png", 1, kShimmerFrames);
    // Its own frame loop runs beside the filling; ten frames take 0.33 seconds.
    addFillingBar(frame, shimmer.front(), center - Vec2{0, 1.5f}, 11)
        ->run(frameLoop(kShimmerFrameSeconds, shimmer));

    // `progressText` reads `fill_`, so the bar must exist by now.
    percentage_ = createVerbatimLabel(frame, progressText(), 80, {700, 80}, center - Vec2{0, 100});
    percentage_->setOutline(kTextOutline, 3);
    percentage_->setZ(11);
    percentage_->setGlobalZ(20);
    setUpdating(true);

    listener_ = listenForTouch({.began = [](const Touch&) { return true; }});
    input().setEnabled(true);
}

void LoadingScreen::update(float /*seconds*/) {
    percentage_->setText(progressText());
}

std::string LoadingScreen::progressText() const {
    return format("%s %.0f %%", MultiLanguage("Loading...").c_str(), static_cast<double>(fill_->percent()));
}

}  // namespace wembleton
