#pragma once

#include "framework/toolkit.h"
#include "minigames/dots_and_boxes/dots_mode.h"

namespace wembleton::dots {

/// The two sides' portraits, names and scores, above and below the board, and the sign that moves to
/// the side whose turn it is.
class Scoreboard : public Node {
public:
    explicit Scoreboard(Mode mode);

    void Player_Change(const Rules& rules);
    /// Writes on the sign, in place of whose turn it is.
    void announce(const char* english) { turnLabel_->setText(MultiLanguage(english)); }

private:
    struct Corner {
        Sprite* frame = nullptr;
        Sprite* highlight = nullptr;
        Sprite* glow = nullptr;
        Label* score = nullptr;
    };

    void addPortrait(Side side);
    void addNameAndPlaque(Side side);
    static void setToMove(const Corner& corner, bool isToMove);

    Mode mode_;
    Sprite* goalBoard_;
    Label* turnLabel_;
    std::array<Corner, kSides.size()> corners_;
};

}  // namespace wembleton::dots
