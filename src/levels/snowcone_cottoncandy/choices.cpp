/*
 * Holds the choices that the fair's steps share; resetFairChoices repeats the initial values, so a
 * new default belongs in both places.
 */
#include "levels/snowcone_cottoncandy/choices.h"

namespace wembleton {
namespace {

constexpr int kFirstCone = 9;

}  // namespace

int var_selectedOwn = 0;
int Choise_Corn = kFirstCone;
int Choise_Corn_Patten = 1;
int var_ph1_SelectedStick = 1;
std::array<int, 10> var_ph1_SelectedCotton{};

void resetFairChoices() {
    var_selectedOwn = 0;
    Choise_Corn = kFirstCone;
    Choise_Corn_Patten = 1;
    var_ph1_SelectedStick = 1;
    var_ph1_SelectedCotton = {};
}

}  // namespace wembleton
