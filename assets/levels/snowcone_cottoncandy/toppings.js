// The sprinkles and candies of both fairground treats. A panel's item is also the piece that is placed.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, cocoa, cream, white, pink } =
  k.palette;

/** A small handful of pieces. They show on ice and floss of any colour, so each has a pale rim. */
function handful(count, piece, { spin = 180, seed = 1 } = {}) {
  const chance = k.random(seed);
  const GOLDEN_ANGLE = 137.5;
  return k.times(count, (i) => {
    const [x, y] = k.polar(45 * Math.sqrt((i + 0.3) / count), i * GOLDEN_ANGLE);
    const drawing = k.at(x, y, piece(i), { rotate: chance(-spin, spin) });
    return k.lifted(k.sticker(drawing, 1.2, white), 1.5);
  });
}

const inTurn = (colors, i) => colors[i % colors.length];
const bright = (i) => inTurn(k.rainbow, i);

function sugarFlower(color) {
  return [
    k.solid(k.scallop(0, 0, 15, 15, { bumps: 5, depth: 0.35 }), color),
    k.ball(0, 0, 5, lemon),
  ];
}

const SPRINKLES = [
  handful(12, (i) => k.glossy(k.box(0, 0, 27, 9, 5), bright(i))),
  handful(8, (i) => k.glossy(k.star(0, 0, 16), inTurn([lemon, orange, sky, grape], i))),
  handful(8, (i) => k.glossy(k.heart(0, 0, 13), inTurn([berry, pink, cherry], i)), { spin: 40 }),
  handful(12, (i) => k.ball(0, 0, i % 3 ? 9 : 11, bright(i)), { spin: 0 }),
  handful(12, (i) => k.glossy(k.box(0, 0, 27, 9, 5), inTurn([cocoa, cocoa, cream], i)), {
    seed: 4,
  }),
  handful(7, (i) => sugarFlower(inTurn([pink, grape, sky], i))),
  handful(9, (i) => k.glossy(k.box(0, 0, 19, 19, 5), inTurn([lime, cherry, lemon, orange], i))),
  handful(7, (i) => k.glossy(k.twinkle(0, 0, 19), inTurn([mint, sky, grape], i)), { spin: 20 }),
];

function wrappedSweet(color) {
  const twist = k.polygon(
    [
      [24, 0],
      [62, 28],
      [55, 0],
      [62, -28],
    ],
    7,
  );
  const sweet = k.ellipse(0, 0, 36, 29);
  const stripes = k.flat(sweet, k.pattern.stripes(color, white, 22, 25));
  const wrapper = [twist, twist.mirror()].map((end) => k.solid(end, k.lighten(color, 0.25)));
  return k.at(0, 0, [wrapper, k.glossy(sweet, color, { inside: stripes })], { rotate: -30 });
}

function lollipop() {
  const spiral = (start) => k.times(60, (_, t) => k.polar(42 * t, start + 560 * t));
  const coils = [berry, lemon, sky].map((color, i) =>
    k.flat(
      k.band(spiral(i * 120), (t) => 3 + 5 * t),
      color,
    ),
  );
  const head = k.glossy(k.circle(0, 0, 38), white, { inside: coils });
  return k.at(0, 0, [k.solid(k.box(0, -50, 9, 70, 5), pink), head], { rotate: 22 });
}

function gummyBear(color) {
  const limb = (x, y, radius) => [-x, x].map((side) => k.glossy(k.circle(side, y, radius), color));
  const dark = k.darken(color, 0.6);
  return [
    limb(21, 48, 12),
    k.glossy(k.ellipse(0, -20, 30, 35), color),
    k.soft(k.ellipse(0, -22, 16, 20), k.lighten(color, 0.55), 3),
    limb(22, -47, 14),
    limb(30, -7, 12),
    k.glossy(k.ellipse(0, 27, 30, 26), color),
    k.flat(k.ellipse(0, 19, 12, 9), k.lighten(color, 0.55)),
    k.flat(k.union(k.circle(-11, 32, 3.2), k.circle(11, 32, 3.2), k.ellipse(0, 22, 4.5, 3)), dark),
  ];
}

function candyCane() {
  const cane = k.band(
    k.spline([[16, -62], [16, -10], ...k.arc(-8, 30, 24, 24, 90, -100)]),
    () => 20,
  );
  const stripes = k.flat(cane, k.pattern.stripes(white, cherry, 26, 50));
  return k.at(0, 0, k.solid(cane, white, { inside: stripes }), { rotate: 18 });
}

function peppermint(color) {
  const slices = k.times(6, (i) => k.flat(k.wedge(0, 0, 50, i * 60, i * 60 + 30), color));
  return k.glossy(k.circle(0, 0, 48), white, {
    inside: [slices, k.soft(k.circle(0, 0, 9), white, 2)],
  });
}

function sugared(shape, color) {
  return k.glossy(shape, color, { inside: k.texture.specks(shape, { color: white, size: 1.6 }) });
}

function jellyBeans() {
  const bean = k.curve(
    [
      [-18, 4],
      [0, -3],
      [18, 4],
    ],
    28,
  );
  return [
    [-14, 28, -25, grape],
    [26, -2, 70, lemon],
    [-18, -24, 15, cherry],
  ].map(([x, y, rotate, color]) => k.at(x, y, k.glossy(bean, color), { rotate }));
}

const CANDIES = [
  wrappedSweet(berry),
  lollipop(),
  gummyBear(orange),
  candyCane(),
  sugared(k.heart(0, 0, 50), cherry),
  peppermint(k.palette.leaf),
  jellyBeans(),
  sugared(k.star(0, 0, 56), lemon),
];

module.exports = [
  k.family('ph2_part6_DecorationPanel3_%d.png', SPRINKLES, (name, sprinkles) =>
    k.fitted(name, 120, 124, sprinkles, { margin: 8 }),
  ),
  k.family('ph2_part6_DecorationPanel4_%d.png', CANDIES, (name, candy) =>
    k.fitted(name, 120, 124, k.lifted(k.sticker(candy, 2, white), 3), { margin: 6 }),
  ),
];
