/*
 * Lays eight sugar jars along a wide strip and animates one shared spoon into whichever jar is
 * opened. `init` builds everything parked and still, and `slideIn` closes the lids, brings the
 * strip in and then turns scrolling on. The step then asks `jarAt` which jar a point hits and
 * passes that number to `open`, which stops the scrolling and sends the spoon. Once the spoon is
 * there, the step tests it with `isOnSpoon` and takes it off the shelf with `takeSpoon`.
 */
#include "levels/snowcone_cottoncandy/sugar_shelf.h"

#include "framework/globals.h"
#include "screens/control_panel.h"

namespace wembleton {
namespace {

constexpr Vec2 kPlace{0, 600};
constexpr Size kContentSize{1500, 600};
constexpr float kBoardY = 301;
/// The top of the jars' lids, above the strip's place.
constexpr float kJarsTop = 422;
// `slideIn` puts the content this far left and moves it by the same amount, so it comes to rest at
// x 0.
constexpr float kEntryLength = 1400;

constexpr int kJarCount = 8;
constexpr float kFirstJarX = 91;
// Jar 8 stands at 91 + 7 * 186 = 1393, inside the content's width of 1500. Another jar at this
// pitch would fall outside it.
constexpr float kJarPitch = 186;
constexpr int kLabelZ = 20;
constexpr const char* kClosedLid = "ph1_panel_Close.png";

constexpr Vec2 kSpoonFromJar{60, 50};
constexpr Vec2 kSpoonApproach{1000, 0};
constexpr float kScoopWait = 1.2f;

}  // namespace

SugarShelf::SugarShelf() : ScrollView(Axis::Horizontal, {IPAD_WIDTH, kContentSize.height}, kContentSize) {}

void SugarShelf::init() {
    setSwallowsTouches(false);
    setScrolls(false);
    park(this);
    // The same board picture is hung from the content's left end and again from its right end, so
    // that the two cover the strip between them.
    createSprite(content(), "ph1_panel_Use.png", {0, kBoardY})->setAnchor({0, 0.5f});
    createSprite(content(), "ph1_panel_Use.png", {kContentSize.width, kBoardY})->setAnchor({1, 0.5f});
    for (int jar = 1; jar <= kJarCount; ++jar) addJar(jar);
    spoon_ = content()->add<SugarSpoon>();
    spoon_->hide();
}

void SugarShelf::addJar(int jar) {
    const float x = kFirstJarX + kJarPitch * (jar - 1);
    createSprite(content(), "ph2_panel_fla..back.png", {x, 355});
    const Jar& added = jars_.emplace_back(Jar{
        .glass = createSprite(content(), numbered("ph2_ScrollInItem_%d.png", jar), {x - 2, 354}),
        .label = createSprite(content(), numbered("ph2_IconScroll_%d.png", jar), {x - 2, 221}, kLabelZ),
        .sparkle = AddParticle(content(), "horse.plist", {x, 318}, {.stopped = true}),
        .lid = createSprite(content(), kClosedLid, {x, 411}),
    });
    added.label->setScale(0.85f);
    if (added.sparkle) added.sparkle->setScale(0.68f, 1.22f);
}

// The wish is kept in `scrolls_` as well as applied, because `letGo` has to switch touch off for a
// moment and then restore it.
void SugarShelf::setScrolls(bool scrolls) {
    scrolls_ = scrolls;
    setTouchEnabled(scrolls);
}

void SugarShelf::letGo() {
    setTouchEnabled(false);
    // Goes back to the remembered state and not simply to true, or a shelf that `open` has stopped
    // would start to scroll again.
    setTouchEnabled(scrolls_);
}

void SugarShelf::slideIn(Callback arrived) {
    for (const Jar& jar : jars_) {
        jar.lid->setPicture(kClosedLid);
        if (jar.sparkle) jar.sparkle->stop();
    }
    // On a short screen the jars come down from under the corner buttons.
    setPosition(kPlace - Vec2{0, dropBelowControls(kPlace.y + kJarsTop)});
    // The content moves, not the shelf itself. That keeps the content busy during the entry, which
    // is how `jarAt` knows to refuse taps until the jars stand still.
    content()->setX(-kEntryLength);
    content()->run(
        moveBy(1, {kEntryLength, 0}), [this] { setScrolls(true); }, std::move(arrived));
}

int SugarShelf::jarAt(Vec2 point) const {
    if (content()->isBusy()) return kNoJar;
    // The picture of the glass or its label counts as the jar. Index 0 is answered as jar 1, which
    // leaves 0 free for `kNoJar`.
    for (int i = 0; i < kJarCount; ++i) {
        const auto holds = [&](const Sprite* piece) { return isObjectIntersect(point, piece, parent()); };
        if (holds(jars_[i].glass) || holds(jars_[i].label)) return i + 1;
    }
    return kNoJar;
}

// `jar` must be a number from 1 to 8, as `jarAt` gives it; `kNoJar` has to be filtered out by the
// caller.
void SugarShelf::open(int jar, const Callback& spoonReady) {
    const Jar& opened = jars_[jar - 1];
    setScrolls(false);
    audio().playEffect("open box.mp3");
    opened.lid->setPicture("ph1_panel_Open.png");
    if (opened.sparkle) opened.sparkle->restart();

    spoon_->scoop(jar, kScoopWait);
    // Starts 1000 to the right of the target, and the move below takes back the same 1000. For jar
    // 1 the glass is at (89, 354), so the spoon travels from (1149, 404) to (149, 404).
    spoon_->setPosition(opened.glass->position() + kSpoonFromJar + kSpoonApproach);
    // The delay of 0.5 and the move of 0.7 add up to `kScoopWait`, so the sugar begins to show
    // just as the spoon reaches the jar. Change one and the others must follow.
    spoon_->run(delay(0.5f), appear(), moveBy(0.7f, -kSpoonApproach), spoonReady);
    // Runs beside the sequence above, on the same spoon, and makes the second call to `spoonReady`
    // after the scooping sound.
    spoon_->run(delay(kScoopWait), SoundAction("spoon scoop.mp3", 1.09f), spoonReady);
}

Rect SugarShelf::spoonBox() const {
    return Rect::around(position() + getCenterPoint(spoon_), spoon_->size());
}

bool SugarShelf::isOnSpoon(Vec2 point) const {
    // A hidden spoon still has a box, so visibility has to be tested too.
    return spoon_->isVisible() && spoonBox().contains(point);
}

void SugarShelf::takeSpoon() {
    // Cancels both sequences of `open`, so a `spoonReady` that is still pending is not called
    // after the spoon has been taken.
    spoon_->stopActions();
    spoon_->hide();
}

}  // namespace wembleton
