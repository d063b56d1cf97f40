#pragma once

#include <array>

#include "framework/hints/hint_animation.h"

namespace wembleton {

/// How a `MachineChoice` looks and comes in. The second disc mirrors the first.
struct MachineChoiceLayout {
    const char* disc = "";
    /// Takes the machine's number.
    const char* icon = "";
    float startX = 0;
    float restX = 0;
    /// Seconds before the discs set off.
    float wait = 0;
};

/// Two machines to choose from, on discs that slide in over the dimmed step. It hears no touch itself.
class MachineChoice : public Node {
public:
    static constexpr int kNoMachine = 0;

    /// `hints` shows a hand on the first disc; it must lie above the choice.
    MachineChoice(const MachineChoiceLayout& layout, HintAnimation* hints) : layout_(layout), hints_(hints) {}

    bool isOpen() const { return isOpen_; }
    /// Answers machine 1 or 2 if the point is on a resting disc, and then closes.
    int chooseAt(Vec2 point);

protected:
    void init() override;

private:
    Sprite* addDisc(int machine, float startX, float restX);
    void close();

    MachineChoiceLayout layout_;
    HintAnimation* hints_;
    Sprite* dimmer_ = nullptr;
    std::array<Sprite*, 2> discs_{};
    bool isOpen_ = true;
};

}  // namespace wembleton
