#pragma once

// Eases bend the time of any finite action, a whole sequence included.

#include "engine/actions/action.h"

namespace engine {

/// `curve` maps the share of the time that has passed to the share of the action to show.
Action eased(std::function<float(float)> curve, Action action);

/// Time to the power `rate`.
Action easeIn(float rate, Action action);
Action easeInOut(float rate, Action action);

Action sineOut(Action action);
Action sineInOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action bounceIn(Action action);
Action bounceOut(Action action);
Action bounceInOut(Action action);
Action elasticOut(Action action, float period = 0.3f);

}  // namespace engine
