#pragma once

// The stock actions. The duration, in seconds, always comes first. Each reads its start values
// when its turn comes and ends exactly on its target.

#include "engine/actions/action.h"
#include "engine/actions/ease.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

Action delay(float seconds);

// Moves and jumps add their step to wherever the node is, so several can run at once.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Turns the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color tint);

// These take no time. Their names differ from the node's own functions, which would hide them.
Action appear();
Action vanish();
Action placeAt(Vec2 position);
Action removeSelf();

/// Takes no time and gets the node it runs on.
Action instant(std::function<void(Node&)> change);

/// Sets a value by the share of the time that has passed; an ease may take it outside 0 to 1.
using Tween = std::function<void(float share)>;
/// `begin` reads the start values and answers the function that does the rest.
Action tween(float seconds, std::function<Tween(Node&)> begin);

/// Holds something for a time. `begin` answers the function that lets it go, which is called when
/// the time is up and also when the action is stopped or its node removed.
Action lasting(float seconds, std::function<Callback(Node&)> begin);

}  // namespace engine
