/*
 * Runs the dough step as a chain in which each tool, once used, brings on the next. `ToolEntry`
 * sets up two sprites, one to stand on the counter and one to be carried; `pickUp` starts the
 * drag, and reaching the arrow over the bowl leads through `ToolMove` to the tool's own routine.
 * After an ingredient, `ToolEntry` runs again and replaces `tool_`, `standing_` and `carried_`.
 * The whisk ends the chain: it stays in the bowl until a tap starts `mix`, which goes on to the
 * next view.
 */
#include "levels/burger_pizza/pizza/dough_mixing.h"

#include "levels/burger_pizza/pizza/pizza_making.h"

namespace wembleton {
namespace {

struct ToolLook {
    const char* standing;
    const char* carried;
    Vec2 slot;
    const char* voice;
    Vec2 anchor{0.5f, 0};
};

// Indexed by `Tool`, so the rows must keep the order of that enum.
constexpr ToolLook kTools[] = {
    {"CakeView1_PanelTool1.png",
     "CakeView1_MoveTool1.png",
     {855, 350},
     "First add some flour to the bowl.mp3"},
    {"Nachos1_PanelTool4.png", "Nachos1_MoveTool4.png", {855, 350}, "now a little water.mp3"},
    {"CakeView1_PanelTool7.png", "CakeView1_MoveTool7.png", {754, 332}, "a little salt for taste.mp3"},
    {"CakeView1_PanelTool10.png", "CakeView1_MoveTool10.png", {806, 383}, "add some yeast to it.mp3"},
    {"CakeView1_PanelTool9.png",
     "CakeView1_MoveTool9.png",
     {813, 362},
     "now mix it up thoroughly.mp3",
     {0.8f, 0.8f}},
};

constexpr Vec2 kBowlPlace{403, 315};
// One place for each ingredient and none for the whisk, so `tool_` may be the index only while an
// ingredient is in hand.
constexpr Vec2 kPlacesInBowl[] = {{378, 347}, {379, 376}, {378, 394}, {374, 397}};
constexpr Vec2 kDropArrow{381, 550};
/// From the foot of the tipped shaker to its holes.
constexpr Vec2 kShakerToSalt{-160, -50};

constexpr Vec2 kWhiskInBowl{406, 610};
constexpr Vec2 kWhiskRound[] = {{395, 554}, {258, 593}, {406, 628}, {540, 583}};
constexpr float kMixingSeconds = 3;

/// A tool that pours goes behind the stream and the bowl's near wall.
constexpr int kBehindStreamZ = 1;
constexpr int kInBowlZ = 2;
constexpr int kWhiskZ = 3;
constexpr int kBowlFrontZ = 4;

}  // namespace

PizzaView1::PizzaView1() : PizzaStep("SW2_Bg.png") {}

void PizzaView1::Create_PlayArea() {
    tapHint_ = addChild(make<HintAnimation>(), kOverlayZ - 1);
    addBowl();

    const auto addStream = [this](const char* file, Vec2 position, int z) {
        return AddParticle(this, file, position, {.z = z, .stopped = true});
    };
    flourStream_ = addStream("FloorPaur1.plist", {401, 550}, kInBowlZ);
    splash_ = addStream("FlourOnFall.plist", {370, 390}, kInBowlZ);
    // Drawn one layer above `kCarriedZ`, so the jug cannot cover the water. The flour and the
    // yeast fall within the bowl's own layers.
    waterStream_ = addStream("BowlWaterParticle.plist", {510, 582}, kCarriedZ + 1);
    yeastStream_ = addStream("caronpowder.plist", {419, 594}, kInBowlZ);

    dough_ = createSprite(this, "Cakeview1_MixerDonouts.png", {362, 385}, kInBowlZ);
    dough_->setOpacity(0);
    // The same three seconds as in `Start_Vocal`, so change both together.
    after(3, [this] { ToolEntry(Flour, 1); });
}

void PizzaView1::addBowl() {
    createSprite(this, "Cakeview1_bowl1.png", kBowlPlace, kBehindStreamZ);
    createSprite(this, "Cakeview1_bowl2.png", kBowlPlace, kBowlFrontZ);
    for (const Tool tool : {Flour, Water, Salt, Yeast}) {
        inBowl_[tool] = createSprite(this, numbered("Pizza1_BowlItem%d.png", tool + 1), kPlacesInBowl[tool],
                                     kBehindStreamZ);
    }
    // Two of them grow into heaps, and two fade in.
    inBowl_[Flour]->setScale(0);
    inBowl_[Yeast]->setScale(0);
    inBowl_[Water]->setOpacity(0);
    inBowl_[Salt]->setOpacity(0);
    // The surface shrinks by 5 per cent, first in height and then in width, in an endless cycle of
    // four seconds. The later fades run beside it.
    inBowl_[Water]->run(forever(scaleTo(1, 1, 0.95f), scaleTo(1, 1), scaleTo(1, 0.95f, 1), scaleTo(1, 1)));
}

void PizzaView1::Start_Vocal() {
    say("Let's make a delicious cheesy pizza for Jordan and Stella.mp3");
    sayAfter(3, kTools[Flour].voice);
}

void PizzaView1::onPress() {
    // While a tool is carried or poured `standing_` is hidden, so it cannot be taken twice. The
    // whisk's second touch goes to `carried_`, because that is the sprite left standing in the
    // bowl.
    if (standing_ && standing_->isVisible() && isTouched(standing_)) {
        pickUp();
    } else if (whiskAwaitsTap_ && isTouched(carried_)) {
        mix();
    }
}

// Taking and returning a tool

void PizzaView1::ToolEntry(Tool tool, float wait) {
    constexpr float kSlideSeconds = 0.45f;
    const ToolLook& look = kTools[tool];
    Touch_Method(kHandOverSeconds);
    tool_ = tool;
    carried_ = addCarried(look.carried, look.anchor);
    standing_ = createSprite(this, look.standing, look.slot + kOffToTheRight, kBehindStreamZ);
    standing_->run(delay(wait),
                   together(SoundAction("tool entry.mp3", 0.31f), backOut(moveTo(kSlideSeconds, look.slot))));
    pointAtTool(wait + kSlideSeconds);
}

void PizzaView1::pointAtTool(float wait) {
    tapHint_->OneWayHintAnimation(wait, kTools[tool_].slot, kDropArrow, HintAnimation::kForever, 1);
}

void PizzaView1::pickUp() {
    TapSound();
    tapHint_->HideHint();
    standing_->hide();
    carried_->setPosition(touchPoint);
    // `advance` tests against the arrow's box, so the arrow has to be up before the drag begins.
    hints_->ShowArrowHint(kDropArrow, 0);
    beginDrag({.carried = carried_,
               .advance = [this] { return carried_->box().intersects(hints_->arrowBox()); },
               .done = [this] { ToolMove(); },
               .abandoned = [this] { putBack(); }});
    // The way from the counter to the bowl is far from the control panel, so here it stays.
    showControlPanel();
}

// The finger let go before the tool met the arrow. The same two sprites are used again, with no
// new `ToolEntry`, and the tool can be retaken after half a second.
void PizzaView1::putBack() {
    Touch_Method(kHandOverSeconds);
    park(carried_);
    standing_->show();
    hints_->HideHint();
    pointAtTool(0);
}

void PizzaView1::ToolMove() {
    hints_->HideHint();
    switch (tool_) {
        case Flour: return pourFlour();
        case Water: return pourWater();
        case Salt: return shakeSalt();
        case Yeast: return pourYeast();
        case Whisk: return standWhiskInBowl();
    }
}

// The ingredients

void PizzaView1::pourFlour() {
    const auto flow = [this] {
        audio().playEffect("flour pour.mp3");
        inBowl_[Flour]->run(scaleTo(1.5f, 1));
        flourStream_->restart();
    };
    tipOut({634, 614}, flow, [this] {
        ToolEntrySound();
        sendAwayAndOfferNext();
    });
}

void PizzaView1::pourWater() {
    constexpr const char* kJugFrames = "Nachos1_MoveTool4_%d.png";
    carried_->setPosition({631, 319});
    // The first three frames take 0.15 + 2 × 0.1 = 0.35 seconds, and then the jug goes behind the
    // bowl's front wall. The timer that starts the stream has the same length, so the two must
    // change together.
    carried_->run(ImageChange(numbered(kJugFrames, 1), 0.15f),
                  ImageChanges(numberedRange(kJugFrames, 2, 3), 0.1f), ZorderLocal(kBehindStreamZ),
                  ImageChanges(numberedRange(kJugFrames, 4, 15), 0.1f));

    after(0.35f, [this] {
        waterStream_->restart();
        inBowl_[Water]->run(fadeIn(1.5f));
    });
    run(delay(0.65f), startSound("water pour.mp3"), [this] { splash_->restart(); });
    after(2.05f, [this] {
        waterStream_->stop();
        ToolExitSound();
        sendAwayAndOfferNext();
    });
}

void PizzaView1::shakeSalt() {
    const auto sprinkle = [this] {
        AddParticle("SaltParticleMS.plist", this, carried_->position() + kShakerToSalt, kBehindStreamZ);
        audio().playEffect("salt add.mp3");
    };
    const auto offerYeast = [this] {
        // From here `carried_` is the yeast, but the sequence that is running still belongs to the
        // shaker, so its last step parks the shaker and not the yeast.
        ToolEntry(Yeast, 0.5f);
        AddParticleWithDelay(this, kPlacesInBowl[Salt], 0);
        say(kTools[Yeast].voice);
    };
    const Action shake = sequence(moveBy(0.2f, {50, 50}), moveBy(0.2f, {-50, -50}), sprinkle);

    Touch_Method(2);
    inBowl_[Salt]->run(delay(2.5f), fadeIn(0.5f));
    carried_->setZ(kBehindStreamZ);
    // Half a second of tipping is followed by two rounds of 1.5 seconds with two shakes each, so
    // salt falls four times. Turning upright and leaving take another second, and the yeast is
    // offered after 4.5.
    carried_->run(together(rotateTo(0.5f, -110), moveTo(0.5f, {470, 600})),
                  repeat(2, sequence(repeat(2, shake), delay(0.2f), moveTo(0.5f, {570, 550}))),
                  rotateTo(0.5f, 0), backIn(moveBy(0.5f, kOffToTheRight)), offerYeast, placeAt(kParked));
}

void PizzaView1::pourYeast() {
    const auto flow = [this] {
        audio().playEffect("yeast pour.mp3");
        inBowl_[Yeast]->run(scaleTo(1, 1));
        yeastStream_->restart();
    };
    tipOut({580, 630}, flow, [this] { sendAwayAndOfferNext(); });
}

// Flour and yeast share this timetable: `flow` at 0.5 seconds, when the turn is complete, the
// splash at 0.8 and `emptied` at 1.85.
void PizzaView1::tipOut(Vec2 place, Callback flow, Callback emptied) {
    carried_->setPosition(place);
    carried_->setZ(kBehindStreamZ);
    carried_->run(rotateBy(0.5f, -90));
    after(0.5f, std::move(flow));
    after(0.8f, [this] { splash_->restart(); });
    after(1.85f, std::move(emptied));
}

// The old tool is sent off and its place looked up first, because `ToolEntry` replaces both
// `carried_` and `tool_`; the line spoken last is therefore the new tool's. After the yeast `tool_
// + 1` is the whisk, which never comes back here.
void PizzaView1::sendAwayAndOfferNext() {
    carried_->run(moveBy(0.5f, kOffToTheRight));
    AddParticleWithDelay(this, kPlacesInBowl[tool_], 0.1f);
    ToolEntry(static_cast<Tool>(tool_ + 1), 1);
    say(kTools[tool_].voice);
}

// The whisk

void PizzaView1::standWhiskInBowl() {
    carried_->setZ(kWhiskZ);
    carried_->setPosition(kWhiskInBowl);
    carried_->setPicture("CakeView1_MoveTool9_1.png");
    whiskAwaitsTap_ = true;
    hints_->ShowHandTappedHint(0.5f, {360, 590});
}

void PizzaView1::mix() {
    // Cleared first, so that more taps on the turning whisk do not start a second stir and a
    // second change of view.
    whiskAwaitsTap_ = false;
    hints_->HideHint();
    audio().playEffect("whisk stir.mp3");
    for (Sprite* ingredient : inBowl_) ingredient->run(fadeOut(2));
    dough_->run(fadeIn(2));

    for (const float secondsPerFrame : {0.1f, 0.15f}) {
        Sprite* swirl = createSprite(this, "Nachos1_MixerAnim1.png", {362, 405}, kInBowlZ);
        swirl->run(frameLoop(secondsPerFrame, numberedRange("Nachos1_MixerAnim%d.png", 1, 3)));
        swirl->run(delay(kMixingSeconds), removeSelf());
    }

    std::vector<Action> round;
    for (const Vec2 place : kWhiskRound) round.push_back(moveTo(0.1f, place));
    carried_->run(forever(sequence(std::move(round))));
    // Runs beside the endless circling and takes the whisk away after three seconds, or seven and
    // a half rounds of 0.4 seconds.
    carried_->run(delay(kMixingSeconds), vanish());

    AddParticleWithDelay(this, kPlacesInBowl[Water], kMixingSeconds + 0.1f);
    after(kMixingSeconds + 1, [] { goTo<PizzaView2>(); });
}

}  // namespace wembleton
