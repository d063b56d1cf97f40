#pragma once

// What more than one step of the burger shows. assets/levels/burger_pizza draws to these positions.

#include "framework/prelude.h"

namespace wembleton::burger {

inline constexpr const char* kBackground = "BGR1_Bg.png";
inline constexpr const char* kBoard = "BGR1_Shadow.png";
inline constexpr const char* kBottomBun = "BGR1_BurgerPart1.png";
inline constexpr const char* kTopBun = "BGR1_BurgerPart2.png";
inline constexpr const char* kPutDownSound = "ingredient put in sandwich.mp3";

inline constexpr Vec2 kBoardPlace{382, 453};
inline constexpr Vec2 kBottomBunPlace{335, 479};

/// By then a tool that is offered has arrived, and the hand can point at it.
inline constexpr float kToolHintDelay = 1.5f;

}  // namespace wembleton::burger
