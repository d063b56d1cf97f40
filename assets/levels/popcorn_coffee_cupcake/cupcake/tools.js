// The five things that go into the bowl: waiting, carried and in use. Each stands on the origin.
const k = require('../../../kit/draw');
const { BATTER, FLOUR, WATER, YOLK } = require('./colors');

const { berry, cream, lemon, mint, orange, pink, white, wood } = k.palette;

const SHELL = '#f9d3a7';
const DRY_SPOUT = [590, 606];
const JUG_SPOUT = [580, 566];

function flourSack() {
  const paper = k.lighten(wood, 0.3);
  const sack = k.symmetric([
    [0, 156, 'corner'],
    [56, 156, 'corner'],
    [62, 100],
    [68, 30],
    [62, 2],
    [0, -6],
  ]);
  const stripes = [18, 118].map((y) => k.flat(k.box(0, y, 150, 9), berry, 0.9));
  const label = [
    k.solid(k.circle(0, 68, 39), cream, { depth: 2 }),
    k.stock('sheaf-of-rice', 0, 68, 60),
  ];
  return [
    k.solid(sack, paper, { inside: [stripes, label] }),
    k.heap(0, 160, 108, 40, FLOUR),
    k.lifted(
      k.solid(
        k.curve(
          [
            [-56, 156],
            [0, 146],
            [56, 156],
          ],
          24,
        ),
        k.lighten(paper, 0.35),
      ),
      2,
    ),
  ];
}

function sugarJar() {
  const jar = k.jar(128, 146);
  const grains = (shape) => k.texture.crystals(shape, { size: 3.5, color: [white, pink] });
  const cubes = [
    [-14, -8],
    [14, -8],
    [0, 14],
  ].map(([x, y]) => k.solid(k.box(x, y, 25, 23, 5), white, { depth: 2.5 }));
  return [
    jar.holding(jar.liquid('#fff2f6', 0.86, { inside: grains })),
    k.solid(jar.stripe(0.9, 1), berry),
    k.at(0, 56, [k.solid(k.scallop(0, 0, 42, 42, { bumps: 12, depth: 0.08 }), berry), cubes]),
  ];
}

const jug = k.jug(112, 150);
const JUG_LIP = [-62, 156];

/** The water stays level however far the jug is tipped; `depth` is how far it lies below the lip. */
function waterJug(tipped = 0, depth = 44) {
  const below = k.box(0, -depth - 200, 600, 400);
  const water = k.at(
    ...JUG_LIP,
    [
      k.flat(below, k.downward(WATER, k.palette.blue)),
      k.flat(k.box(0, -depth, 600, 6), white, 0.7),
    ],
    { rotate: tipped },
  );
  const marks = k.times(4, (i) => k.flat(k.box(14, 26 + i * 24, i % 2 ? 18 : 30, 4, 2), berry));
  const handle = k.curve(
    [
      [48, 128],
      [78, 120],
      [78, 68],
      [58, 40],
    ],
    14,
  );
  return [
    jug.holding(k.clip(jug.volume(1), water)),
    k.glossy(handle, berry),
    k.solid(jug.stripe(0.93, 1), berry),
    marks,
  ];
}

const eggShape = k.symmetric([
  [0, 128],
  [34, 106],
  [50, 50],
  [36, 12],
  [0, 0],
]);
const egg = () =>
  k.glossy(eggShape, SHELL, { inside: k.texture.specks(eggShape, { color: wood, count: 26 }) });

function eggInCup() {
  const profile = [
    [40, 0],
    [16, 20],
    [42, 48],
    [54, 88],
  ];
  const cup = k.vessel(profile, mint, { inside: (wall) => k.flat(wall.stripe(0.62, 0.76), white) });
  return cup.holding(k.at(0, 52, egg()));
}

const CRACK = [
  [0, 132],
  [-7, 108],
  [9, 90],
  [-9, 70],
  [9, 50],
  [-7, 28],
  [3, -4],
];

function crackedEgg() {
  const cracks = [
    CRACK,
    [
      [9, 90],
      [24, 84],
      [30, 70],
    ],
    [
      [-9, 70],
      [-24, 62],
      [-28, 48],
    ],
  ];
  const lines = cracks.map((points) => k.flat(k.line(points, 3.5), k.darken(SHELL, 0.55)));
  return [egg(), k.clip(eggShape, lines)];
}

/** The halves swing apart about the top. */
function openEgg(degrees, gap) {
  return [-1, 1].map((side) => {
    const half = k.polygon([...CRACK, [side * 70, -4], [side * 70, 132]]);
    const lining = k.clip(half.move(-side * 6, 0), k.flat(eggShape.scale(0.97), cream));
    const shell = k.at(0, -128, [lining, k.clip(half, egg())]);
    return k.at(side * gap, 128, shell, { rotate: -side * degrees });
  });
}

function slippingYolk() {
  return [
    k.glossy(k.drop(0, 8, 40).scale(0.85, 1.35), k.mix(cream, lemon, 0.3)),
    k.glossy(k.circle(0, 2, 25), YOLK),
  ];
}

const whisk = () => k.at(0, 44, k.whisk(300, berry));

function whiskInCrock() {
  const crock = k.cup(104, 84, lemon, {
    inside: (wall) => k.flat(wall.stripe(0.35, 0.6), orange),
  });
  return crock.holding(k.at(0, 26, whisk(), { scale: 0.7, rotate: -4 }));
}

function whiskInBatter() {
  const wake = k.blob(0, 22, 44, 15, { wobble: 0.14 });
  return [
    k.clip(k.box(0, 222, 200, 400), whisk()),
    k.solid(wake, k.lighten(BATTER, 0.35), { depth: 3 }),
  ];
}

function drippingWhisk() {
  const coat = k.drips(0, 44, 76, 44, { count: 3 });
  return [whisk(), k.glossy(coat.plus(k.ellipse(0, 42, 42, 14)), BATTER)];
}

// The slot is close to the screen's right edge, so a tool is drawn in the left half of its picture.
const TOOL_SIZE = [280, 300];
const [TOOL_X, TOOL_FOOT] = [-56, -104];

function tool(name, resting, held = resting) {
  return [
    k.picture(
      `${name}.png`,
      ...TOOL_SIZE,
      k.at(TOOL_X, TOOL_FOOT, [k.shadow(4, -4, 166), resting]),
    ),
    k.picture(`${name}_Move.png`, ...TOOL_SIZE, k.at(TOOL_X + 14, TOOL_FOOT, held, { rotate: -8 })),
  ];
}

/** Tips a drawing to the left, with its `lip` at `spout`. */
const tippedAt = (spout, [lipX, lipY], degrees, drawing, scale = 1) =>
  k.at(...spout, k.at(-lipX, -lipY, drawing), { rotate: -degrees, scale });

const pouring = (name, lip, drawing) =>
  k.cut(name, { at: [792.54, 570.73], size: [480, 360] }, tippedAt(DRY_SPOUT, lip, 104, drawing));

// Degrees, and the water's depth below the lip
const JUG_POSES = [
  [16, 36],
  [34, 12],
  [50, -6],
  [60, -6],
  [70, -6],
  [80, -4],
];

const onFarRim = (number, drawing) =>
  k.cut(
    `Cupcake_EGG_${number}.png`,
    { at: [526.98, 561.71], size: [240, 300] },
    k.at(527, 466, drawing),
  );

const inBowl = (name, drawing) => k.picture(name, 130, 320, k.at(0, -156, drawing));

function stream(name, phase) {
  const drawing = [
    k.pour(JUG_SPOUT, [526, 380], 20, WATER, phase),
    k.splash(526, 378, 84, WATER, phase),
  ];
  return k.cut(name, { at: [540.95, 453.89], size: [150, 260] }, drawing);
}

module.exports = [
  tool('Cupcake_Flour', flourSack()),
  tool('Cupcake_Sugar', sugarJar()),
  tool('Cupcake_WaterJug', k.at(-10, 0, waterJug()), waterJug(8, 36)),
  tool('Cupcake_EGG', eggInCup(), k.at(0, 46, egg())),
  tool('Cupcake_Mixer_1', whiskInCrock(), k.at(0, -16, whisk(), { scale: 0.84 })),

  pouring('Cupcake_Flour_Use.png', [-30, 172], flourSack()),
  pouring('Cupcake_Sugar_Use.png', [-34, 156], sugarJar()),
  k.family('Cupcake_Jug_%d.png', JUG_POSES, (name, [degrees, depth]) => {
    const drawing = tippedAt(JUG_SPOUT, JUG_LIP, degrees, waterJug(degrees, depth), 1.1);
    return k.cut(name, { at: [737.63, 552.72], size: [360, 400] }, drawing);
  }),
  k.loop('Cupcake_Water_Flow_%d.png', 1, 3, stream),

  onFarRim(1, [k.shadow(2, 0, 80, 14), egg()]),
  onFarRim(2, [k.shadow(2, 0, 80, 14), crackedEgg()]),
  onFarRim(3, [slippingYolk(), k.at(0, 10, openEgg(14, 3))]),
  onFarRim(4, openEgg(30, 10)),

  inBowl('Cupcake_Mixer_2_Move.png', whiskInBatter()),
  inBowl('Cupcake_Mixer_2.png', drippingWhisk()),
];
