#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// One of the syrups that hang above the cone, nozzle down.
class SyrupBottle : public Sprite {
public:
    /// Syrups count from 1.
    SyrupBottle(int syrup, Vec2 home);

    static constexpr float kPourSeconds = 2.4f;

    int syrup() const { return syrup_; }

    /// Comes down towards the cone, with its syrup bubbling.
    void lower();
    /// Opens the valve and lets the stream run its course.
    void pour(Callback poured);
    void putBack();

protected:
    void init() override;

private:
    std::string piece(int number) const;
    void shutOff();

    int syrup_;
    Vec2 home_;
    Sprite* liquid_ = nullptr;
    Sprite* valve_ = nullptr;
    Sprite* stream_ = nullptr;
};

}  // namespace wembleton
