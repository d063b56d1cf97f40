#pragma once

#include <array>

#include "framework/prelude.h"

namespace wembleton {

/// Two rows of cells, whose water turns into ice cubes.
class IceTray : public Sprite {
public:
    static constexpr int kColumns = 6;
    static constexpr int kCubeCount = 2 * kColumns;

    IceTray() : Sprite("P4_trea.png") {}

    /// The water is slush after one second, and ice after two.
    void freeze();
    /// Tips the tray and hands over its cubes, one after another, with their numbers from 0.
    void pour(const std::function<void(Sprite* cube, int index)>& release);

protected:
    void init() override;

private:
    struct Cell {
        Sprite* water = nullptr;
        Sprite* slush = nullptr;
        Sprite* cube = nullptr;
    };

    std::array<Cell, kCubeCount> cells_;
};

}  // namespace wembleton
