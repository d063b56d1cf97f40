#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// The buttons along the top edge of every cooking step.
class SettingPanel : public Layer {
public:
    void ShowDoneBTN() {}

protected:
    void init() override { input().setEnabled(true); }
};

}  // namespace wembleton
