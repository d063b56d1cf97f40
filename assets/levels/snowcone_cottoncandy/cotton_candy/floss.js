// The treat itself: flavours, spun floss, sticks, bags and bows.
const k = require('../../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, cream, white, pink, blue, leaf } =
  k.palette;

/** In the order of the jars. src/levels/snowcone_cottoncandy/sugar_spoon.cpp repeats the colours. */
const FLAVOURS = [
  { color: '#ff7daf', fruit: 'strawberry' },
  { color: sky, fruit: 'blueberries' },
  { color: lemon, fruit: 'lemon' },
  { color: grape, fruit: 'grapes' },
  { color: lime, fruit: 'green-apple' },
  { color: orange, fruit: 'tangerine' },
  { color: mint, fruit: 'herb' },
  { color: '#f5505f', fruit: 'cherries' },
];

/** Spinning makes a sugar paler. */
const spun = (color) => k.mix(color, white, 0.24);

/** A thread of floss that thins to nothing at both ends. */
function thread(points, width, color, opacity) {
  const shape = k.band(points, (t) => 0.2 + width * Math.sin(Math.PI * t));
  return k.flat(shape, color, opacity);
}

/** One layer on the stick is a heap of puffs, each [x, y, radius], from the back to the front. */
const PUFFS = [
  [-42, 58, 58],
  [38, 62, 54],
  [88, 22, 50],
  [-90, 16, 50],
  [0, 20, 70],
  [94, -36, 48],
  [-94, -38, 48],
  [46, -58, 56],
  [-34, -60, 57],
];

const puffShape = ([x, y, radius], seed) =>
  k.scallop(x, y, radius, radius * 0.94, { bumps: 8, depth: 0.08, uneven: 0.7, seed });

/** What a layer covers entirely. */
const flossOutline = () =>
  PUFFS.map((puff, i) => k.flat(puffShape(puff, i + 1).scale(0.96), white));

function puff([x, y, radius], color, seed) {
  const shape = puffShape([x, y, radius], seed);
  const shade = k.mix(color, k.darken(color, 0.3), 0.4);
  const light = k.mix(color, white, 0.6);
  return [
    k.soft(shape, shade, 2.5),
    k.soft(shape.scale(0.94).move(-radius * 0.05, radius * 0.11), color, radius * 0.1),
    k.soft(shape.scale(0.55).move(-radius * 0.2, radius * 0.3), light, radius * 0.2),
  ];
}

/** Small tufts and stray threads, which make a puff's edge downy. */
function down([x, y, radius], color, seed) {
  const chance = k.random(seed);
  const tufts = k.times(22, (i) => {
    const [across, up] = k.polar(radius * chance(0.8, 0.94), i * 16.4);
    const tuft = k.circle(x + across, y + up * 0.94, chance(5, 11));
    return k.flat(tuft, k.mix(color, white, up > 0 ? 0.4 : 0.12), 0.6);
  });
  const threads = k.times(26, () => {
    const reach = radius * chance(0.4, 1.06);
    const from = chance(0, 360);
    const [dx, dy] = [chance(-5, 5), chance(-5, 5)];
    const points = k.arc(x + dx, y + dy, reach, reach * 0.9, from, from + chance(25, 70));
    return thread(points, 1.2, k.mix(color, white, 0.75), 0.42);
  });
  return [k.blur(2.2, tufts), threads];
}

/** One layer, 300 x 250 round the origin. */
function flossLayer(sugar) {
  const color = spun(sugar);
  const chance = k.random(5);
  const winding = k.times(22, (_, t) => {
    const level = k.lerp(-70, 85, t);
    const reach = 138 * Math.sqrt(1 - (level / 125) ** 2);
    const from = chance(90, 190);
    const points = k.arc(0, level, reach, 36, from, from + chance(50, 80));
    return thread(points, 3.5, white, 0.3);
  });
  const glints = k.texture.sparkles(k.ellipse(0, 0, 120, 95), { count: 9, size: 5, color: white });
  return [
    PUFFS.map((place, i) => [puff(place, color, i + 1), down(place, color, i + 1)]),
    // A haze over the middle melts the puffs into one cloud.
    k.soft(k.ellipse(-4, 4, 108, 78), k.mix(color, white, 0.2), 14, 0.6),
    k.soft(k.ellipse(-36, 40, 60, 38), white, 20, 0.35),
    k.blur(1, k.at(0, 0, winding, { rotate: -7 })),
    glints,
  ];
}

/** The ring of floss that whirls round a machine's head, 520 x 240 round the origin. */
function swirl(sugar, phase = 0) {
  const color = spun(sugar);
  const chance = k.random(3);
  const [radiusX, radiusY] = [196, 58];
  // Each piece is repeated round the ring, so that a third of a turn closes the loop.
  const roundRing = (make) => k.times(3, (i) => make((i + phase) * 120));
  const tufts = k.times(7, (i) => {
    const [size, stray] = [chance(32, 46), chance(0.92, 1.08)];
    return roundRing((turn) => {
      const [across, up] = k.polar(stray, turn + (i * 120) / 7);
      return { x: across * radiusX, y: up * radiusY, size: size * (1 - 0.14 * up) };
    });
  });
  const clouds = tufts
    .flat()
    .sort((a, b) => b.y - a.y)
    .map(({ x, y, size }) => [
      k.soft(k.ellipse(x, y - 3, size * 1.25, size * 0.8), k.mix(color, sugar, 0.7), 4),
      k.soft(k.ellipse(x - 4, y + 6, size, size * 0.55), k.mix(color, white, 0.35), 6),
    ]);
  const threads = k.times(30, (i) => {
    const [reach, from, sweep] = [chance(0.45, 1.3), chance(0, 120), chance(35, 80)];
    const level = chance(-8, 26);
    return roundRing((turn) => {
      const start = turn + from;
      const points = k.arc(0, level, radiusX * reach, radiusY * reach, start, start + sweep);
      return thread(points, 2.4, i % 3 ? k.mix(color, white, 0.75) : sugar, 0.7);
    });
  });
  return [clouds, threads];
}

/** Each is [pattern, ground, motif, size, turn]. */
const STICKS = [
  ['stripes', white, berry, 26, 55],
  ['stripes', white, blue, 26, 55],
  ['dots', lemon, orange, 26],
  ['hearts', berry, white, 30],
  ['stars', grape, lemon, 30],
  ['gingham', white, leaf, 22, 45],
  ['waves', sky, white, 20],
  ['stripes', lemon, cherry, 22, 90],
  ['dots', grape, white, 26],
  ['checks', orange, cream, 22, 45],
  ['stripes', mint, pink, 30, -55],
  ['dots', cherry, white, 26],
  ['stars', blue, white, 30],
  ['hearts', mint, berry, 30],
  ['waves', lemon, grape, 20, 30],
];

const paperOf = ([name, ...look]) => k.pattern[name](...look);

/** A rolled paper cone round the origin, its wide end down, where it is held. */
function stick(design, { length = 296, width = 46 } = {}) {
  const shape = k.taper(0, 0, width * 0.42, width, length, width * 0.2);
  const rounding = k.across(
    [white, 0.1],
    [white, 0.4, 0.3],
    [white, 0, 0.55],
    [k.palette.plum, 0.2],
  );
  const cuff = k.box(0, -length / 2 + 7, width + 5, 14, 7);
  const [, ground, motif] = design;
  return [
    k.solid(shape, paperOf(design), { inside: k.flat(shape, rounding) }),
    k.glossy(cuff, ground === white ? motif : ground),
  ];
}

/** The weight in which the stick stands; its slot is at the origin. */
function stand() {
  const base = k.cylinder(136, 18, grape, { top: k.lighten(grape, 0.35) });
  const socket = k.cylinder(64, 38, lemon, { tilt: 0.2 });
  // The stick is drawn beneath, and shows through the slot.
  const slot = k.ellipse(0, 0, 22, 4).plus(k.box(0, 10, 44, 20));
  return [k.shadow(6, -56, 230, 62), k.at(0, -54, base), k.erase(slot, k.at(0, -38, socket))];
}

/** Each is [pattern, colour]. */
const WRAPS = [
  ['hearts', berry],
  ['stars', orange],
  ['dots', blue],
  ['waves', grape],
  ['stars', grape],
  ['dots', leaf],
  ['stripes', cherry],
  ['hearts', mint],
  ['gingham', sky],
  ['dots', berry],
  ['waves', orange],
  ['stars', blue],
];

/** Cellophane, 380 x 520 round the origin and gathered at y -218. `film` is how cloudy it is. */
function bag([name, color], { film = 0.12, motifScale = 1 } = {}) {
  const NECK = -218;
  const body = k.symmetric([
    [0, 252],
    [110, 246],
    [168, 205],
    [182, 90],
    [180, -40],
    [150, -125],
    [70, -186],
    [26, NECK, 'corner'],
    [0, NECK, 'corner'],
  ]);
  const frill = k.symmetric([
    [0, NECK + 2],
    [26, NECK + 2, 'corner'],
    [78, -246, 'corner'],
    [56, -253],
    [36, -248],
    [18, -256],
    [0, -251],
  ]);
  const isAllOver = ['stripes', 'waves', 'gingham'].includes(name);
  const print = k.pattern[name](null, color, (isAllOver ? 64 : 108) * motifScale, 20);
  const creases = [-1, -0.55, -0.15, 0.3, 0.7, 1].map((side) => {
    const fold = [
      [side * 18, NECK + 4],
      [side * 60, -170],
      [side * 118, -95],
    ];
    return thread(k.spline(fold), 4, white, 0.75);
  });
  const gleams = [
    thread(k.arc(-40, 90, 118, 136, 262, 335), 15, white, 0.7),
    thread(k.arc(30, 20, 134, 170, 70, 115), 7, white, 0.55),
  ];
  const skin = (shape) => [
    k.flat(shape, k.mix(color, white, 0.6), film),
    k.flat(shape, print, (isAllOver ? 0.12 : 0.42) + film * 0.7),
  ];
  return [
    skin(body),
    k.clip(body, k.blur(7, k.edge(body, color, 16, { opacity: 0.5 }))),
    k.flat(frill, k.mix(color, white, 0.45), 0.75),
    [body, frill].map((shape) => [
      k.edge(shape, color, 5 * motifScale, { opacity: 0.6 }),
      k.edge(shape, white, 2, { opacity: 0.9 }),
    ]),
    creases,
    gleams,
    k.glossy(k.box(0, NECK, 62, 12, 6), color),
  ];
}

/** Each is [pattern or null for satin, ground, motif]. */
const RIBBONS = [
  [null, berry],
  ['dots', blue, white],
  ['stripes', lemon, orange],
  ['stars', grape, lemon],
  ['dots', cherry, white],
  ['gingham', white, leaf],
  [null, sky],
  ['hearts', pink, cherry],
  ['waves', mint, white],
  [null, orange],
  ['checks', grape, pink],
  // A night sky, in a blue that stays bright enough for a child's ribbon.
  ['stars', k.darken(blue, 0.22), lemon],
];

/** 170 x 120, its knot a little above the origin. */
function bow([name, ground, motif]) {
  const color = ground === white ? motif : ground;
  const cloth = (shape) => name && k.flat(shape, k.pattern[name](ground, motif, 24, 30));
  const loop = k.smooth([
    [4, 16],
    [38, 44],
    [70, 52],
    [80, 20],
    [70, -12],
    [38, -8],
    [4, 2],
  ]);
  const tail = k.polygon(
    [
      [0, 6],
      [22, 8],
      [62, -40],
      [41, -38],
      [34, -56],
    ],
    4,
  );
  const fold = k.smooth([
    [10, 10],
    [32, 24],
    [46, 20],
    [32, 8],
  ]);
  const knot = k.box(0, 10, 32, 36, 13);
  return k.ribbonBow({ tail, loop, fold, knot }, color, {
    cloth,
    tailShade: 0.12,
    loopLift: 2,
    foldShade: [1.6, 0.6],
  });
}

/** Three layers on a stick whose foot is the origin, as the decoration step stacks them. */
function cottonCandy(flavours = [1, 2, 0]) {
  return [
    k.at(0, 150, stick(STICKS[0])),
    flavours.map((flavour, i) => k.at(0, 305 + 60 * i, flossLayer(FLAVOURS[flavour].color))),
  ];
}

module.exports = {
  FLAVOURS,
  STICKS,
  WRAPS,
  RIBBONS,
  flossLayer,
  flossOutline,
  swirl,
  stick,
  stand,
  bag,
  bow,
  cottonCandy,
};
