// Corn, popcorn and what holds them. Props stand on the origin.
const k = require('../../../kit/draw');

const { berry, cherry, cocoa, cream, grape, lemon, mint, orange, sky, white } = k.palette;

const BUTTERY = k.mix(cream, lemon, 0.45);
const TOASTED = k.mix(lemon, k.palette.crust, 0.6);

const FLAVOURS = [
  { color: lemon, corn: k.mix(lemon, orange, 0.2), sign: 'butter' },
  { color: orange, corn: orange, sign: 'cheese-wedge' },
  { color: berry, corn: k.lighten(berry, 0.15), sign: 'strawberry' },
  { color: cocoa, corn: k.lighten(cocoa, 0.12), sign: 'chocolate-bar' },
];

const CARTONS = [
  { color: cherry, paper: 'stripes', sign: 'star' },
  { color: k.palette.blue, paper: 'stars', sign: 'rocket' },
  { color: k.palette.leaf, paper: 'dots', sign: 'lady-beetle' },
  { color: grape, paper: 'hearts', sign: 'unicorn' },
];

/** One popped kernel, centred on the origin. */
function puff(radius, seed = 1) {
  const chance = k.random(seed);
  const paint = k.outward([white, 1, 0.1], [cream, 1, 0.55], [BUTTERY, 1, 1]);
  const lobe = (x, y, size) => {
    const round = k.circle(x, y, size);
    return [
      k.flat(round.scale(1.05).move(size * 0.05, -size * 0.09), TOASTED),
      k.flat(round, paint),
    ];
  };
  const petals = k.times(5, (i) =>
    lobe(...k.polar(radius * 0.5, i * 72 + chance(-16, 16)), radius * chance(0.34, 0.48)),
  );
  const husk = k.star(radius * 0.1, -radius * 0.16, radius * 0.27, { points: 3, inner: 0.5 });
  return [
    k.flat(k.circle(0, 0, radius * 0.5), TOASTED),
    petals,
    k.flat(husk, k.palette.crust),
    lobe(-radius * 0.16, radius * 0.16, radius * 0.38),
  ];
}

/** Pieces laid in rows from the top down, so that the near ones overlap the far ones. */
function pile(width, height, spacing, piece, seed) {
  const chance = k.random(seed);
  const rows = Math.round(height / (spacing * 0.72)) + 1;
  return k.times(rows, (row, t) => {
    const rowWidth = width * Math.sqrt(1 - (0.96 * (1 - t)) ** 2);
    const count = Math.max(2, Math.round(rowWidth / spacing) + (row % 2));
    return k.times(count, (i, u) => {
      const jitter = () => chance(-0.16, 0.16) * spacing;
      const [x, y] = [(u - 0.5) * rowWidth + jitter(), height * (1 - t) + jitter()];
      return k.at(x, y, piece(row * 31 + i + 1), { rotate: chance(-50, 50) });
    });
  });
}

function popcornHeap(width, height, seed = 3) {
  const core = k.clip(
    k.box(0, height / 2 - 4, width, height + 8),
    k.flat(k.ellipse(0, 0, width * 0.45, height * 0.75), TOASTED),
  );
  return [core, pile(width - 44, height - 18, 27, (n) => puff(22, n), seed)];
}

/** One unpopped kernel, centred on the origin. */
function grain(color) {
  const seed = k.drop(0, 0, 10).rotate(180);
  return [
    k.edge(seed, k.darken(color, 0.3), 1.6),
    k.flat(seed, k.downward(k.lighten(color, 0.25), color, k.lighten(color, 0.7))),
    k.flat(k.ellipse(-2.5, 3.5, 1.8, 2.8), white, 0.75),
  ];
}

function cornHeap(width, height, color) {
  return [
    k.flat(k.ellipse(0, height * 0.2, width / 2, height * 0.75), k.darken(color, 0.25)),
    pile(width, height, 12.5, () => grain(color), 5),
  ];
}

const bowl = k.bowl(224, 100, mint, {
  tilt: 0.3,
  rim: cream,
  lining: cream,
  inside: (wall) => k.flat(wall.stripe(0.72, 0.8), white, 0.8),
});

/** What lies between the bowl's back and its front. */
function cornInBowl({ corn }, height = 78) {
  const aboveNearRim = bowl.mouth.plus(k.box(0, 160, 214, 120));
  return k.clip(aboveNearRim, k.at(0, 72, cornHeap(206, height, corn)));
}

function roundLabel(x, y, radius, color, sign) {
  return [
    k.lifted(
      k.solid(k.scallop(x, y, radius, radius, { bumps: 14, depth: 0.09, uneven: 0 }), color),
      2,
    ),
    k.solid(k.circle(x, y, radius * 0.8), k.palette.frost, { depth: 2 }),
    k.stock(sign, x, y, radius * 1.25),
  ];
}

const flavourLabel = ({ color, sign }) => roundLabel(0, 27, 42, color, sign);

/** A carton 196 wide and 220 high, in two layers between which the popcorn goes. */
function carton({ color, paper, sign }) {
  const [mouth, foot, height] = [190, 132, 174];
  const flare = (x, y) => [x * k.lerp(foot / mouth, 1, y / height), y];
  const arches = (y, width) =>
    k.times(5, (i) => k.ellipse(((i - 2) * width) / 5, y, width / 10, 15));
  const wall = k
    .taper(0, height / 2, mouth, foot, height, 7)
    .plus(k.union(arches(height - 3, mouth - 3)));
  const lining = k
    .box(0, height + 8, mouth - 22, 34)
    .plus(k.union(arches(height + 25, mouth - 22)));

  const stripes = [-2, 0, 2].map((i) =>
    k.flat(k.box((i * mouth) / 5, 100, mouth / 5, 220).warp(flare), color),
  );
  const print =
    paper === 'stripes'
      ? [k.flat(wall, white), stripes]
      : k.flat(wall, k.pattern[paper](color, k.lighten(color, 0.8), 52));
  const front = [
    k.solid(wall, color, { depth: 7, inside: [print, k.flat(k.box(0, 6, mouth, 16), lemon)] }),
    roundLabel(0, 96, 47, lemon, sign),
  ];
  const back = [
    k.shadow(3, 1, 190, 26, 0.5),
    k.edge(lining, color, 5),
    k.flat(lining, k.downward(cream, k.darken(cream, 0.6))),
  ];
  return { back, front, full: [back, k.at(0, 180, popcornHeap(190, 104)), front] };
}

/** A scoop that opens to the left, with the middle of its pan on the origin. */
function scoop() {
  const steel = k.lighten(k.palette.steel, 0.25);
  const pan = k.smooth([
    [-100, 4, 'corner'],
    [0, 12],
    [88, 14, 'corner'],
    [84, -34],
    [30, -60],
    [-55, -48],
  ]);
  const opening = k.ellipse(-5, 6, 95, 27).rotate(-3);
  const grip = k.curve(
    [
      [112, 0],
      [190, 22],
    ],
    [32, 42],
  );
  const neck = k.box(98, -4, 44, 20, 6).rotate(-15);
  return [
    k.metal(neck),
    k.erase(k.circle(190, 22, 7), k.glossy(grip, sky)),
    k.metal(pan, steel, { gloss: 0.5 }),
    k.hollow(opening, k.darken(steel, 0.12)),
    k.edge(opening, white, 5),
  ];
}

module.exports = {
  FLAVOURS,
  CARTONS,
  puff,
  popcornHeap,
  grain,
  bowl,
  cornInBowl,
  flavourLabel,
  carton,
  scoop,
};
