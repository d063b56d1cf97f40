/*
 * Defines the state shared by the treats and the gift box, which lasts from one view to the next.
 */
#include "levels/popcorn_coffee_cupcake/treat_globals.h"

namespace wembleton {

int cupcake_flag = 0;
int popcorn_flag = 0;
int appmanage = 0;
bool isRubbed = false;

void Appriciation_Manage() {
    appmanage = 0;
}

void reSetIsRub() {
    isRubbed = false;
}

void resetTreatGlobals() {
    cupcake_flag = popcorn_flag = appmanage = 0;
    isRubbed = false;
}

}  // namespace wembleton
