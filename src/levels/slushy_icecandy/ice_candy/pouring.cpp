/*
 * Pours stripes of juice into the chosen mould and writes down the recipe as it goes: each press
 * appends its flavour to `progressOrder` and its final level to `Percentage`. Tapping a flavour
 * sets `flavour_` and draws attention to the machine's button. Pressing that button starts a timer
 * whose ticks raise `fillLevel_`, the bar and the spark together, and lifting the finger stops it.
 * A nearly full mould brings out the next button but does not end the pouring. `finish` stores the
 * number of stripes and moves on.
 */
#include "levels/slushy_icecandy/ice_candy/pouring.h"

#include "framework/nodes/celebration.h"
#include "levels/slushy_icecandy/ice_candy/fruit_stamping.h"
#include "screens/video_lock.h"

namespace wembleton {
namespace {

// The juice lies just behind the mould, and the machine in front of both.
constexpr int kStripesZ = 49;
constexpr int kMouldZ = 50;
constexpr int kMachineZ = 51;
constexpr int kBurstZ = 1000;

constexpr Vec2 kBannerPlace{IPAD_WIDTH / 2, 840};
constexpr Vec2 kBannerEntrance{-1000, 850};
constexpr Vec2 kBannerExit{IPAD_WIDTH + 500, 850};
constexpr std::array<Vec2, 3> kSlotPlaces{{{700, 572}, {700, 435}, {700, 298}}};

/// The picker shows grapes before strawberry.
constexpr std::array kFlavourOfItem{1, 2, 4, 3, 5, 6, 7, 8};
constexpr int kFreeItems = 2;
constexpr int kFrameCount = 4;

constexpr const char* kFillTimer = "Candy_Fill";
constexpr const char* kIdleTimer = "Switch_Idle";
constexpr const char* kChooseLine = "select your flavore!.mp3";
constexpr float kFirstTickDelay = 0.5f;
constexpr float kTickSeconds = 0.1f;
// In percent. Reaching it brings out the next button; it is no upper limit for the pouring.
constexpr int kFullLevel = 93;
constexpr int kCallsPerReminder = 5;

constexpr Vec2 kSparkAtEmpty{176, 197};
constexpr float kPointsPerPercent = 3.45f;

std::vector<std::string> framesOf(const char* pattern, int flavour) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFrameCount; ++frame) frames.push_back(numbered(pattern, flavour, frame));
    return frames;
}

}  // namespace

void View_2::init() {
    setUp("view2_bg.png");
    // These lists are not members of this class, and `startPouring` only appends to them, so
    // whatever they held has to go before the first press.
    progressOrder.clear();
    Percentage.clear();
    num_ProgressBar = 0;
    audio().stopAllEffects();
    after(0.5f, [this] {
        audio().playEffect(kChooseLine);
        TouchEnableWithDuration(0.5f);
    });

    addMachine();
    addMould();
    addFlavours();
    nextButton_ = addNextButton();
    nextButton_->setScale(0);
    banner_ = addBanner("view-2.png", "Select your flavour!", {650, 119}, kBannerEntrance);
    banner_->run(moveTo(0.3f, kBannerPlace));
    hintTapAt(wayToFirstFlavour(), 0.5f);
}

void View_2::addMachine() {
    tank_ = createSprite(this, "Liquid_default.png", {490, 543}, 1);
    stream_ = createSprite(this, "", {176, 370}, 2);
    machine_ = createSprite(this, "Wembleton.png", {443, 465}, kMachineZ);
    createSprite(machine_, "Up-Part_maker.png", machine_->size().center() - Vec2{0, 10}, kMachineZ);
    machineButton_ = createSprite(this, "v2_on.png", {491, 292}, kMachineZ);

    holdLabel_ = addChild(make<Label>("Tap and Hold", "cars.ttf", 70), kMouldZ);
    holdLabel_->setPosition({434, 60});
    holdLabel_->hide();
    holdLabel_->run(pulse(0.2f, 1.1f));
}

void View_2::addMould() {
    stripes_ = addChild(make<CandyStripes>(""), kStripesZ);
    stripes_->setPosition({170, 356});
    createSprite(this, numbered("up-part-%d.png", which_candy), {172, 356}, kMouldZ);
    createSprite(this, numbered("back-part-%d.png", which_candy), {172, 355}, kMouldZ);
    spark_ = AddParticle(this, "sparkTap.plist", {176, 195}, {.z = 5, .stopped = true});
    // `spark_` may be null, so each use of it is guarded.
    if (spark_) spark_->setScale(0.8f);
}

void View_2::addFlavours() {
    const int count = kFlavourOfItem.size();
    locks_ =
        add<VideoLockedFamily>(1, count, [](int item) { return keys::Tool_Sub_candy_Flavour(item).name(); });
    for (int item = 1; item <= count; ++item) {
        // `slotOf` counts from 1. Eight items share three places, so several sprites lie on the
        // same spot and the picker decides which of them show.
        const Vec2 place = kSlotPlaces[picker_.slotOf(item) - 1];
        Sprite* slot = createSprite(this, numbered("Flavour_%d.png", item), place, kMachineZ);
        if (item > kFreeItems) locks_->lock(item, slot, {50, 40}, 0.75f);
        picker_.add(slot);
    }
    Sprite* up = createSprite(this, "up-button.png", {694, 698}, kMachineZ);
    Sprite* down = createSprite(this, "down-button.png", {695, 208}, kMachineZ);
    picker_.setArrows(up, down);
    picker_.showPage(1);
}

void View_2::onTouchesBegan(Vec2 point) {
    if (picker_.turnAt(point)) {
        TapSound();
        TouchEnableWithDuration(0.5f);
        // Until a flavour is chosen, the hand leads to the first, and follows the pages.
        if (flavour_ == 0) hintTapAt(wayToFirstFlavour(), 0.5f);
    }
    // Without a flavour there is nothing to pour, and `framesOf` and the recipe would get flavour
    // 0. The press then repeats the request to choose.
    if (isTouched(machineButton_)) flavour_ > 0 ? startPouring() : askForFlavour();
    if (const int item = picker_.itemAt(point)) tapFlavour(item);
    if (isTouched(nextButton_) && !isWaiting()) finish();
}

void View_2::onTouchesEnded(Vec2 /*point*/) {
    // The point is ignored: lifting the finger ends the pour even if it has slid off the button.
    if (isPouring_) stopPouring();
    machineButton_->setScale(1);
}

void View_2::tapFlavour(int item) {
    hint_->HideHint();
    TapSound();
    if (locks_->isLocked(item)) {
        hintWayOn();
        return locks_->requestVideo(picker_.slotOf(item));
    }

    TapEffect(picker_.item(item));
    TouchEnableWithDuration(0.4f);
    // Ends the pulse left by an earlier pick, as `Switch_Idle` starts another in half a second and
    // the two would both work on the scale.
    machineButton_->stopActions();
    isArmed_ = true;
    scheduleOnce(kIdleTimer, 0.5f, [this] { Switch_Idle(); });
    hintHoldAt(machineButton_->position(), 0.5f);
    scheduleIntro(0.2f);
    // Items and flavours are numbered differently: item 3 pours flavour 4, and item 4 pours
    // flavour 3. The picker goes by item, the stripes and liquid frames by flavour.
    Select_Flavour(kFlavourOfItem[item - 1]);
    askForPraise();
}

void View_2::hintWayOn() {
    // The furthest goal reached decides: a full mould points to the next button, a chosen flavour
    // to the machine, and otherwise the hand returns to the first flavour.
    if (isFull_) return hintNext(nextButton_);
    if (flavour_ > 0) return hintHoldAt(machineButton_->position(), HintAnimation::kIdleHintWait);
    hintTapAt(wayToFirstFlavour(), HintAnimation::kIdleHintWait);
}

Vec2 View_2::wayToFirstFlavour() const {
    return picker_.wayTo(1)->position();
}

void View_2::Select_Flavour(int flavour) {
    // Moves add up, so one that is still under way would carry the banner past its target.
    banner_->stopActions();
    banner_->run(moveTo(0.5f, kBannerExit));
    flavour_ = flavour;
    // The loop has no end of its own, so that of the previous flavour must be stopped before the
    // new one starts.
    tank_->stopActions();
    tank_->run(frameLoop(0.2f, framesOf("Flv_%d_%d.png", flavour)));
}

// Runs from the idle timer. The label also appears when no flavour has been picked yet, whereas
// the button pulses only between a pick and the next press.
void View_2::Switch_Idle() {
    holdLabel_->setVisible(!isFull_);
    if (isArmed_ && !isFull_) machineButton_->run(pulse(0.4f, 0.9f));
}

void View_2::Start_Vocal() {
    if (isWaiting() || isFull_) return;
    // The counter is read before it rises, so the line is spoken at counts 0, 5 and 10, that is at
    // the 1st, 6th and 11th call. Calls turned away above are not counted.
    if (reminderCalls_++ % kCallsPerReminder == 0) {
        audio().stopAllEffects();
        audio().playEffect("Turn on the machine.mp3");
    }
    stayBusyFor(2);
}

void View_2::askForFlavour() {
    scheduleOnce(kIdleTimer, 3, [this] { Switch_Idle(); });
    // Being busy for three seconds also keeps repeated presses from starting the line over again.
    if (!isWaiting()) {
        stayBusyFor(3);
        audio().playEffect(kChooseLine);
    }
    banner_->stopActions();
    banner_->run(moveTo(0.3f, kBannerPlace));
}

void View_2::startPouring() {
    TapSound();
    hint_->HideHint();
    isArmed_ = false;
    // A press within half a second of the pick would otherwise have `Switch_Idle` run in the
    // middle of the pour.
    cancelTimer(kIdleTimer);
    machineButton_->stopActions();
    machineButton_->setScale(0.9f);

    isPouring_ = true;
    pourSound_.play("IceCandy Juice Pour.mp3");
    stream_->stopActions();
    stream_->show();
    stream_->run(playFrames(0.1f, framesOf("liquid_fall_%d_%d.png", flavour_)));

    // The two lists grow together, so the same index in both describes one stripe. A press
    // released before the first tick leaves an entry whose level equals the one before it.
    progressOrder.push_back(flavour_);
    Percentage.push_back(fillLevel_);
    // Makes the first tick ask for a new bar instead of raising that of the previous press.
    stripe_ = nullptr;
    cancelTimer(kFillTimer);
    // The first tick waits half a second for the juice to fall, and the rest follow ten to the
    // second. Both phases use one timer name, so a single cancel in `stopPouring` ends whichever
    // is running.
    scheduleOnce(kFillTimer, kFirstTickDelay, [this] {
        Candy_Fill();
        scheduleEvery(kFillTimer, kTickSeconds, [this] { Candy_Fill(); });
    });
}

void View_2::Candy_Fill() {
    // The test comes before the increment, so the celebration falls on the tick that takes the
    // level from 93 to 94. `isFull_` keeps it from happening twice.
    if (fillLevel_ >= kFullLevel && !isFull_) celebrateFullMould();
    Percentage.back() = ++fillLevel_;
    raiseStripe();
    sparkleAtSurface();
}

void View_2::raiseStripe() {
    // `addStripe` may refuse, for instance when the latest bar already stands at 100. `stripe_`
    // then stays null, and the next tick asks again.
    if (!stripe_) stripe_ = stripes_->addStripe(progressOrder.back(), fillLevel_);
    if (stripe_) stripe_->run(progressFromTo(kTickSeconds, fillLevel_ - 1, fillLevel_));
}

void View_2::sparkleAtSurface() {
    constexpr int kFirstWetLevel = 5;
    constexpr int kLowestFollowed = 6;
    constexpr int kHighestFollowed = 84;
    if (!spark_) return;
    spark_->setColor(kCandyFlavours[progressOrder.back() - 1].color);
    // Restarts the particles once per press; `stopPouring` clears the flag.
    if (!std::exchange(isSparkling_, true)) spark_->restart();
    spark_->setVisible(fillLevel_ >= kFirstWetLevel);
    if (fillLevel_ >= kLowestFollowed && fillLevel_ <= kHighestFollowed) {
        // At level 20 the spark is 3.45 * 20 = 69 points above the empty mark, at y = 266. Past
        // level 84 it stays where it was last put.
        spark_->setPosition(kSparkAtEmpty + Vec2{0, kPointsPerPercent * fillLevel_});
    }
}

void View_2::celebrateFullMould() {
    isFull_ = true;
    holdLabel_->hide();
    addChild(make<ParticleSetup>(), kBurstZ)
        ->ResetParticle(Burst::Small, machine_->position() + Vec2{-250, -50}, 0);
    // The pulse waits for the zoom to end, since both change the scale.
    nextButton_->run(scaleTo(0.1f, 1), [this] { ScaleInOutEffect(nextButton_); });
    sound_Maker();
}

void View_2::stopPouring() {
    isPouring_ = false;
    isSparkling_ = false;
    cancelTimer(kFillTimer);
    if (isFull_) {
        hintWayOn();
    } else {
        hintHoldAt(machineButton_->position(), 0.1f);
    }
    stream_->stopActions();
    stream_->hide();
    if (spark_) spark_->stop();
    pourSound_.stop();
    logDebug("Percent [%zu] = %d ", Percentage.size(), fillLevel_);
}

void View_2::finish() {
    nextButton_->stopActions();
    nextButton_->run(pressed());
    stayBusyFor(3);
    // Counts presses, not different flavours: kiwi, mango and kiwi again make 3.
    num_ProgressBar = static_cast<int>(Percentage.size());
    logDebug("last press count == %d ", num_ProgressBar);
    // The order matters here: the tap sound has to come after the effects are stopped, and the
    // change of scene has to be planned after the older plans are cancelled, or each would be lost
    // with them.
    audio().stopAllEffects();
    cancelPlans();
    TapSound();
    after(0.3f, goTo<View_3>);
}

}  // namespace wembleton
