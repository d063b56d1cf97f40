// The mixing bowl and what goes into it, in the view's coordinates.
const k = require('../../../kit/draw');
const { COLORS, dusting } = require('./food');

const { blue, cream, frost, orange, sky, white } = k.palette;

const FOOT = [378, 226];
const vessel = k.bowl(490, 180, orange, {
  tilt: 0.42,
  // Pale, so that the water shows against it.
  lining: k.mix(cream, white, 0.5),
  rim: cream,
  inside: (wall) => k.flat(wall.stripe(0.3, 0.8), k.pattern.dots(null, cream, 60)),
});
const mouth = vessel.mouth.move(...FOOT);

const back = () => k.at(...FOOT, [k.shadow(12, -14, 470, 170, 0.55), vessel.back]);
const front = () => k.at(...FOOT, vessel.front);

const flour = () => k.clip(mouth, k.heap(378, 312, 380, 126, COLORS.flour));

/** A moat round the top of the flour. */
function water() {
  const pool = k.blob(379, 356, 190, 62, { wobble: 0.04, lumps: 12 });
  const island = k.mound(378, 362, 240, 110, 2);
  const ripples = k.edge(pool.scale(0.86, 0.78), white, 3, { opacity: 0.7, dash: 46 });
  return k.erase(island, [
    k.fade(0.72, k.solid(pool, k.mix(sky, blue, 0.1), { depth: 5 })),
    ripples,
    k.texture.bubbles(pool.scale(0.9), { count: 16 }),
  ]);
}

function salt() {
  const patch = k.ellipse(378, 394, 104, 34);
  return [
    k.texture.crystals(patch, { count: 70, size: 4.5, color: k.darken(frost, 0.18) }),
    k.texture.sparkles(patch, { count: 7, color: sky, size: 8 }),
  ];
}

function yeast() {
  const grains = k.texture.pearls(k.ellipse(380, 408, 70, 22), {
    count: 46,
    size: 3,
    color: COLORS.yeast,
  });
  return [k.heap(380, 402, 108, 44, COLORS.yeast), grains];
}

function dough() {
  const lump = k.blob(378, 380, 202, 92, { wobble: 0.05, lumps: 13, seed: 3 });
  const trail = k.times(120, (_, t) => {
    const [x, y] = k.polar(k.lerp(1, 0.1, t), 800 * t);
    return [378 + x * 156, 390 + y * 58];
  });
  const fold = k.band(trail, (t) => 2 + 8 * Math.sin(Math.PI * t));
  const surface = [
    k.soft(fold, '#dca45a', 2.5, 0.6),
    k.soft(fold.move(-2, 7), white, 3, 0.7),
    dusting(lump, 70),
  ];
  return k.clip(mouth, k.solid(lump, COLORS.dough, { depth: 16, inside: surface }));
}

/** Streaks and flecks that the whisk whirls round. */
function whirl(phase) {
  return k.times(3, (i) => {
    const from = (i + phase) * 120;
    const streak = (reach, turn) =>
      k.band(
        k.arc(378, 396, 180 * reach, 68 * reach, from + turn, from + turn + 70),
        (t) => 1 + 12 * t,
      );
    const [x, y] = k.polar(1, from);
    return [
      k.solid(streak(1, 0), cream, { depth: 2 }),
      k.flat(streak(0.6, 50), white, 0.8),
      k.ball(378 + x * 190, 430 + y * 66, 7, COLORS.dough),
    ];
  });
}

module.exports = { back, front, flour, water, salt, yeast, dough, whirl };
