// The ten places in which the candy can be decorated and eaten, and their tiles in the tray.
const k = require('../../../kit/draw');
const { ROOM } = require('./drawings/candy');
const { snowflake } = require('./drawings/toppings');

const { berry, orange, lemon, lime, mint, sky, grape, cream, white, frost, pink, blue, cocoa } =
  k.palette;

const EVERYWHERE = k.box(384, 512, 1100, 1940);
const UP_HIGH = k.box(384, 900, 1000, 1080);

const air = (...colors) => k.flat(EVERYWHERE, k.downward(...colors));
const ground = (y, color, phase = 0, waves = 1.4, swell = 22) =>
  k.flat(
    k.wave(384, y - 500, 1100, 1000, { waves, swell, phase }),
    k.downward(k.lighten(color, 0.4), color, k.darken(color, 0.05)),
  );
const clouds = [
  [90, 830, 210],
  [690, 700, 180],
  [600, 1130, 240],
  [140, 1230, 190],
].map((place) => k.cloud(...place));
const sun = (x, y) => [
  k.flat(k.circle(x, y, 150), k.outward([cream, 1], [cream, 0])),
  k.solid(k.circle(x, y, 58), lemon),
];
const floating = (...things) => things.map(([name, x, y, size]) => k.stock(name, x, y, size));
const standing = (...things) =>
  things.map(([name, x, y, size]) => [
    k.shadow(x, y + 4, size * 0.8, size * 0.14, 0.25),
    k.stock(name, x, y + size * 0.44, size),
  ]);
const flowers = (y) =>
  k.scatter(k.box(384, y - 350, 1000, 700), 36, (chance) => [
    k.flat(k.scallop(0, 0, 13, 13, { bumps: 5, depth: 0.4 }), chance.pick([white, pink, cream])),
    k.flat(k.circle(0, 0, 4), lemon),
  ]);

const parlour = [
  k.room(ROOM, { horizon: 320, furnish: 'none', front: 60 }),
  k.shelf(50, 580, 220, [lemon, 'soft-ice-cream']),
  k.shelf(720, 580, 220, ['shaved-ice', berry]),
  k.awning(1060, berry),
];

function beachBall(x, y, radius) {
  const gores = [berry, lemon, sky].map((color, i) =>
    k.flat(k.wedge(x - 14, y + 18, radius * 2, i * 120, i * 120 + 60), color),
  );
  return [
    k.shadow(x + 6, y - radius, radius * 2.2),
    k.glossy(k.circle(x, y, radius), white, { inside: gores }),
  ];
}

const beach = [
  air(sky, k.lighten(sky, 0.5), cream, cream),
  sun(690, 1000),
  clouds,
  ground(500, k.mix(sky, mint), 0, 9, 4),
  ground(372, white, 0.1, 3, 14),
  ground(355, '#f9d99a', 0.15, 3, 14),
  floating(['dolphin', 690, 520, 120]),
  beachBall(610, -70, 62),
  k.solid(k.star(190, -40, 44, { round: 0.3 }).rotate(20), orange),
  standing(['palm-tree', 70, 290, 320], ['crab', 660, 220, 110], ['spiral-shell', 130, 170, 70]),
];

const meadow = [
  air(k.lighten(sky, 0.2), frost, cream),
  clouds,
  ground(470, k.mix(lime, mint), 0.4),
  standing(['deciduous-tree', 60, 400, 270], ['evergreen-tree', 720, 410, 200]),
  ground(350, lime),
  flowers(310),
  standing(['sunflower', 680, 230, 150], ['mushroom', 100, 210, 100]),
  floating(['butterfly', 100, 720, 80], ['honeybee', 690, 860, 64]),
];

const rainbow = [
  air(k.lighten(grape, 0.45), k.lighten(pink, 0.6), cream),
  k.rainbow.map((color, i) =>
    k.flat(k.ring(384, 330, 560 - i * 36, 760 - i * 36, 37), k.lighten(color, 0.4)),
  ),
  k.texture.sparkles(UP_HIGH, { count: 26, size: 14 }),
  ground(300, frost, 0, 6, 12),
  [
    [40, 330, 380],
    [730, 330, 380],
    [150, 40, 340],
    [640, -90, 380],
    [600, 1230, 240],
  ].map((place) => k.cloud(...place)),
  standing(['unicorn', 90, 390, 130]),
];

const winter = [
  air(k.lighten(blue, 0.3), k.lighten(sky, 0.5), white),
  ground(470, k.lighten(sky, 0.6), 0.6),
  standing(['evergreen-tree', 700, 400, 240], ['evergreen-tree', 40, 440, 170]),
  ground(350, frost),
  k.scatter(UP_HIGH, 34, (chance) => snowflake(chance(10, 24))),
  standing(['snowman-without-snow', 100, 240, 210], ['penguin', 670, 215, 130]),
];

const balloon = (x, y, color) => [
  k.flat(
    k.curve(
      [
        [x, y - 60],
        [x + 10, y - 150],
        [x - 8, y - 240],
        [x, 320],
      ],
      3,
    ),
    white,
  ),
  k.glossy(k.ellipse(x, y, 52, 64).plus(k.taper(x, y - 68, 6, 20, 16, 3)), color),
];

const present = (x, y) =>
  k.at(x, y, [
    k.shadow(4, 0, 170),
    [-55, 55].map((turn) => k.solid(k.drop(0, 88, 26).rotate(turn * 2, [0, 114]), berry)),
    [k.box(0, 46, 112, 92, 12), k.box(0, 96, 130, 30, 10)].map((shape) =>
      k.glossy(shape, sky, { inside: k.flat(k.box(0, 60, 24, 130), berry) }),
    ),
  ]);

const party = [
  k.room(pink, {
    horizon: 320,
    furnish: 'none',
    tileRows: 0,
    paper: 'dots',
    top: lemon,
    surface: 'gingham',
  }),
  k.bunting(1120),
  [balloon(50, 700, sky), balloon(125, 620, lemon), balloon(705, 640, grape)],
  present(100, 225),
  standing(['birthday-cake', 670, 230, 160]),
];

const seaweed = (x, height) =>
  k.solid(
    k.curve(
      k.times(6, (i, t) => [x + (i % 2 ? 16 : -16), 280 + t * height]),
      [30, 34, 8],
    ),
    k.mix(mint, lime),
  );

const reef = [
  air(k.lighten(mint, 0.5), k.lighten(sky, 0.2), blue),
  k.texture.bubbles(UP_HIGH, { count: 44, size: 16 }),
  [seaweed(30, 380), seaweed(95, 260), seaweed(735, 330)],
  ground(310, '#f7dca8', 0.3),
  floating(
    ['tropical-fish', 90, 780, 120],
    ['jellyfish', 690, 720, 120],
    ['blowfish', 560, 1130, 120],
    ['fish', 170, 1170, 110],
  ),
  standing(['coral', 670, 230, 170], ['octopus', 110, 190, 130]),
];

const space = [
  air(k.darken(grape, 0.35), k.mix(grape, blue), k.lighten(pink, 0.3)),
  k.texture.sparkles(UP_HIGH, { count: 70, size: 11, color: [white, lemon] }),
  floating(
    ['ringed-planet', 90, 780, 170],
    ['rocket', 690, 560, 140],
    ['crescent-moon', 600, 1150, 150],
  ),
  ground(330, k.lighten(grape, 0.55), 0.75, 0.8, 30),
  [
    [100, 240, 60],
    [670, 220, 48],
    [220, 30, 80],
    [600, -110, 90],
  ].map(([x, y, r]) => k.hollow(k.ellipse(x, y, r, r * 0.34), k.lighten(grape, 0.45))),
];

const lollipopTree = (x, y, color) => [
  k.solid(k.box(x, y - 130, 16, 260, 8), white),
  k.glossy(k.circle(x, y, 74), color, {
    inside: [52, 26].map((r) => k.flat(k.ring(x, y, r, r, 12), white, 0.85)),
  }),
];

const sweetLand = [
  air(k.lighten(mint, 0.4), cream, cream),
  clouds,
  ground(480, k.lighten(cocoa, 0.35), 0.2),
  [lollipopTree(70, 600, berry), lollipopTree(710, 560, orange)],
  ground(360, k.lighten(pink, 0.25), 0.6),
  k.texture.sprinkles(k.box(384, -40, 1000, 720), { count: 110, size: 22 }),
  standing(['cupcake', 100, 220, 140], ['doughnut', 670, 215, 130]),
];

const fair = [
  k.sunburst(390, 600, k.mix(lemon, orange, 0.3)),
  k.bunting(1120),
  ground(400, k.lighten(lime, 0.2), 0.3, 1, 12),
  standing(['ferris-wheel', 70, 340, 280], ['circus-tent', 700, 330, 240]),
  flowers(280),
];

/** The candy's handle ends on this. */
function podium(color) {
  return [
    k.shadow(396, 168, 340, 70),
    k.slab(k.ellipse(390, 208, 130, 32), 26, cream, { side: color }),
    k.shadow(391, 214, 110, 24),
  ];
}

const PLACES = [
  [parlour, berry],
  [beach, orange],
  [meadow, berry],
  [rainbow, grape],
  [winter, sky],
  [party, mint],
  [reef, pink],
  [space, lemon],
  [sweetLand, mint],
  [fair, berry],
];

function tile(name, [scene]) {
  const frame = k.box(0, 2, 120, 120, 24);
  const miniature = k.at(0, 2, k.at(-384, -560, scene), { scale: 0.15 });
  return k.picture(name, 134, 134, [
    k.soft(frame.move(0, -3), k.palette.plum, 2, 0.3),
    k.clip(frame, miniature),
    k.edge(frame, white, 4),
  ]);
}

module.exports = [
  k.family('view_6_Bg_%d.png', PLACES, (name, [scene, color]) =>
    k.backdrop(name, [scene, podium(color)]),
  ),
  k.family('bg_%d.png', PLACES, tile),
];
