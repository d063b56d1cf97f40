// The twelve cones and the five shapes of ice. A cone's origin is below its foot; a shape's is the
// middle of the rim that it sits in.
const k = require('../../kit/draw');
const { SNOW, snow, frosted } = require('./snow');

const { berry, orange, lemon, lime, mint, sky, grape, cream, white, cherry, pink } = k.palette;

const TILT = 0.24;
const FOOT = 42;

function paperCone(profile, paint, color) {
  return k.vessel(profile, color, {
    tilt: TILT,
    lining: k.lighten(color, 0.7),
    rim: k.lighten(color, 0.15),
    inside: (wall) => k.flat(wall.shape, paint),
  });
}

/** A pointed cone in a little stand. */
function pointed(rimY, paint, color) {
  const cone = paperCone(
    [
      [14, FOOT + 14],
      [132, rimY],
    ],
    paint,
    color,
  );
  const stand = k.vessel(
    [
      [84, FOOT],
      [74, FOOT + 14],
      [48, FOOT + 40],
      [52, FOOT + 84],
    ],
    cream,
    { tilt: TILT, rim: color, inside: (wall) => k.flat(wall.stripe(0, 0.12), color) },
  );
  return { back: [stand.back, cone.back, cone.front, stand.front], front: cone.front };
}

function tub(rimY, paint, color) {
  const cup = paperCone(
    [
      [88, FOOT],
      [132, rimY],
    ],
    paint,
    color,
  );
  const front = [cup.front, k.solid(cup.stripe(0, 0.1), color, { depth: 3 })];
  return { back: [cup.back, front], front };
}

/** A goblet with a collar of petals. */
function flowerCup(rimY, paint, color) {
  const cup = paperCone(
    [
      [36, FOOT + 62],
      [92, FOOT + 112],
      [122, FOOT + 185],
      [132, rimY],
    ],
    paint,
    color,
  );
  const foot = k.lathe(
    [
      [88, FOOT],
      [70, FOOT + 14],
      [28, FOOT + 36],
      [30, FOOT + 66],
    ],
    color,
    { tilt: TILT },
  );
  const petals = k.scallop(0, rimY - 12, 168, 60, { bumps: 14, depth: 0.2 });
  const collar = k.erase(cup.mouth, k.slab(petals, 5, k.lighten(color, 0.25)));
  const nearHalf = k.box(0, rimY - 150, 400, 300);
  const rim = k.solid(k.ring(0, rimY, 135, 35, 9), k.lighten(color, 0.6), { depth: 2.5 });
  const front = [cup.front, k.clip(nearHalf, [collar, rim])];
  return { back: [foot, collar, cup.back, rim, front], front };
}

// The game places the ice by these heights, so they go with its tables.
const OUTLINES = [
  { draw: pointed, rimY: 328, width: 344 },
  { draw: tub, rimY: 295, width: 344 },
  { draw: flowerCup, rimY: 307, width: 376 },
];

const { stripes, dots, hearts, stars, gingham, waves, waffle } = k.pattern;
const PAPERS = [
  [stripes(white, berry, 46, 25), berry],
  [stars(grape, lemon, 52), grape],
  [dots(mint, white, 44), mint],
  [waffle(k.palette.dough, k.palette.crust, 34), orange],
  [hearts(pink, white, 52), berry],
  [stripes(lemon, orange, 44, 0), orange],
  [waves(sky, white, 40), k.palette.blue],
  [gingham(white, k.palette.leaf, 44), lime],
  [dots(berry, cream, 44), lemon],
  [stripes(white, grape, 40, 0), grape],
  [stars(k.palette.blue, white, 50), mint],
  [hearts(cream, cherry, 50), cherry],
];

const CONES = PAPERS.map(([paint, color], i) => {
  const { draw, rimY, width } = OUTLINES[Math.floor(i / 4)];
  const { back, front } = draw(rimY, paint, color);
  return { back, lip: k.clip(k.box(0, rimY, width, 170), front), rimY, width };
});

const seat = k.symmetric([
  [0, 62],
  [90, 44],
  [125, 2],
  [84, -22],
  [0, -30],
]);
const pair = (shape) => [shape, shape.mirror()];

/** Eyes, a nose and a smile, pressed into the ice at that height. */
function face(y, dent) {
  const smile = k.curve(
    [
      [0, y - 24],
      [9, y - 42],
      [27, y - 38],
    ],
    6,
  );
  const eyes = pair(k.ellipse(48, y + 14, 11, 15));
  return [
    k.flat(k.union(...eyes, k.ellipse(0, y - 18, 16, 11), ...pair(smile)), dent),
    eyes.map((eye) => k.flat(k.circle(eye.x - 3, eye.y + 6, 4), white)),
  ];
}

const bearEar = k.circle(96, 212, 47);
const rabbitEar = k.ellipse(58, 202, 39, 92).rotate(12);
const hollowOf = (ear, dent) =>
  pair(ear.scale(0.52, 0.62).move(2, 8)).map((inner) => k.soft(inner, dent, 3, 0.35));

const dome = k.symmetric([
  [0, 236],
  [98, 198],
  [142, 104],
  [122, 4],
  [0, -30],
]);

// `parts` go from back to front. `middleY` is the middle of the shape's pictures above the rim.
const SHAPES = [
  { middleY: 96, parts: [dome] },
  { middleY: 102, parts: [seat, k.heart(0, 122, 152)] },
  { middleY: 108, parts: [seat, k.star(0, 116, 168, { inner: 0.62, round: 0.2 })] },
  {
    middleY: 113,
    parts: [seat, ...pair(bearEar), k.ellipse(0, 108, 140, 122)],
    details: (dent) => [
      hollowOf(bearEar.move(6, 6), dent),
      k.soft(k.ellipse(0, 82, 54, 42), white, 3, 0.55),
      face(112, dent),
    ],
  },
  {
    middleY: 136,
    parts: [seat, ...pair(rabbitEar), k.ellipse(0, 84, 134, 102)],
    details: (dent) => [hollowOf(rabbitEar.move(3, 14), dent), face(92, dent)],
  },
].map((shape) => ({ ...shape, parts: shape.parts.map((part, i) => frosted(part, i + 1)) }));

function shapedIce({ parts, details }, color = SNOW) {
  const dent = color === SNOW ? k.palette.blue : k.darken(color, 0.62);
  return [parts.map((part, i) => snow(part, color, { seed: i + 1 })), details?.(dent)];
}

module.exports = { CONES, SHAPES, FOOT, shapedIce };
