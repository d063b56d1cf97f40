// Seeded scatter, and the surfaces of food made with it. Pass them to a solid as `inside`.
const { palette, rainbow, lighten, darken } = require('./color');
const { at, clip, soft } = require('./compose');
const { times, random, lerp } = require('./numbers');
const { flat, edge } = require('./paint');
const { blob, box, circle, curve, drop, line, polygon, twinkle, union } = require('./shapes');
const { ball } = require('./solids');

const { white, cream, cocoa } = palette;

/**
 * Evenly strewn copies of `make(chance, i)`, each drawn about its own origin, far ones first.
 * `spin` is the largest turn in degrees; `sizes` the range of scales.
 */
function scatter(shape, count, make, { seed = 1, spin = 180, sizes = [0.8, 1.15] } = {}) {
  // The roomiest of a few tries wins. Too many tries early on would push everything to the edge.
  const MOST_CANDIDATES = 5;
  const chance = random(seed);
  const spots = [];
  const candidate = () => {
    for (let tries = 0; tries < 1000; tries++) {
      const spot = [chance(shape.left, shape.right), chance(shape.bottom, shape.top)];
      if (shape.contains(...spot)) return spot;
    }
    throw new Error('the shape has no room to scatter anything in');
  };
  const roomAt = ([x, y]) => {
    let least = Infinity;
    for (const spot of spots) least = Math.min(least, (spot[0] - x) ** 2 + (spot[1] - y) ** 2);
    return least;
  };
  while (spots.length < count) {
    const tried = times(Math.min(MOST_CANDIDATES, 1 + (spots.length >> 2)), candidate);
    const rooms = tried.map(roomAt);
    spots.push(tried[rooms.indexOf(Math.max(...rooms))]);
  }
  // Each item has its own source of chance, so raising the count leaves the earlier ones alone.
  return spots
    .map(([x, y], i) => {
      const own = random(seed * 997 + i);
      const pose = { rotate: own(-spin, spin), scale: Number(own(...sizes).toFixed(2)) };
      return { y, drawing: at(x, y, make(own, i), pose) };
    })
    .sort((a, b) => b.y - a.y)
    .map(({ drawing }) => drawing);
}

/** Makes `(shape, { count, size, color, seed }) => drawing`; `color` may be a list. */
function strewn(defaults, piece) {
  return (shape, options = {}) => {
    const { size, color, spacing, spin, sizes, seed } = { ...defaults, ...options };
    const count =
      options.count ??
      Math.min(400, Math.ceil((shape.width * shape.height) / (size * spacing) ** 2));
    return scatter(shape, count, (chance) => piece(size, chance.pick(color), chance), {
      seed,
      spin,
      sizes,
    });
  };
}

const texture = {
  sprinkles: strewn({ size: 14, spacing: 2, color: [...rainbow, white] }, (size, color) => [
    flat(box(0, 0, size + 1, size * 0.42, size), darken(color, 0.25)),
    flat(box(0, 0.3, size, size * 0.3, size), color),
    flat(box(-size * 0.1, size * 0.06, size * 0.5, size * 0.09, size), white, 0.6),
  ]),
  pearls: strewn({ size: 6, spacing: 5, color: rainbow, spin: 0 }, (size, color) =>
    ball(0, 0, size, color),
  ),
  seeds: strewn({ size: 7, spacing: 4.5, color: cream, spin: 70 }, (size, color) => [
    flat(drop(0.6, -1.2, size).scale(0.8, 1), darken(color, 0.6), 0.35),
    flat(drop(0, 0, size).scale(0.75, 1), color),
  ]),
  specks: strewn({ size: 2, spacing: 7, color: cocoa, sizes: [0.5, 1.4] }, (size, color, chance) =>
    flat(box(0, 0, size * 2, size * 1.5, size * 0.6), color, chance(0.25, 0.7)),
  ),
  chips: strewn({ size: 8, spacing: 4.5, color: cocoa, spin: 25 }, (size, color, chance) => {
    const chip = blob(0, 0, size, size * 0.8, { lumps: 6, wobble: 0.22, seed: chance() });
    return [
      flat(chip, darken(color, 0.25)),
      flat(chip.scale(0.72).move(-size * 0.1, size * 0.15), lighten(color, 0.1)),
    ];
  }),
  pores: strewn(
    { size: 5, spacing: 5, color: palette.crust, spin: 10, sizes: [0.4, 1.4] },
    (size, color) => [
      flat(circle(0.5, -1.2, size).scale(1, 0.75), white, 0.35),
      flat(circle(0, 0, size).scale(1, 0.75), color, 0.55),
    ],
  ),
  bubbles: strewn(
    { size: 6, spacing: 6, color: white, spin: 0, sizes: [0.4, 1.3] },
    (size, color) => [
      flat(circle(0, 0, size), color, 0.2),
      edge(circle(0, 0, size), color, size * 0.2, { opacity: 0.65 }),
      flat(circle(-size * 0.35, size * 0.35, size * 0.24), white, 0.9),
    ],
  ),
  crystals: strewn(
    { size: 5, spacing: 2.6, color: white, sizes: [0.45, 1.3] },
    (size, color, chance) => {
      const shard = polygon([
        [-size, 0],
        [-size * 0.2, size * 0.8],
        [size, size * 0.2],
        [size * 0.3, -size * 0.7],
      ]);
      return [flat(shard.move(1, -1.5), palette.plum, 0.06), flat(shard, color, chance(0.2, 0.75))];
    },
  ),
  sparkles: strewn(
    { size: 10, spacing: 7, color: white, spin: 0, sizes: [0.5, 1.3] },
    (size, color) => flat(twinkle(0, 0, size), color),
  ),
  fibres: strewn({ size: 26, spacing: 0.8, color: white, spin: 35 }, (size, color, chance) => {
    const wisp = [
      [-size, 0],
      [0, size * chance(0.15, 0.45)],
      [size, 0],
    ];
    return flat(curve(wisp, [0.2, size * 0.07, 0.2]), color, chance(0.1, 0.35));
  }),

  grill(shape, { count = 4, color = darken(cocoa, 0.5), rotate = 35 } = {}) {
    const bars = times(count, (_, t) => {
      const x = shape.x + lerp(-0.3, 0.3, t) * shape.width;
      const reach = shape.height * (0.36 - 0.24 * Math.abs(t - 0.5));
      return line(
        [
          [x, shape.y - reach],
          [x, shape.y + reach],
        ],
        shape.width * 0.045,
      ).rotate(rotate);
    });
    return [soft(union(bars), color, 4, 0.6), soft(union(bars), color, 0.8, 0.75)];
  },

  grain(shape, { color = palette.wood, seed = 1, count = Math.ceil(shape.height / 13) } = {}) {
    const chance = random(seed);
    const streaks = times(count, (i, t) => {
      const [x, y] = [chance(shape.left, shape.right), lerp(shape.bottom, shape.top, t)];
      const reach = shape.width * chance(0.12, 0.35);
      const points = times(4, (_, u) => [x + lerp(-reach, reach, u), y + chance(-3, 3)]);
      return flat(
        curve(points, [0.3, chance(2, 5), 0.3]),
        i % 3 ? darken(color, 0.25) : cream,
        0.24,
      );
    });
    return clip(shape, streaks);
  },
};

module.exports = { scatter, texture };
