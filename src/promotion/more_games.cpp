/*
 * Builds a full screen of promoted apps. The list text is read into apps, filed by category into
 * the shared map, and laid out as a vertical list that holds one horizontal strip for each
 * category. Taps on the icons and on the close button first pass acceptsPress(), which refuses
 * them while a popup blocks the screen or the main layer is busy. Closing keeps that layer busy,
 * so it also shuts out further taps.
 */
#include "promotion/more_games.h"

#include <algorithm>

#include "engine/render/clip_node.h"
#include "engine/render/color_layer.h"
#include "engine/ui/scroll_view.h"
#include "host/settings.h"
#include "promotion/promotion_data.h"
#include "promotion/promotion_globals.h"
#include "promotion/promotion_links.h"
#include "promotion/promotion_reader.h"

namespace wembleton {
namespace {

constexpr Color kBackdropColor{0x8f, 0x62, 0xdc};
constexpr float kTitleBarHeight = 60;
constexpr int kTitleBarZ = 10;
constexpr int kCloseButtonZ = 100;
/// A popup with this tag beside the screen keeps its buttons from acting.
constexpr int kBlockingPopupTag = 700;

constexpr float kGapUnderTitleBar = 15;
constexpr float kRowHeight = 260;
constexpr float kStripHeight = 200;
constexpr float kFirstAppX = 80;
// Measured between icon centres: with icons 130 wide, 170 leaves a gap of 40. The first centre at
// 80 puts that icon's left edge at 15.
constexpr float kAppSpacing = 170;
constexpr float kIconSide = 130;
constexpr float kIconY = 135;
/// A category starts with this many characters that only put it in order.
constexpr std::size_t kOrderPrefixLength = 2;

/// `corner` is the top left one, unless the anchor is changed.
Label* addText(Node* parent, std::string text, float size, Size box, Vec2 corner) {
    Label* label = createVerbatimLabel(parent, std::move(text), size, box, corner);
    label->setAnchor({0, 1});
    label->setAlignment(HAlign::Left, VAlign::Top);
    return label;
}

ScrollView* addScrollView(Node* parent, ScrollView::Axis axis, Size view, float y) {
    auto* scroller = parent->add<ScrollView>(axis, view);
    scroller->setAnchor({0.5f, 0.5f});
    scroller->setPosition({kCanvasCenter.x + WidthAdjust / 2, y});
    // The strips lie inside the list, so a finger that lands on a strip must be able to reach the
    // list too, or the list could not be dragged from there.
    scroller->setSwallowsTouches(false);
    return scroller;
}

}  // namespace

Scene* moreApp::createScene() {
    return wembleton::createScene<moreApp>();
}

void moreApp::init() {
    Screen::init();
    const std::string text = promotionText("MoreApp.json");
    // Too short a text counts as an empty list instead of going to the parser, so the screen still
    // gets its title bar and close button.
    const auto apps = text.size() < kShortestPromotionText ? std::vector<PromotedApp>() : readAppArray(text);
    if (!apps) return;
    // The in-house ads look up their details in this same map, so filling it here also changes
    // what they find.
    MoreAppDetailsNew = fileApps(*apps, MAPP_CATEGORY);

    addBackground();
    mainLayer_ = add<Layer>();
    mainLayer_->setName("MainLayer");
    addTitleBar();
    addRows();
    setSwallowsTouches(true);
    input().setEnabled(true);
}

void moreApp::addBackground() {
    // The picture alone leaves much of an upright screen bare.
    add<ColorLayer>(kBackdropColor)->setPosition(Vec2{} - canvasOrigin());
    background_ = add<SC9Sprite>("MoreAppsBG.png", Size{1600, 900});
    background_->setPosition(kCanvasCenter);
}

void moreApp::addTitleBar() {
    const float top = IPAD_HEIGHT + HeightAdjust;
    auto* bar = make<SC9Sprite>("Sc9_Common_DarkTransparent.png", Size{IPAD_WIDTH1 * 1.3f, kTitleBarHeight});
    bar->setAnchor({0.5f, 1});
    bar->setPosition({kCanvasCenter.x, top});
    bar->setOpacity(100);
    mainLayer_->addChild(bar, kTitleBarZ);

    addText(mainLayer_, MultiLanguage("More Games"), 50, {240, 50}, {25 - WidthAdjust / 2, top - 5})
        ->setZ(kTitleBarZ);

    Button* closeButton = mainLayer_->addChild(createButtonTP("CloseMoreApps.png"), kCloseButtonZ);
    closeButton->setPosition(
        {IPAD_WIDTH + WidthAdjust / 2 - closeButton->width(), top - closeButton->height() / 2});
    closeButton->setScale(0.9f);
    closeButton->onClick([this] {
        if (acceptsPress()) close();
    });
}

void moreApp::addRows() {
    const float height = static_cast<float>(MoreAppDetailsNew.size()) * kRowHeight + 60;
    // It hangs from the title bar, and the margin under its last row reaches past the bottom edge.
    const Size view{IPAD_WIDTH1, IPAD_HEIGHT1 - 50};
    const float top = IPAD_HEIGHT + HeightAdjust - kTitleBarHeight - kGapUnderTitleBar;
    ScrollView* list = addScrollView(mainLayer_, ScrollView::Axis::Vertical, view, top - view.height / 2);
    list->setContentSize({IPAD_WIDTH1, height});
    list->jumpToPercent(100);
    list->after(0.3f, [list] { list->scrollToPercent(0, 1); });

    // Here y is the middle of a row, counted down from the top of the content. Three categories
    // make the content 3 * 260 + 60 = 840 high and put the rows at 710, 450 and 190. The last row
    // then ends at 60, which is the spare margin.
    float y = list->content()->height() - kRowHeight / 2;
    // The map walks its categories in text order, which is why their names begin with ordering
    // characters.
    for (const auto& [category, apps] : MoreAppDetailsNew) {
        addRow(list->content(), y, category, apps);
        y -= kRowHeight;
    }
}

void moreApp::addRow(Node* list, float y, const std::string& category, const Apps& apps) {
    const float width = IPAD_WIDTH + WidthAdjust;
    // The prefix is clamped because substr throws when it starts past the end. A category of one
    // character gives an empty title.
    const std::string title = category.substr(std::min(kOrderPrefixLength, category.size()));
    addText(list, title, 31, {240, 30}, {10, y + kRowHeight / 2});

    auto* divider = list->add<SC9Sprite>("MoreAppScrollBarBack.png", Size{width - 10, 10});
    divider->setPosition({kCanvasCenter.x + WidthAdjust / 2, y - 107});
    divider->setOpacity(150);

    ScrollView* strip = addScrollView(list, ScrollView::Axis::Horizontal, {width, kStripHeight}, y - 10);
    // The strip covers y - 110 to y + 90. That leaves the title, which spans y + 100 to y + 130,
    // clear above it, but overlaps the divider at y - 107, so the strip is raised over the
    // divider.
    strip->setZ(1);
    strip->setBounces(true);
    strip->after(1, [strip] { strip->scrollToPercent(100, 1); });

    float x = kFirstAppX;
    for (const auto& [number, app] : apps) {
        addApp(strip->content(), x, app);
        x += kAppSpacing;
    }
    // After the loop x is one spacing past the last icon, so that step is taken back and the left
    // margin repeated on the right. Three apps stand at 80, 250 and 420, x ends at 590, and the
    // strip is 500 wide. A group has at least one app, since fileApps() creates it only to put one
    // in.
    strip->setContentSize({x - kAppSpacing + kFirstAppX, kStripHeight});
}

void moreApp::addApp(Node* strip, float x, const PromotedApp& app) {
    auto* holder =
        strip->add<ClipNode>(make<SC9Sprite>("MoreAppThumbClip.png", Size{kIconSide, kIconSide}), 0.95f);
    holder->setPosition({x, kIconY});

    auto* button = holder->add<Button>(app.get(MAPP_IMAGENAME));
    AdjustScale1(button, kIconSide);
    // By value, since the in-house ads may refill the map while the screen is open.
    button->onClick([this, app] {
        // The order matters: acceptsPress() plays the sound, so an app without a link still clicks
        // but opens nothing.
        if (!acceptsPress() || !app.has(MAPP_ANDROIDURL)) return;
        // This list was read verbatim, so the detail holds the bare package name and the link is
        // made only now.
        openStorePage(settings().storePageLink(app.get(MAPP_ANDROIDURL)));
    });

    // The name is centred under the icon, so the top left anchor from addText() is replaced by the
    // top middle one.
    addText(strip, app.get(MAPP_ANDROIDAPPNAME), 20, {155, 40}, {x + 13.5f, kIconY - 70})
        ->setAnchor({0.5f, 1});
}

bool moreApp::acceptsPress() const {
    // The layer is busy once close() has started its sequence, so a second press on the close
    // button cannot start another.
    if (parent()->childByTag(kBlockingPopupTag) || mainLayer_->isBusy()) return false;
    TapSound();
    return true;
}

void moreApp::close() {
    // The closing delay does nothing itself. It keeps the layer busy for one more second after the
    // exit has begun, so that presses stay refused meanwhile.
    mainLayer_->run(
        delay(0.1f), [this] { NEW_popupExit(mainLayer_, background_, this); }, delay(1));
}

}  // namespace wembleton
