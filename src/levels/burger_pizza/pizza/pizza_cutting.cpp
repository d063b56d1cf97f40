/*
 * Lets the child carry a cutter to the pizza and roll it along a line, twice, and then ends the
 * level. `line_` picks the row of `kCuts` and the bar in `lines_`. Two sprites take turns:
 * `offeredCutter_` is dragged to the arrow, then `workingCutter_` appears on the pizza and is led
 * by the finger through `cut_`. `finishCut` sends it home and either has the first sprite offered
 * again for the second line or serves the pizza.
 */
#include "levels/burger_pizza/pizza/pizza_cutting.h"

#include "host/stored_keys.h"
#include "levels/burger_pizza/pizza/pizza_layout.h"

namespace wembleton {
namespace {

constexpr const char* kCutter = "Pizza4_Cutter.png";
constexpr Vec2 kPizzaPlace{480, 254};
constexpr Vec2 kCutterHome{217, 480};
// Added for each move that `cut_` accepts. 56 of them fill a line, as 55 × 1.8 is only 99.
constexpr float kPercentPerPoint = 1.8f;
/// Short enough to stay on the screen from the end of either line.
constexpr float kReminderStroke = 180;

constexpr int kSteamZ = 2;
constexpr int kCutterZ = 5;

struct Cut {
    std::span<const Vec2> path;
    Side heading;
    Vec2 pathToCutter;
    Vec2 linePlace;
    Vec2 dropArrow;
    Vec2 cutterStart;
    Vec2 hintEnd;
};

// Indexed by `line_`, in step with `lines_`, whose pictures are numbered from 1.
constexpr Cut kCuts[] = {
    {.path = pizza::kFirstCut,
     .heading = Side::Left,
     .pathToCutter = {-30, 160},
     .linePlace = {562, 298},
     .dropArrow = {702, 428},
     .cutterStart = {616, 520},
     .hintEnd = {262, 462}},
    {.path = pizza::kSecondCut,
     .heading = Side::Right,
     .pathToCutter = {115, 160},
     .linePlace = {603, 294},
     .dropArrow = {403, 428},
     .cutterStart = {516, 534},
     .hintEnd = {753, 366}},
};

void addSteam(Node* view, Vec2 place, float wait) {
    // 36 frames at 0.1 seconds make a loop of 3.6 seconds. The second cloud starts a second late,
    // so the two do not rise in step.
    const std::vector<std::string> frames = numberedRange("FinalSteamFrame_%d.png", 1, 36);
    createSprite(view, frames.front(), place, kSteamZ)->run(delay(wait), frameLoop(0.1f, frames));
}

}  // namespace

PizzaView4::PizzaView4() : PizzaStep("SW1_Bg.png") {}

void PizzaView4::Create_PlayArea() {
    createSprite(this, "Pizza4_PizzaWithPlate.png", kPizzaPlace);
    for (int i = 0; i < std::ssize(lines_); ++i) {
        lines_[i] = add<ProgressBar>(numbered("Pizza4_CutterLine%d.png", i + 1), FillFrom::Top);
        lines_[i]->setPosition(kCuts[i].linePlace);
    }
    addSteam(this, {340, 500}, 0);
    addSteam(this, {470, 470}, 1);

    offeredCutter_ = createSprite(this, kCutter, kCutterHome, kCutterZ);
    workingCutter_ = createSprite(this, kCutter, kParked, kCutterZ);
    offerCutter(kCutterHome);
    showHowToTakeCutter(0.1f);
}

void PizzaView4::Start_Vocal() {
    say("now make pieces of it.mp3");
}

void PizzaView4::onPress() {
    if (offeredCutter_->isVisible() && isTouched(offeredCutter_)) {
        pickUpCutter();
    } else if (cut_ && isTouched(workingCutter_)) {
        takeHoldOfCut();
    }
}

// Bringing the cutter to the pizza

void PizzaView4::offerCutter(Vec2 place) {
    offeredCutter_->setPosition(place);
    offeredCutter_->show();
    offeredCutter_->run(pulse(0.3f, 1.1f));
}

void PizzaView4::pickUpCutter() {
    TapSound();
    // The pulse may be caught at any size, so the scale has to be set back by hand.
    offeredCutter_->stopActions();
    offeredCutter_->setScale(1);
    offeredCutter_->setPosition(touchPoint);
    hints_->HideHandHint();
    hints_->ShowArrowHint(kCuts[line_].dropArrow, 0);
    beginDrag({.carried = offeredCutter_,
               .advance = [this] { return offeredCutter_->box().intersects(hints_->arrowBox()); },
               .done = [this] { setCutterOnPizza(); },
               .abandoned = [this] { returnCutter(); }});
}

void PizzaView4::returnCutter() {
    Touch_Method(kHandOverSeconds);
    hints_->HideHint();
    offerCutter(kCutterHome);
    showHowToTakeCutter(kReminderSeconds);
}

void PizzaView4::showHowToTakeCutter(float wait) {
    hints_->ShowHandHint(wait, offeredCutter_->position(), kCuts[line_].dropArrow);
}

void PizzaView4::setCutterOnPizza() {
    const Cut& cut = kCuts[line_];
    cut_.emplace(std::vector(cut.path.begin(), cut.path.end()), cut.heading, cut.pathToCutter);
    offeredCutter_->hide();
    workingCutter_->setPosition(cut.cutterStart);
    // The picture is used as drawn for the cut to the left and mirrored for the other.
    workingCutter_->setFlippedX(cut.heading == Side::Right);
    hints_->HideArrowHint();
    hints_->ShowHandHint(0.1f, cut.cutterStart, cut.hintEnd);
}

// Cutting

void PizzaView4::takeHoldOfCut() {
    TapSound();
    cut_->takeHold(touchPoint);
    // There is no `carried` here, because `cut_` moves the cutter along its path.
    beginDrag({.advance = [this] { return cutFurther(); },
               .done = [this] { finishCut(); },
               .abandoned = [this] { interruptCut(); }});
}

// `cut_` and the bar are kept, so a new touch on the cutter goes on from where it stopped. The
// hand shows a short stroke onwards: heading left from {616, 520}, it ends at {436, 460}.
void PizzaView4::interruptCut() {
    stopWheel();
    const Vec2 cutter = workingCutter_->position();
    const float stroke = kCuts[line_].heading == Side::Left ? -kReminderStroke : kReminderStroke;
    hints_->ShowHandHint(kReminderSeconds, cutter, cutter + Vec2{stroke, -kReminderStroke / 3});
}

bool PizzaView4::cutFurther() {
    if (!cut_->advance(workingCutter_, touchPoint)) return false;
    hints_->HideHint();
    cutSound_.play();
    // The wheel's loop is endless, so it is started only when the cutter is idle and not again on
    // each move.
    if (!workingCutter_->isBusy()) {
        workingCutter_->run(frameLoop(0.1f, numberedRange("Pizza4_CutterAni%d.png", 1, 2)));
    }
    lines_[line_]->setPercent(lines_[line_]->percent() + kPercentPerPoint);
    return cut_->isComplete();
}

void PizzaView4::stopWheel() {
    cutSound_.stop();
    workingCutter_->stopActions();
}

void PizzaView4::finishCut() {
    // From here a touch on the cutter has no effect. The wheel has to stop before the way home
    // begins, because `stopWheel` ends the cutter's actions and would end that move too.
    cut_.reset();
    stopWheel();
    AddParticleWithDelay(this, kPizzaPlace, 0.1f);

    const Action goHome = moveTo(0.5f, kCutterHome);
    if (line_ == 0) {
        say("Smelling so good.mp3");
        workingCutter_->run(goHome, [this] { prepareSecondCut(); });
    } else {
        workingCutter_->run(goHome, moveBy(0.5f, {-1000, 0}), delay(0.5f), [this] { serve(); });
    }
}

void PizzaView4::prepareSecondCut() {
    line_ = 1;
    park(workingCutter_);
    offerCutter({237, 480});
    showHowToTakeCutter(0.1f);
}

void PizzaView4::serve() {
    say("Fantastica!! A tasty pizza is ready for them.mp3");
    audio().playEffect("ViewCmplt_StarParticle.mp3");
    DisableTouch();
    keys::isFoodPrepared.set(true);
    finishLevel();
}

}  // namespace wembleton
