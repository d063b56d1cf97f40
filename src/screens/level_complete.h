#pragma once

#include "framework/popup.h"

namespace wembleton {

/// The popup at the end of a level.
class LevelCompleteScreen : public Popup {
public:
    static constexpr int kZ = 1000000;
};

}  // namespace wembleton
