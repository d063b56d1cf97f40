#include "playtest/hint_watch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/format.h"
#include "framework/popup.h"
#include "levels/shared/reset_question.h"
#include "minigames/arrow_box/arrow_board.h"
#include "minigames/dots_and_boxes/dots_screen.h"
#include "minigames/fill_the_square/fill_play.h"
#include "minigames/memory/memory_screen.h"
#include "minigames/shared/help_popup.h"
#include "minigames/sudoku/sudoku_screen.h"
#include "playtest/game_run.h"
#include "playtest/stage_search.h"
#include "screens/level_step.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

/// The pointing hands of the hint overlays and of the steps that draw their own.
constexpr std::array<std::string_view, 4> kHands{"Indication Hand.png", "HandIndicaiton.png",
                                                 "Common_Indication_Hand.png", "hint hand.png"};

bool isHandInView() {
    return std::ranges::any_of(nodesOnStage(), [](const Node* node) {
        return std::ranges::find(kHands, node->caption()) != kHands.end() && isInView(*node);
    });
}

/// Whether the child is at a step of a level or at the board of a mini-game. The arrow box lays its
/// result over the solved board.
bool isAtPlay() {
    const ArrowBoard* arrows = findNode<ArrowBoard>();
    return findNode<LevelStep>() || findNode<FTSPlayarea>() || findNode<Memory_Playarea>() ||
           findNode<DotsScreen>() || findNode<Sudoku>() || (arrows && !arrows->isSolved());
}

/// Whether the child is at play with no question, popup or how-to-play picture in front of it.
bool isAtAStep() {
    if (!isAtPlay() || findNode<Popup>()) return false;
    return std::ranges::none_of(nodesOnStage(), [](const Node* node) {
        const auto* help = dynamic_cast<const HelpPopup*>(node);
        return (dynamic_cast<const ResetQuestion*>(node) || (help && help->isOpen())) && isInView(*node);
    });
}

}  // namespace

HintWatch::HintWatch(GameRun& run, std::set<std::string> voiceLines, float patience)
    : run_(run), voiceLines_(std::move(voiceLines)), patience_(patience) {
    run_.watchSteps([this] { lookForHand(); });
}

HintWatch::~HintWatch() {
    run_.watchSteps({});
}

void HintWatch::lookForHand() {
    if (isHandInView()) handSeenAt_ = run_.seconds();
}

bool HintWatch::hintHasCome() const {
    if (handSeenAt_ > gestureEndedAt_) return true;
    const auto& sounds = run_.record().sounds;
    const auto isEarlier = [this](const RunRecord::PlayedSound& sound) { return sound.at < gestureEndedAt_; };
    const auto isVoice = [this](const RunRecord::PlayedSound& sound) {
        return voiceLines_.contains(sound.file);
    };
    return std::any_of(sounds.rbegin(), std::find_if(sounds.rbegin(), sounds.rend(), isEarlier), isVoice);
}

void HintWatch::awaitHint(const std::string& place) {
    if (!isAtAStep() || run_.waitUntil([this] { return hintHasCome(); }, patience_)) return;
    const auto& scenes = run_.record().scenes;
    gaps_.push_back(format("%s\n  %s at %.1f s: no hint within %g s", place.c_str(),
                           scenes.empty() ? "no screen" : scenes.back().c_str(), run_.seconds(), patience_));
}

void HintWatch::gestureEnded() {
    gestureEndedAt_ = run_.seconds();
}

}  // namespace wembleton::playtest
