#pragma once

#include <set>
#include <string>
#include <vector>

namespace wembleton::playtest {

class GameRun;

/// Asks, before each gesture at a step of a level, what a child who stopped there would be given: a
/// hint hand in view, or a spoken line from `voiceLines`. What came since the last gesture ended counts; else
/// the run waits for it, `patience` seconds at most, and a gesture that nothing heralded is a gap.
class HintWatch {
public:
    HintWatch(GameRun& run, std::set<std::string> voiceLines, float patience);
    ~HintWatch();
    HintWatch(const HintWatch&) = delete;
    HintWatch& operator=(const HintWatch&) = delete;

    /// Waits for a hint, unless one has come, and notes a gap at `place` if none does.
    void awaitHint(const std::string& place);
    void gestureEnded();
    const std::vector<std::string>& gaps() const { return gaps_; }

private:
    bool hintHasCome() const;
    void lookForHand();

    GameRun& run_;
    std::set<std::string> voiceLines_;
    float patience_;
    double gestureEndedAt_ = 0;
    double handSeenAt_ = -1;
    std::vector<std::string> gaps_;
};

}  // namespace wembleton::playtest
