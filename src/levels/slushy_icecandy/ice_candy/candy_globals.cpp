/*
 * Defines the state that the ice-candy steps share, with one function to clear it; a variable
 * added here needs a line there too, or its value leaks into the next play.
 */
#include "levels/slushy_icecandy/ice_candy/candy_globals.h"

namespace wembleton {

int which_candy = 0;
int stick_num = 0;
int which_bg = 0;
std::vector<int> progressOrder;
std::vector<int> Percentage;
int num_ProgressBar = 0;
std::string filename;
std::string filename_without_mould;
std::string filenameC;
std::string filenameCandy;
int frst_time = 0;
SoundId sound_M = kNoSound;

void resetIceCandyGlobals() {
    which_candy = stick_num = which_bg = num_ProgressBar = frst_time = 0;
    progressOrder.clear();
    Percentage.clear();
    for (std::string* path : {&filename, &filename_without_mould, &filenameC, &filenameCandy}) path->clear();
    // This forgets the last praise line but does not stop it.
    sound_M = kNoSound;
}

}  // namespace wembleton
