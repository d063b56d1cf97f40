// Ribbon tied into bows.
const { darken } = require('./color');
const { lifted, soft } = require('./compose');
const { solid, glossy } = require('./solids');

/**
 * A bow from the right halves of its shapes, mirrored for the left: tails behind, loops, the shade
 * in the loops' folds, and the knot in front. `cloth(shape)` prints the ribbon; `foldShade` is
 * the fold's [blur, opacity].
 */
function ribbonBow(
  { tail, loop, fold, knot },
  color,
  { cloth, tailShade, loopLift = 0, foldShade },
) {
  const both = (shape) => [shape, shape.mirror()];
  const [blur, opacity] = foldShade;
  const loopDrawing = (shape) => glossy(shape, color, { inside: cloth(shape) });
  return [
    both(tail).map((shape) => solid(shape, darken(color, tailShade), { inside: cloth(shape) })),
    both(loop).map((shape) =>
      loopLift ? lifted(loopDrawing(shape), loopLift) : loopDrawing(shape),
    ),
    both(fold).map((shape) => soft(shape, darken(color, 0.45), blur, opacity)),
    lifted(glossy(knot, color), 2),
  ];
}

module.exports = { ribbonBow };
