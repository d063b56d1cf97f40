/*
 * Turns a touch into a chosen digit, which stays chosen until another key or chooseNone() replaces
 * it. The marker moves and hides along with it.
 */
#include "minigames/sudoku/number_pad.h"

namespace wembleton::sudoku {
namespace {

constexpr float kFirstKeyX = 100;
constexpr float kKeyPitch = 70;
constexpr Color kDigitOutline{163, 58, 4};

}  // namespace

NumberPad::NumberPad(float y) : marker_(add<Sprite>("sudoku_sel_1.png")) {
    for (int place = 0; place < gridSize; ++place) {
        Sprite* key = createSprite(this, "sudoku_Select_Box.png", {kFirstKeyX + kKeyPitch * place, y});
        key->setScale(1.15f);
        createVerbatimLabel(key, std::to_string(place + 1), 42, {45, 42}, key->size().center() + Vec2{0, 3})
            ->setOutline(kDigitOutline, 2);
        keys_[place] = key;
    }
    // Has to follow the loop, since choose() reads the position of the key.
    choose(1);
}

bool NumberPad::press(Vec2 point) {
    for (int place = 0; place < gridSize; ++place) {
        Sprite* key = keys_[place];
        // A key is busy for the half second of its pulse and then lets the touch through as a
        // miss.
        if (key->isBusy() || !key->box().contains(point)) continue;
        key->run(scaleTo(0.25f, 1.1f), scaleTo(0.25f, 1));
        playSound("word_extra.mp3");
        choose(place + 1);
        return true;
    }
    return false;
}

void NumberPad::chooseNone() {
    chosenDigit_ = kEmpty;
    marker_->hide();
}

// Takes 1 to 9 only: kEmpty would index before the first key, so chooseNone() handles that case.
void NumberPad::choose(int digit) {
    chosenDigit_ = digit;
    marker_->setPosition(keys_[digit - 1]->position());
    marker_->show();
}

}  // namespace wembleton::sudoku
