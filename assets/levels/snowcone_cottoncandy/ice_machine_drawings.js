// The freezer, its tray and the two crushers, in canvas coordinates where the game first puts them.
const k = require('../../kit/draw');

const {
  berry,
  orange,
  lemon,
  lime,
  mint,
  sky,
  grape,
  blue,
  cream,
  white,
  frost,
  steel,
  plum,
  pink,
} = k.palette;

function snowflake(x, y, radius, color) {
  const stroke = (from, to) => k.line([from, to], radius * 0.15);
  const arm = k.union(
    stroke([0, 0], [0, radius]),
    [-1, 1].map((side) => stroke([0, radius * 0.55], [side * radius * 0.27, radius * 0.8])),
  );
  return k.times(6, (i) => k.at(x, y, k.flat(arm, color), { rotate: i * 60 }));
}

// The freezer

const doorPane = k.box(348, 622, 392, 296, 30);

function freezerInside() {
  const floor = k.taper(348, 520, 330, 420, 100, 4);
  const tubs = [
    [222, berry, 'strawberry'],
    [474, mint, 'grapes'],
  ].map(([x, color, fruit]) =>
    k.at(x, 668, [
      k.cylinder(84, 52, k.lighten(color, 0.5), { top: color, tilt: 0.18 }),
      k.stock(fruit, 0, 18, 36),
    ]),
  );
  return [
    k.flat(doorPane, k.downward(k.lighten(sky, 0.25), k.lighten(sky, 0.6))),
    k.flat(floor, k.downward(k.lighten(sky, 0.7), white)),
    k.slab(k.taper(348, 666, 350, 410, 28, 4), 8, white),
    tubs,
    k.stock('ice-cream', 312, 700, 76),
    k.stock('shortcake', 388, 694, 72),
  ];
}

const freezer = {
  pane: doorPane,
  cabinet: [
    [170, 526].map((x) => k.solid(k.box(x, 356, 64, 36, 14), k.palette.slate)),
    k.glossy(k.box(348, 590, 484, 464, 52), mint),
    k.solid(k.box(348, 622, 432, 334, 44), white, { depth: 6 }),
    k.hollow(doorPane, frost, { inside: freezerInside() }),
    k.vents(208, 410, 110, 46, mint, 3),
    k.hollow(k.box(372, 410, 150, 54, 24), k.darken(blue, 0.3)),
    [328, 372, 416].map((x) => snowflake(x, 410, 16, frost)),
  ],
  frost: k.clip(doorPane, [
    k.flat(doorPane, white, 0.35),
    k.blur(16, k.edge(doorPane, white, 70)),
    k.scatter(k.box(348, 680, 360, 160), 9, () => snowflake(0, 0, 19, white)),
    k.times(11, (i, t) => {
      const length = 40 + ((i * 37) % 44);
      return k.solid(k.taper(k.lerp(175, 521, t), 772 - length / 2, 30, 3, length, 2), white);
    }),
  ]),
  door: [k.glass(doorPane), k.lifted(k.glossy(k.box(136, 622, 22, 140, 11), lemon), 3)],
  powerSwitch: (isOn) => k.at(530, 418, k.button(84, isOn ? lime : berry, 'power')),
};

// The tray, in the space of its own picture

const CELLS = [57, 83].flatMap((y, row) =>
  (row ? [55, 105, 155, 205, 250, 300] : [52, 102, 151, 201, 250, 300]).map((x) => [x, y]),
);
const cellShape = k.box(0, 0, 42, 21, 8);

const tray = [
  k.solid(k.taper(176, 32, 330, 304, 50, 16), k.darken(berry, 0.12)),
  k.slab(k.taper(176, 71, 326, 346, 72, 18), 9, berry),
  CELLS.map(([x, y]) => k.hollow(cellShape.move(x, y), k.darken(berry, 0.25))),
];

function cellContents(frozenShare, seed) {
  if (frozenShare === 1) {
    const block = k.box(0, 5, 41, 33, 9);
    const top = k.flat(k.box(0, 13, 34, 13, 6), white, 0.85);
    const glint = k.flat(k.twinkle(k.random(seed)(-11, 11), 0, 6), white);
    return k.solid(block, k.lighten(sky, 0.55), { inside: [top, glint] });
  }
  const crystals = k.texture.crystals(cellShape, { seed, size: 4, count: 10 });
  return k.glossy(cellShape, k.mix(sky, white, frozenShare), {
    inside: frozenShare > 0 && crystals,
  });
}

// The crushers

function jug(x, footY, width, height, color) {
  const profile = [
    [width * 0.44, 0],
    [width / 2, height],
  ];
  const glass = k.vessel(profile, k.lighten(sky, 0.1), { clear: true, tilt: 0.16, rim: color });
  const marks = k.times(4, (i) =>
    k.flat(k.box(width * 0.2, height * (0.2 + i * 0.15), i % 2 ? 30 : 18, 4, 2), color),
  );
  const rim = k.edge(glass.mouth.scale(1.04), color, 5);
  const foot = k.solid(glass.stripe(0, 0.07), color, { depth: 2 });
  return {
    back: k.at(x, footY, [k.flat(glass.shape, white, 0.3), k.fade(0.4, glass.back), rim]),
    front: k.at(x, footY, [glass.front, marks, foot]),
  };
}

/** Two posts on round feet, between which the jug stands. */
function legs(x, reach, footY, topY, color) {
  return [x - reach, x + reach].map((side) => [
    k.shadow(side + 4, footY - 4, 90, 28),
    k.glossy(k.box(side, (footY + topY) / 2, 28, topY - footY, 12), color),
    k.glossy(k.box(side, footY + 8, 52, 26, 13), k.darken(color, 0.1)),
  ]);
}

const hopper = k.vessel(
  [
    [62, 668],
    [96, 716],
  ],
  lemon,
  { tilt: 0.17 },
);

const lidDome = k.symmetric([
  [0, 796],
  [70, 778],
  [101, 718, 'corner'],
  [60, 702],
  [0, 698],
]);

const handCrusher = {
  jug: jug(210, 382, 176, 182, orange),
  frame: [
    legs(210, 122, 368, 620, orange),
    k.metal(k.taper(210, 574, 110, 70, 34, 8)),
    k.glossy(k.box(210, 624, 276, 92, 40), berry),
    k.solid(k.circle(210, 618, 32), cream, { depth: 3 }),
    snowflake(210, 618, 22, sky),
    [122, 298].map((x) => k.ball(x, 620, 8, lemon)),
  ],
  hopperBack: k.at(210, 0, hopper.back),
  hopperFront: k.at(210, 0, hopper.front),
  lid: k.at(213, 0, [
    k.ball(0, 802, 15, lemon),
    k.glossy(lidDome, berry, { inside: k.flat(lidDome, k.pattern.dots(null, cream, 40)) }),
  ]),
  // Seen edge on: its axle comes out of the body's side, and the arm swings about it.
  crank: [
    k.metal(k.box(348, 624, 44, 22, 9)),
    k.glossy(k.box(377, 560, 30, 150, 15), orange, { depth: 6 }),
    k.flat(k.box(371, 562, 6, 112, 3), k.lighten(orange, 0.45), 0.7),
    k.metal(k.box(394, 496, 26, 16, 7)),
    k.glossy(k.taper(420, 496, 38, 42, 56, 19).rotate(90, [420, 496]), lime, { depth: 8 }),
    k.times(3, (i) => k.flat(k.box(408 + i * 12, 496, 4, 34, 2), k.darken(lime, 0.2), 0.5)),
    k.glossy(k.circle(378, 622, 16), berry, { depth: 5 }),
    k.ball(378, 622, 7, lemon),
  ],
};

const BEAR = k.lighten(grape, 0.08);

const automaticCrusher = {
  jug: jug(272, 438, 196, 128, grape),
  frame: [
    legs(272, 122, 428, 620, k.darken(BEAR, 0.08)),
    k.metal(k.taper(272, 584, 100, 64, 30, 8)),
    [162, 382].map((x) => [
      k.glossy(k.circle(x, 700, 31), BEAR),
      k.soft(k.circle(x, 702, 16), pink, 2),
    ]),
    k.glossy(k.box(272, 650, 276, 124, 54), BEAR),
    k.hollow(k.ellipse(274, 702, 58, 9), k.darken(steel, 0.5)),
    k.solid(k.ellipse(271, 629, 58, 38), cream, { depth: 4 }),
    [-1, 1].map((side) => [
      k.soft(k.ellipse(272 + side * 96, 628, 20, 12), berry, 4, 0.7),
      k.flat(k.ellipse(272 + side * 72, 662, 10, 13), plum),
      k.flat(k.circle(269 + side * 72, 667, 4), white),
    ]),
  ],
  lid: [
    k.ball(276, 735, 12, berry),
    k.glossy(k.taper(276, 714, 96, 124, 28, 13), lemon),
    k.glossy(k.box(276, 700, 138, 16, 8), orange),
  ],
  button: (isOn) => k.at(271, 631, k.button(66, isOn ? lime : berry, 'power')),
};

const wholeHandCrusher = ({ jug, frame, hopperBack, hopperFront, lid, crank }) => [
  crank,
  jug.back,
  jug.front,
  frame,
  hopperBack,
  hopperFront,
  lid,
];

module.exports = {
  snowflake,
  freezer,
  tray,
  CELLS,
  cellContents,
  handCrusher,
  automaticCrusher,
  wholeCrushers: [
    wholeHandCrusher(handCrusher),
    [
      automaticCrusher.jug.back,
      automaticCrusher.jug.front,
      automaticCrusher.frame,
      automaticCrusher.lid,
      automaticCrusher.button(false),
    ],
  ],
};
