#pragma once

#include "levels/snowcone_cottoncandy/crusher.h"

namespace wembleton {

/// The crusher with a crank, one turn of which does the job.
class HandCrusher : public Crusher {
public:
    static constexpr float kTurnSeconds = 1;

    HandCrusher();

    void crush(Callback crushed) override;

protected:
    void init() override;
    Node* hopper() override { return hopperFront_; }
    Action cubeFlight(int index) const override;

private:
    Sprite* hopperFront_ = nullptr;
};

}  // namespace wembleton
