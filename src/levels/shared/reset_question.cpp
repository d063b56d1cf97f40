/*
 * Builds the card once, in init: a popup frame, the translated question and two labelled buttons,
 * which the accessors hand to the owner for testing touches.
 */
#include "levels/shared/reset_question.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr Size kCardSize{700, 488};

Sprite* addAnswer(Node* card, std::string_view picture, std::string_view word, float x) {
    Sprite* button = createSprite(card, picture, {x, 86});
    // The word scales with its button: one of 200 by 100 gets letters 70 high in a box of 160 by
    // 70.
    const Size size = button->size();
    createLabelTTF(button, word, 0.7f * size.height, {0.8f * size.width, 0.7f * size.height},
                   size.center() + Vec2{0, 3});
    return button;
}

}  // namespace

void ResetQuestion::init() {
    auto* card = add<SC9Sprite>("SC9_Popup.png", kCardSize);
    card->setPosition(kCanvasCenter);
    createVerbatimLabel(card, MultiLanguage("Are You Sure?") + " " + MultiLanguage(question_), 65, {665, 140},
                        {350, 324}, kBlack);
    // Both answers stand 180 from the card's middle at 350.
    yesButton_ = addAnswer(card, "Exit_YesBTN.png", "Yes", 170);
    noButton_ = addAnswer(card, "Exit_NoBTN.png", "No", 530);
}

}  // namespace wembleton
