// Twenty sticks: a patterned shaft that ends in a medallion.
const k = require('../../../../kit/draw');

const {
  berry,
  orange,
  lemon,
  lime,
  mint,
  sky,
  grape,
  cream,
  white,
  wood,
  cocoa,
  cherry,
  pink,
  blue,
} = k.palette;

// A medallion is alike above and below, since the editor lays one stick over another upside down.
const MEDALLIONS = [
  (r) => k.circle(0, 0, r),
  (r) => k.scallop(0, 0, r, r, { bumps: 8, depth: 0.2 }),
  (r) => k.box(0, 0, r * 1.85, r * 1.85, r * 0.6),
  (r) => k.star(0, 0, r * 1.05, { points: 10, inner: 0.8 }),
];

const shaped = (make, color) => (r) => k.glossy(make(0, 0, r * 0.58), color);
const stocked = (name) => (r) => k.stock(name, 0, 0, r * 1.3);

const STICKS = [
  [k.lighten(wood, 0.25), null, shaped(k.heart, berry)],
  [berry, 'stripes', shaped(k.star, lemon)],
  [sky, 'dots', stocked('snowflake')],
  [lime, 'waves', stocked('lady-beetle')],
  [grape, 'stars', stocked('unicorn')],
  [orange, 'checks', stocked('fox')],
  [pink, 'hearts', stocked('rabbit-face')],
  [mint, 'stripes', stocked('frog')],
  [lemon, 'dots', stocked('honeybee')],
  [cocoa, 'waves', stocked('bear')],
  [blue, 'stars', stocked('rocket')],
  [cherry, 'dots', stocked('strawberry')],
  [sky, 'waves', stocked('tropical-fish')],
  [lime, 'gingham', stocked('blossom')],
  [berry, 'hearts', stocked('butterfly')],
  [orange, 'stripes', stocked('cat-face')],
  [grape, 'checks', stocked('crown')],
  [mint, 'dots', stocked('panda')],
  [blue, 'stripes', stocked('penguin')],
  [pink, 'stars', stocked('rainbow')],
].map(([color, pattern, motif], i) => ({
  color,
  pattern,
  motif,
  outline: MEDALLIONS[i % MEDALLIONS.length],
}));

function shaft({ color, pattern }, from, to, width) {
  const shape = k.box(0, (from + to) / 2, width, Math.abs(to - from), width / 2);
  const grain = [-0.22, 0.04, 0.26].map((u) => k.flat(k.box(u * width, 0, 2, 900), wood, 0.55));
  const turn = pattern === 'stripes' ? 55 : 0;
  const inside = pattern
    ? k.flat(shape, k.pattern[pattern](null, white, width * 0.72, turn), 0.85)
    : grain;
  return k.solid(shape, color, { inside });
}

function medallion({ color, motif, outline }, radius) {
  return [
    k.glossy(outline(radius), color),
    k.hollow(k.circle(0, 0, radius * 0.72), k.mix(cream, white), { depth: 2 }),
    motif(radius),
  ];
}

const HANDLE_RADIUS = 40;
const SHAFT_WIDTH = 50;

/** As it is held: the medallion is centred on the origin, and the shaft rises `length` above it. */
function heldStick(stick, length) {
  return [shaft(stick, 0, length, SHAFT_WIDTH), medallion(stick, HANDLE_RADIUS)];
}

/** As it lies in the picker, 86 x 408 about the origin, with the medallion on top. */
function looseStick(stick) {
  return [shaft(stick, -204, 161, 52), k.at(0, 161, medallion(stick, 42))];
}

/** With a medallion `reach` below the origin, and its mirror image above. */
function doubleStick(stick, reach) {
  return [
    k.at(0, -reach, heldStick(stick, 2 * reach)),
    k.at(0, reach, medallion(stick, HANDLE_RADIUS), { scale: [1, -1] }),
  ];
}

module.exports = { STICKS, heldStick, looseStick, doubleStick };
