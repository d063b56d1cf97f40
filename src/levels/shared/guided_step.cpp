#include "levels/shared/guided_step.h"

#include <array>

namespace wembleton {

const char* randomPraiseLine() {
    static constexpr std::array kLines{"nice.mp3",     "Good job.mp3",   "good.mp3",
                                       "great.mp3",    "Great work.mp3", "Fantastic job.mp3",
                                       "Welldone.mp3", "Wonderful.mp3",  "wow.mp3"};
    return kLines[randomInt(0, kLines.size() - 1)];
}

void GuidedStep::initFrame(std::string_view background, int hintZ) {
    LevelStep::init();
    enableKeyBackAfter(1);
    celebration_ = addChild(make<ParticleSetup>(), kCelebrationZ);
    hintOverlay = addChild(make<HintAnimation>(), hintZ);
    addControlPanel();
    background_ = createBackground(this, background);
}

void GuidedStep::celebrateAt(Vec2 point) {
    celebration_->ResetParticle(Burst::Small, point, 0);
    CallGreatJobPopup(this, 0);
}

}  // namespace wembleton
