#pragma once

#include "minigames/memory/card_view.h"
#include "minigames/memory/memory_rules.h"
#include "minigames/shared/idle_hand.h"
#include "minigames/shared/mini_game_screen.h"

namespace wembleton {

/// The memory game at `MemoryLevel`. Each cleared level leads to a larger one, the last to the result.
class Memory_Playarea : public MiniGameScreen {
public:
    /// Replaces the running scene with a new game, whatever level the last one reached.
    static void startAtFirstLevel();

    Memory_Playarea();

    const MemoryRules& rules() const { return rules_; }

protected:
    void init() override;
    void onTouchesBegan(Vec2 point) override;

private:
    void addCards();
    void StartingVocal();
    void DistributeCard();
    void StartGame();

    void answerThen(Node* button, Callback next);
    /// Once the cards are dealt, one to turn: the partner of a lone card that is up, when it has been
    /// seen, else any one face down.
    std::optional<HandMove> nextMove() const;
    void turnCardAt(Vec2 point);
    void turnCard(int index);
    void Check_isCard_Match(const std::optional<MemoryRules::Attempt>& attempt);
    void celebratePair(const MemoryRules::Attempt& attempt);
    void turnBack(const MemoryRules::Attempt& attempt);
    void Appreciation_Vocal(bool isPair);
    void ToolDoneParticleFn(Vec2 position);
    void finishLevel();
    static void Replace_Scene();
    void showResult();

    MemoryRules rules_;
    /// In the order of the rules' cards.
    std::vector<CardView> cards_;
    Sprite* backButton_ = nullptr;
    Sprite* doneButton_ = nullptr;
    /// Never seen: its size is the finger's reach.
    Sprite* touchProbe_ = nullptr;
    IdleHand* hand_ = nullptr;
    LoopingSound dealSound_;
    SoundId voice_ = kNoSound;
};

}  // namespace wembleton
