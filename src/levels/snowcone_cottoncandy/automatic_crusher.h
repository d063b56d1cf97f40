#pragma once

#include "levels/snowcone_cottoncandy/crusher.h"

namespace wembleton {

/// The crusher with a motor, which one press of its button starts.
class AutomaticCrusher : public Crusher {
public:
    AutomaticCrusher();

    void crush(Callback crushed) override;

protected:
    void init() override;
    Node* hopper() override { return machine_; }
    Action cubeFlight(int index) const override;
};

}  // namespace wembleton
