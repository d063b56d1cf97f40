// The level order and the level locks, which the host may store in place of the shipped files.
// Seeds: leveldisplaysequece.json levelvideodisplay.json

#include "framework/level_order.h"

#include <cstdlib>

#include "framework/globals.h"
#include "fuzz_target.h"
#include "host/stored_keys.h"

namespace wembleton {

void fuzz(std::string_view bytes) {
    resetFrameworkGlobals();
    keys::leveldisplaysequece.write(std::string(bytes));
    keys::levelvideodisplay.write(std::string(bytes));
    setUpLevelDisplaySequenceFromJson();
    setUpLevelVideoDisplayFromJson();
    for (const int view : ViewSequence) {
        if (view < 1 || view > kLevelCount) std::abort();
    }
}

}  // namespace wembleton
