#pragma once

#include "minigames/shared/level_select.h"

namespace wembleton {

/// Fill the square's level select. It stays beneath the play and result screens, which pop back to it.
class FTS_LS : public LevelSelect {
public:
    FTS_LS();

protected:
    void init() override;
    void onEnter() override;
    void writeNumber(Node* button, const std::string& number) const override;
    void Go_Level(int level) override;

private:
    void showProgress();

    bool isCovered_ = false;
};

}  // namespace wembleton
