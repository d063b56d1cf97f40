#pragma once

#include <array>

#include "engine/render/progress_bar.h"
#include "framework/prelude.h"

namespace wembleton {

struct CandyFlavour {
    /// As the fill pictures spell it.
    const char* name;
    Color color;
};

/// Flavour n is at index n - 1.
inline constexpr std::array<CandyFlavour, 8> kCandyFlavours{{
    {"Kiwi", {126, 223, 33}},
    {"WaterMelon", {241, 19, 17}},
    {"StrawBerry", {203, 27, 53}},
    {"Grapes", {146, 91, 179}},
    {"Mango", {245, 138, 7}},
    {"Raspberry", {219, 41, 76}},
    {"Blue-Berry", {109, 102, 179}},
    {"Orange", {255, 174, 56}},
}};

/// The juice in the mould, centred on this node. Every stripe is a bar that rises from the bottom,
/// behind those poured before it, so that only its top shows.
class CandyStripes : public Node {
public:
    /// The fill pictures come in two sizes, told apart by what their names begin with.
    explicit CandyStripes(std::string picturePrefix) : picturePrefix_(std::move(picturePrefix)) {}

    /// The bar of a stripe that ends at `level` percent, to be raised further while it is poured.
    /// Null for an unknown flavour, and for a stripe that earlier ones would hide.
    ProgressBar* addStripe(int flavour, int level);

private:
    std::string picturePrefix_;
    ProgressBar* latest_ = nullptr;
};

}  // namespace wembleton
