// What the editor puts on the candy, each centred on the origin.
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
  plum,
  cocoa,
  cherry,
  pink,
  wood,
} = k.palette;

/** Pieces in a loose ring, so that a stamp is about 76 across. */
function cluster(count, piece) {
  return k.times(count, (i) => {
    const [x, y] =
      i === 0 && count > 4
        ? [0, 0]
        : k.polar(count > 4 ? 26 : 20, (i * 360) / (count > 4 ? count - 1 : count) + 20);
    return k.at(x, y, piece(i), { rotate: ((i * 67) % 150) - 70 });
  });
}

const sugar = (i) => [white, lemon, sky, berry, lime, orange, grape, pink][i % 8];

function snowflake(radius, color = white) {
  const twig = (y, reach) =>
    k.line(
      [
        [-reach, y + reach],
        [0, y],
        [reach, y + reach],
      ],
      radius * 0.11,
    );
  const arm = k.union(
    k.line(
      [
        [0, 0],
        [0, radius],
      ],
      radius * 0.13,
    ),
    twig(radius * 0.55, radius * 0.25),
  );
  return k.flat(k.union(k.times(6, (i) => arm.rotate(i * 60, [0, 0]))), color);
}

const DECORATIONS = [
  cluster(8, (i) => k.glossy(k.box(0, 0, 23, 8, 4), sugar(i))),
  cluster(7, (i) => k.ball(0, 0, 7 + (i % 3), sugar(i))),
  cluster(3, (i) => k.glossy(k.star(0, 0, 17), [lemon, white, orange][i])),
  cluster(3, (i) => k.glossy(k.heart(0, 0, 15), [berry, white, pink][i])),
  cluster(6, () => k.glossy(k.drop(0, 0, 11).scale(1.25, 1), cocoa)),
  cluster(3, (i) => [
    k.solid(k.scallop(0, 0, 16, 16, { bumps: 5, depth: 0.42 }), [white, pink, sky][i]),
    k.ball(0, 0, 5, lemon),
  ]),
  cluster(6, () => k.solid(k.leaf(0, 0, 12), wood, { inside: k.flat(k.leaf(0, 0, 9), cream) })),
  cluster(3, (i) => snowflake(17 - i * 2)),
  cluster(5, (i) => k.solid(k.box(0, 0, 19, 17, 6), k.lighten(sugar(i + 3), 0.55))),
  [
    k.solid(k.scallop(0, 0, 34, 34, { bumps: 9, depth: 0.25 }), cream),
    k.solid(k.scallop(0, 0, 22, 22, { bumps: 7, depth: 0.25 }), white),
    k.ball(0, 0, 11, cherry),
  ],
];

function bow() {
  const loop = k.smooth([
    [8, 0],
    [60, 48],
    [108, 52],
    [116, 0],
    [108, -52],
    [60, -48],
  ]);
  const wing = (shape) =>
    k.glossy(shape, berry, { inside: k.flat(shape, k.pattern.dots(null, white, 48)) });
  return [wing(loop), wing(loop.mirror()), k.glossy(k.box(0, 0, 50, 60, 20), cherry)];
}

function gummyBear() {
  const paws = [
    [25, 50, 14],
    [32, -8, 15],
    [25, -50, 18],
  ].flatMap(([x, y, r]) => [k.circle(x, y, r), k.circle(-x, y, r)]);
  const features = k.union(k.circle(-11, 33, 3.5), k.circle(11, 33, 3.5), k.ellipse(0, 23, 5, 3.5));
  return k.glossy(k.union(k.ellipse(0, 28, 33, 29), k.ellipse(0, -22, 34, 40), paws), orange, {
    inside: [k.soft(k.ellipse(0, -24, 18, 22), lemon, 4, 0.8), k.flat(features, cocoa)],
  });
}

function peppermint() {
  const blade = k.curve(
    [
      [0, 0],
      [8, 28],
      [38, 52],
    ],
    [2, 18, 30],
  );
  return k.glossy(k.circle(0, 0, 58), white, {
    inside: k.times(6, (i) => k.flat(blade.rotate(i * 60, [0, 0]), cherry)),
  });
}

function candyCane() {
  const cane = k.curve(
    [
      [20, -58],
      [20, -10],
      [20, 30],
      [-2, 55],
      [-26, 42],
      [-28, 24],
    ],
    23,
  );
  return k.solid(cane, white, { inside: k.flat(cane, k.pattern.stripes(null, mint, 26, 55)) });
}

const jellyBeans = [
  [-26, 22, lime, -30],
  [30, 14, grape, 50],
  [-4, -30, lemon, 5],
].map(([x, y, color, rotate]) =>
  k.at(
    x,
    y,
    k.glossy(
      k.curve(
        [
          [-19, 4],
          [0, -3],
          [19, 4],
        ],
        34,
      ),
      color,
    ),
    { rotate },
  ),
);

const SWEETS = [
  bow(),
  gummyBear(),
  peppermint(),
  k.stock('candy', 0, 0, 132),
  jellyBeans,
  k.stock('cookie', 0, 0, 126),
  k.stock('doughnut', 0, 0, 130),
  candyCane(),
  k.stock('chocolate-bar', 0, 0, 130),
  k.stock('lollipop', 0, 0, 130),
];

// Faces are piped in icing, about 270 x 190. An eye is drawn about its own centre.
const piped = (points, width = 11) =>
  k.sticker(k.solid(k.curve(points, width), plum, { depth: 2 }), 3);

function openEye(iris = plum, [dx, dy] = [0, -2]) {
  return [
    k.solid(k.ellipse(0, 0, 34, 39), white, { depth: 4 }),
    k.flat(k.circle(dx, dy, 24), k.downward(plum, iris)),
    k.flat(k.circle(dx, dy, 14), plum),
    k.flat(k.circle(dx - 8, dy + 10, 8).plus(k.circle(dx + 9, dy - 9, 4)), white),
  ];
}

const laughingEye = piped([
  [-27, -8],
  [0, 16],
  [27, -8],
]);
const sleepingEye = piped([
  [-27, 6],
  [0, -12],
  [27, 6],
]);
const lashes = [-35, 0, 35].map((turn) =>
  k.flat(
    k
      .curve(
        [
          [0, 34],
          [0, 52],
        ],
        [8, 3],
      )
      .rotate(turn, [0, 0]),
    plum,
  ),
);
const heartEye = k.sticker(k.glossy(k.heart(0, 0, 38), cherry), 4);
const starEye = k.sticker(k.glossy(k.star(0, 0, 44), lemon), 4);
const lens = [k.solid(k.box(0, 0, 112, 78, 32), sky), k.glossy(k.box(0, 0, 92, 58, 24), plum)];
const spectacle = [
  openEye(cocoa),
  k.solid(k.ring(0, 0, 52, 50, 10), cherry),
  k.flat(k.box(0, 6, 132, 9, 4).minus(k.box(0, 6, 96, 9)), cherry),
];

const smile = piped([
  [-42, 14],
  [0, -14],
  [42, 14],
]);
const tongue = k.glossy(k.box(10, -24, 40, 50, 19), pink, {
  inside: k.flat(k.box(10, -16, 3, 26, 2), berry),
});

function openMouth(shape, teeth) {
  const inside = [
    k.solid(k.ellipse(0, shape.bottom + 6, shape.width * 0.32, 22), pink),
    teeth && k.flat(k.box(0, shape.top, teeth, 32, 8), white),
  ];
  return k.sticker(k.hollow(shape, k.mix(plum, cherry, 0.25), { inside }), 4);
}

const wide = k.symmetric([
  [0, 16],
  [44, 20],
  [46, -6],
  [0, -40],
]);
const catMouth = [-1, 1].map((side) => [
  piped(
    [
      [0, 14],
      [side * 18, -8],
      [side * 42, 8],
    ],
    9,
  ),
  [-6, 16].map((y) =>
    piped(
      [
        [side * 84, y + 12],
        [side * 128, y * 2 + 8],
      ],
      5,
    ),
  ),
]);
const moustache = [-1, 1].map((side) =>
  k.glossy(
    k.curve(
      [
        [side * 10, 16],
        [side * 40, 2],
        [side * 70, 6],
        [side * 84, 26],
      ],
      [28, 34, 16, 6],
    ),
    cocoa,
  ),
);

function face(left, right, mouth) {
  const cheeks = [-104, 104].map((x) =>
    k.soft(k.ellipse(x, -24, 25, 16), k.lighten(pink, 0.2), 3, 0.9),
  );
  return [cheeks, k.at(-60, 38, left), k.at(60, 38, right), k.at(0, -48, mouth)];
}

const pair = (eye, mouth) => face(eye, eye, mouth);

const FACES = [
  pair(openEye(sky), openMouth(wide)),
  face(openEye(lime), laughingEye, [tongue, smile]),
  pair(laughingEye, openMouth(wide, 70)),
  pair(heartEye, smile),
  pair([lashes, openEye(grape)], smile),
  pair(lens, openMouth(wide.scale(1.1, 0.7), 90)),
  pair(openEye(mint, [0, 6]), openMouth(k.ellipse(0, -8, 24, 30))),
  pair(starEye, openMouth(wide, 34)),
  pair(sleepingEye, [catMouth, k.glossy(k.heart(0, 26, 14), berry)]),
  pair(spectacle, k.sticker(moustache, 3)),
];

module.exports = { DECORATIONS, SWEETS, FACES, snowflake };
