#pragma once

#include "framework/prelude.h"

namespace wembleton {

/// Shreds of cheese that wait above the screen until they are dropped on the pizza.
class GratedCheese : public Node {
public:
    void drop();

protected:
    void init() override;

private:
    std::vector<Sprite*> shreds_;
};

}  // namespace wembleton
