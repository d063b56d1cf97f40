#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// The edge that a bar grows from.
enum class FillFrom { Left, Right, Bottom, Top };

/// A sprite that shows only a share of its picture, at first none. Its size is the whole picture's.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(std::string_view name, FillFrom edge = FillFrom::Left);
    explicit ProgressBar(Picture picture, FillFrom edge = FillFrom::Left);

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    void setFillFrom(FillFrom edge) { change(edge_, edge); }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    FillFrom edge_;
    float percent_ = 0;
};

/// These two do nothing on a node that is no bar.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
