/*
 * Plays the spoken lines and stroke sounds behind two gates kept outside the object, each closed
 * by a play and handed to a timer on the owner to reopen.
 */
#include "levels/popcorn_coffee_cupcake/cupcake/voice.h"

#include "framework/toolkit.h"
#include "levels/popcorn_coffee_cupcake/treat_globals.h"
#include "levels/shared/praise.h"

namespace wembleton::cupcake {
void Voice::reset() {
    Appriciation_Manage();
    reSetIsRub();
}

void Voice::playVocal(std::string_view line) {
    if (appmanage > 0) return;
    appmanage = 1;
    owner_->after(2, Appriciation_Manage);
    audio().stopEffect(sndVocal);
    sndVocal = audio().playEffect(line);
}

void Voice::playRubSFX(std::string_view file) {
    // The exchange tests and closes the gate in one step.
    if (std::exchange(isRubbed, true)) return;
    owner_->after(0.5f, reSetIsRub);
    audio().stopEffect(rubSFX);
    rubSFX = audio().playEffect(file);
}

void Voice::Appriciation() {
    playVocal(kCupcakePraise.draw());
}

}  // namespace wembleton::cupcake
