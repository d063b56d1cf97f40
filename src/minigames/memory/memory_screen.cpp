/*
 * Runs one level of the game: it deals the cards, turns the one under the finger, and answers
 * pairs and misses with sounds and effects. `rules_` decides and `cards_` shows, with one index
 * for both. A tap goes through `turnCardAt`, `turnCard` and `Check_isCard_Match`, and touches stay
 * off from the turn until its outcome has been shown. A cleared level raises `MemoryLevel` and
 * replaces the scene with a new one; the last opens the result instead.
 */
#include "minigames/memory/memory_screen.h"

#include <array>

#include "minigames/memory/card_layout.h"
#include "minigames/memory/memory_result.h"
#include "minigames/minigame_globals.h"
#include "minigames/picker/picker.h"
#include "screens/praise_popup.h"

namespace wembleton {
namespace {

constexpr int kBurstZ = 200;
constexpr int kButtonZ = 1000;
constexpr int kHandZ = 1001;
constexpr int kResultZ = 100000;

constexpr int kFirstLevelWithDone = 4;
constexpr float kDealGap = 0.1f;

constexpr std::array kPairVoices{"bravo.mp3", "brilliant.mp3", "excelllent.mp3", "fantastic.mp3",
                                 "great job.mp3"};
constexpr std::array kMissVoices{"a aw.mp3", "not that one.mp3", "ops.mp3", "incorrect.mp3", "try again.mp3"};

}  // namespace

void Memory_Playarea::startAtFirstLevel() {
    MemoryLevel = 1;
    Replace_Scene();
}

// The cards are dealt from `MemoryLevel` as it stands now, so it must be set before the screen is
// made.
Memory_Playarea::Memory_Playarea() : rules_(MemoryLevel, randomBelow) {}

void Memory_Playarea::init() {
    MiniGameScreen::init();
    createBackground(this, "Memory_BG.png");
    addCards();

    const float buttonY = IPAD_HEIGHT - 70 + HeightAdjust;
    backButton_ = createSprite(this, "MG_LS_BackBTN.png", {70, buttonY}, kButtonZ);
    doneButton_ = createSprite(this, "PlayareaDoneBTN.png", {698, buttonY}, kButtonZ);
    // `onTouchesBegan` also checks that the button is visible, so on the lower levels a tap there
    // goes to the cards.
    doneButton_->setVisible(MemoryLevel >= kFirstLevelWithDone);
    touchProbe_ = createSprite(this, "Memory_Touch.png", kParked);
    touchProbe_->hide();
    hand_ = add<IdleHand>([this] { return nextMove(); });
    hand_->setZ(kHandZ);

    scheduleOnce("DistributeCard", 0.8f, [this] { DistributeCard(); });
    scheduleOnce("StartingVocal", 0.9f, [this] { StartingVocal(); });
}

void Memory_Playarea::addCards() {
    // This sprite is made only to measure the blank card, and is not added to the screen.
    const CardLayout layout(rules_.grid(), make<Sprite>(CardView::kBlankPicture)->size());
    for (const MemoryRules::Card& card : rules_.cards()) {
        cards_.emplace_back(this, card.type, layout.centerOf(card.slot), layout.scale());
    }
}

void Memory_Playarea::StartingVocal() {
    audio().playMusic("Memory_Game music.mp3");
    // The music is started even when it is switched off, only without volume.
    if (!music) audio().setMusicVolume(0);
    playSound("let's play a memory game.mp3");
}

void Memory_Playarea::DistributeCard() {
    dealSound_.play("CARD ENTRY.mp3");
    // Card k sets off at 0.1 * (k + 1) seconds. With 4 cards that is 0.1 to 0.4, and `StartGame`
    // follows at 0.5.
    float wait = kDealGap;
    for (CardView& card : cards_) {
        card.deal(wait);
        wait += kDealGap;
    }
    scheduleOnce("StartGame", wait, [this] { StartGame(); });
}

// Cards can be turned while they are dealt, so the end of the deal must leave input as it finds it.
void Memory_Playarea::StartGame() {
    dealSound_.stop();
}

void Memory_Playarea::onTouchesBegan(Vec2 point) {
    if (isLocked()) return;
    hand_->touched();
    if (isTouched(backButton_)) {
        answerThen(backButton_, [this] { changeSceneWithLoading<MiniGameLS>(this); });
    } else if (doneButton_->isVisible() && isTouched(doneButton_)) {
        answerThen(doneButton_, [this] { showResult(); });
    } else {
        turnCardAt(point);
    }
}

// Only this screen is locked meanwhile. With all input off, a praise popup that came in between would
// pause the wait and could never be closed.
void Memory_Playarea::answerThen(Node* button, Callback next) {
    answerTap(button);
    mainLayer_->after(0.4f, std::move(next));
}

std::optional<HandMove> Memory_Playarea::nextMove() const {
    // The first timer covers the time before the deal and the second the deal itself. The names
    // must match those given to `scheduleOnce`, or the hand would point at cards that are not
    // there yet.
    const bool isDealing = hasTimer("DistributeCard") || hasTimer("StartGame");
    if (isDealing || isLocked() || !isTouchEnabled()) return std::nullopt;
    const std::optional<int> card = rules_.goodTurn();
    if (!card) return std::nullopt;
    return HandMove{cards_[*card].place()};
}

void Memory_Playarea::turnCardAt(Vec2 point) {
    touchProbe_->setPosition(point);
    // One tap turns at most one card: where the probe reaches several backs, the lowest index
    // wins.
    for (int index = 0; index < std::ssize(cards_); ++index) {
        if (cards_[index].isBackReachedBy(touchProbe_->box())) return turnCard(index);
    }
}

void Memory_Playarea::turnCard(int index) {
    TapSound();
    playSound("CARD FLIP.mp3");
    DisableTouch();
    // The rules turn the card as the callback is built, before the animation starts, and the
    // outcome is held back until the face is showing. Anything that asks the rules during the turn
    // already finds the card up.
    cards_[index].turnUp([this, attempt = rules_.turn(index)] { Check_isCard_Match(attempt); });
}

void Memory_Playarea::Check_isCard_Match(const std::optional<MemoryRules::Attempt>& attempt) {
    // No attempt means that this was the first card of two, so the player may go on at once.
    if (!attempt) return EnableTouch();
    Appreciation_Vocal(attempt->isPair);
    if (!attempt->isPair) return turnBack(*attempt);

    celebratePair(*attempt);
    // Asked after the turn, so the last pair counts. The result then opens without a praise popup
    // beside it.
    const bool opensResult = rules_.isCleared() && MemoryLevel >= MemoryRules::kLastLevel;
    if (!opensResult) CallGreatJobPopup(this, 0);
    // A cleared level leaves touches off, since this screen has no more cards to turn.
    if (rules_.isCleared()) {
        finishLevel();
    } else {
        EnableTouch();
    }
}

void Memory_Playarea::celebratePair(const MemoryRules::Attempt& attempt) {
    playSound(attempt.isLucky ? "1 TIME RIGHT PARTICLE.mp3" : "match sparkle.mp3");
    playSound("match sparkle.mp3");
    for (const int index : {attempt.first, attempt.second}) {
        CardView& card = cards_[index];
        // A lucky pair gets two bursts on each card, any other pair one.
        if (attempt.isLucky) ToolDoneParticleFn(card.place());
        ToolDoneParticleFn(card.place());
        card.hideQuestionMark();
        card.showMatched();
    }
}

void Memory_Playarea::turnBack(const MemoryRules::Attempt& attempt) {
    playSound("wrong tap.mp3");
    // The marks go while the backs still have no width, so nobody sees them vanish.
    cards_[attempt.first].hideQuestionMark();
    cards_[attempt.second].hideQuestionMark();
    cards_[attempt.first].turnDown([] {});
    // Both cards take equally long to turn down, so one callback is enough to let touches in
    // again.
    cards_[attempt.second].turnDown([this] { EnableTouch(); });
}

void Memory_Playarea::Appreciation_Vocal(bool isPair) {
    // This compiles only while both lists have the same length, because the length is part of an
    // array's type. A voice added to one needs another in the other.
    const auto& voices = isPair ? kPairVoices : kMissVoices;
    // Cuts off the voice of the previous attempt, so that two never talk over each other.
    audio().stopEffect(voice_);
    voice_ = playSound(voices[randomBelow(voices.size())]);
}

void Memory_Playarea::ToolDoneParticleFn(Vec2 position) {
    AddParticle(this, "eventPartical1.plist", position, {.z = kBurstZ, .removesItself = true});
}

void Memory_Playarea::finishLevel() {
    // The last level is not raised, so a replay from the result starts it again.
    if (MemoryLevel >= MemoryRules::kLastLevel) return showResult();
    // Must come before the scene is replaced, because the new screen reads the level in its
    // constructor.
    ++MemoryLevel;
    scheduleOnce("Replace_Scene", 0.8f, Replace_Scene);
}

void Memory_Playarea::Replace_Scene() {
    replaceScene<Memory_Playarea>();
}

void Memory_Playarea::showResult() {
    addChild(make<LevelComplete_Memory>(), kResultZ);
}

}  // namespace wembleton
