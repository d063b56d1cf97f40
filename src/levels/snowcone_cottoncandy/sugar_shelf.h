#pragma once

#include "engine/ui/scroll_view.h"
#include "levels/snowcone_cottoncandy/sugar_spoon.h"

namespace wembleton {

/// The sliding shelf of sugar jars, numbered from 1, and the spoon that dips into the chosen one.
/// It scrolls by itself; taps are the step's business, and points are in the step's space.
class SugarShelf : public ScrollView {
public:
    static constexpr int kNoJar = 0;

    SugarShelf();

    /// Comes in from the left with every jar closed.
    void slideIn(Callback arrived);
    /// Drops the finger that has just come down on it.
    void letGo();

    int jarAt(Vec2 point) const;
    /// The shelf stands still from then on. `spoonReady` is called when the spoon has reached the jar,
    /// and again when it is full unless it has been taken by then.
    void open(int jar, const Callback& spoonReady);

    Rect spoonBox() const;
    bool isOnSpoon(Vec2 point) const;
    void takeSpoon();
    void returnSpoon() { spoon_->show(); }

protected:
    void init() override;

private:
    struct Jar {
        Sprite* glass;
        Sprite* label;
        ParticleSystem* sparkle;
        Sprite* lid;
    };

    void addJar(int jar);
    void setScrolls(bool scrolls);

    std::vector<Jar> jars_;
    SugarSpoon* spoon_ = nullptr;
    bool scrolls_ = false;
};

}  // namespace wembleton
