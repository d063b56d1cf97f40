#pragma once

#include "minigames/shared/level_select.h"

namespace wembleton {

/// The arrow box's level select.
class SwipeSquiral_LS : public LevelSelect {
public:
    SwipeSquiral_LS();

protected:
    void init() override;
    void writeNumber(Node* button, const std::string& number) const override;
    void Go_Level(int level) override;
};

}  // namespace wembleton
