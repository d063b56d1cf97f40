#pragma once

#include "engine/render/progress_bar.h"
#include "framework/toolkit.h"
#include "levels/slushy_icecandy/slushy/glass.h"

namespace wembleton {

inline constexpr int kFlavourCount = 8;

/// The machine with the small glass under its tap. It pours from the first pull on its handle until
/// the handle is let go or the glass is full.
class SlushMachine : public Layer {
public:
    /// The handle turns about this point.
    static constexpr Vec2 kPivot{479, 467};

    explicit SlushMachine(Callback filled) : filled_(std::move(filled)) {}

    void setGlass(int shape);
    /// 1 to `kFlavourCount`. The next pull starts a new layer of slush.
    void setFlavour(int flavour);
    int flavour() const { return flavour_; }

    bool isOnHandle(Vec2 point) const { return handle_->box().contains(point - position()); }
    bool isHeld() const { return grabHeight_.has_value(); }
    void grab(Vec2 point);
    /// Answers whether the handle turned.
    bool pull(Vec2 point);
    void release();

    /// How full the glass is; 0 before the first pull.
    float percent() const { return slush_ ? slush_->percent() : 0; }
    bool isFull() const { return isFull_; }
    /// What has been poured, bottom layer first, without the froth on the last.
    std::vector<Node*> poured() const;

private:
    void init() override;
    void showFlavour(float secondsPerFrame);
    void startLayer();
    ProgressBar* addFillBar();
    void FillJuice();
    void setProgressvalue();
    void stopRunning();

    Callback filled_;
    int flavour_ = 1;
    int shape_ = 1;
    Glass glass_;
    Sprite* tank_ = nullptr;
    Sprite* flavourPlate_ = nullptr;
    Sprite* handle_ = nullptr;
    ParticleSystem* stream_ = nullptr;
    LoopingSound pourSound_;
    std::optional<float> grabHeight_;

    /// The current layer: its slush, the see-through froth that runs a little ahead, and the splash.
    /// All three are null until the first pull.
    ProgressBar* slush_ = nullptr;
    ProgressBar* froth_ = nullptr;
    ParticleSystem* splash_ = nullptr;
    std::vector<Node*> bars_;
    float levelReached_ = 0;
    bool needsNewLayer_ = true;
    bool isFull_ = false;
};

}  // namespace wembleton
