// The eight flavours, in the colours that the game gives their streams.
const k = require('../../../kit/draw');

const FLAVOURS = [
  { color: '#f4c535', deep: '#ffa51f', fruit: 'pineapple' },
  { color: '#84f33d', deep: '#3fc24a', fruit: 'kiwi-fruit' },
  { color: '#b0bfff', deep: '#5c86ff', fruit: 'blueberries' },
  { color: '#e7b3ff', deep: '#b163f5', fruit: 'grapes' },
  { color: '#ff9bba', deep: '#ff5c9d', fruit: 'strawberry' },
  { color: '#fe8c85', deep: '#ff5451', fruit: 'watermelon' },
  { color: '#ff8a9a', deep: '#e92c5c', fruit: 'cherries' },
  { color: '#ffba92', deep: '#ff8a4d', fruit: 'peach' },
];

/** Crushed ice, with the syrup sinking through it in ribbons. `phase` churns it. */
function slush(shape, { color, deep }, { phase = 0, seed = 1 } = {}) {
  const syrup = k.downward([k.palette.white, 0.3], [color, 0, 0.25], [deep, 0.8]);
  const ribbons = k.times(3, (i) => {
    const y = shape.bottom + shape.height * (0.2 + 0.23 * i);
    const points = k.times(9, (_, t) => [
      k.lerp(shape.left - 10, shape.right + 10, t),
      y + 13 * Math.sin(2 * Math.PI * (1.3 * t + phase) + i * 2) + 26 * t,
    ]);
    const ribbon = k.curve(points, [10, 24, 12, 20]);
    return [k.soft(ribbon, deep, 4, 0.5), k.soft(ribbon.move(0, 20), k.palette.white, 5, 0.25)];
  });
  const bubbles = k.texture.bubbles(shape, { count: 9, seed });
  return k.ice(shape, k.mix(color, deep, 0.25), {
    seed,
    inside: [k.flat(shape, syrup), ribbons, bubbles],
  });
}

module.exports = { FLAVOURS, slush };
