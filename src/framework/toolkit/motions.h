#pragma once

// The general motions that screens and levels are made of. As in the engine, seconds come first.

#include "framework/prelude.h"

namespace wembleton {

/// Endless: scales to `peak` and back to `rest`, in `seconds` each way.
Action pulse(float seconds, float peak, float rest = 1);
/// Endless: fades to `bright` and then to `dim`, in `seconds` each.
Action blink(float seconds, int bright = 255, int dim = 0);
/// Endless: moves by `offset` and back, in `seconds` each way.
Action bob(float seconds, Vec2 offset);
/// Turns to `rest + degrees`, then to `rest - degrees`, `rounds` times, and ends at `rest`. Every
/// turn takes `seconds`; `rounds` may be `kEndless`.
Action wobble(float seconds, float degrees, double rounds = kEndless, float rest = 0);

/// Changes a sprite's picture and takes no time.
Action showPicture(std::string picture);
/// Shows each picture for `secondsEach`; the last one stays.
Action playFrames(float secondsEach, const std::vector<std::string>& pictures);
/// The same without end.
Action frameLoop(float secondsEach, const std::vector<std::string>& pictures);

/// Far off every screen. A parked node is out of sight and out of reach, whatever its visibility.
inline constexpr Vec2 kParked{100000, 100000};
void park(Node* node);
void stopAndPark(Node* node);
/// True for anything that has been put thousands of points off the canvas.
bool isParked(const Node* node);

/// Gives the node a new parent without moving it on the screen; it keeps its actions. Its size and
/// angle on the screen stay too, unless one of the parents is mirrored or both stretched and turned.
void reparentInPlace(Node* node, Node* newParent, std::optional<int> z = {});

}  // namespace wembleton
