#pragma once

#include "framework/toolkit.h"

namespace wembleton {

/// The popcorn machine, with its kettle, its switch, its glass door and the popcorn it has made.
class PopcornMachine : public Layer {
public:
    Sprite* powerSwitch() const { return switch_; }

    /// A bowl tips corn of that flavour into the kettle, and the switch starts to beckon.
    void pourIn(int flavour);
    /// It shakes, hums and pops until it is switched off.
    void switchOn();
    void switchOff();

    void openDoor();
    void closeDoor();
    /// How many pieces of popcorn lie over a point of the machine's own space.
    int kernelsAt(Vec2 point) const;

protected:
    void init() override;

private:
    void GeneratePopCorn();
    void slideDoorTo(Vec2 place);

    Sprite* switch_ = nullptr;
    Sprite* vessel_ = nullptr;
    Sprite* door_ = nullptr;
    std::vector<Sprite*> kernels;
    LoopingSound machineSound_;
};

}  // namespace wembleton
