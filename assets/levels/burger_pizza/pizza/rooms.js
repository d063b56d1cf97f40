// Four corners of the green kitchen, in the canvas coordinates of a 3:4 screen.
const k = require('../../../kit/draw');
const { child } = require('../../../kit/children');
const { dusting } = require('./food');

const { berry, cherry, cream, leaf, lemon, lime, sky, white, wood } = k.palette;

const GREEN = k.mix(lime, leaf, 0.35);
const PALE_WOOD = k.lighten(wood, 0.25);

const kitchen = (options) => k.room(GREEN, { accent: cherry, tileRows: 2, ...options });

// The pizza's views are scaled and shifted, so that above the tiles a 3:4 screen shows these rooms up
// to 1024, a 9:16 one up to 1160 and a 9:20 one up to 1297, always with the buttons at the left end.

const mixing = () => [
  kitchen({ horizon: 600, top: PALE_WOOD, front: 190, furnish: 'none' }),
  k.roomWindow(320, 840, 240, 190, cherry),
  k.shelf(610, 784, 280, ['potted-plant', lemon, 'tomato']),
  k.wallClock(610, 950, 46, cherry),
  k.pendant(470, 1092),
];

/** The worktop is seen from higher up here, and is floured. */
function rolling() {
  const flour = k.blob(345, 530, 190, 180, { wobble: 0.18, lumps: 13 });
  const towel = k.box(0, 0, 250, 170, 14);
  return [
    kitchen({
      horizon: 872,
      tileRows: 3,
      furnish: 'none',
      top: k.mix(sky, k.palette.steel, 0.4),
      surface: 'marble',
      front: 40,
    }),
    k.shelf(470, 1072, 300, ['potted-plant', berry, 'teapot']),
    k.at(690, 1148, k.toolRail(0, 0, cherry), { scale: 0.7 }),
    k.shelf(510, 1212, 260, [lemon, 'teacup-without-handle', sky]),
    k.wallClock(290, 1240, 40, cherry),
    k.soft(flour, white, 22, 0.75),
    dusting(flour.scale(1.25), 260),
    k.lifted(
      k.at(
        130,
        180,
        k.solid(towel, white, {
          depth: 3,
          inside: k.flat(towel, k.pattern.gingham(null, berry, 44), 0.6),
        }),
        { rotate: -10 },
      ),
      3,
    ),
    k.lifted([k.stock('garlic', 80, 186, 76), k.stock('herb', 172, 176, 104)], 3),
  ];
}

const baking = () => [
  kitchen({ horizon: 480, tileRows: 7, furnish: 'none', top: PALE_WOOD, front: 150 }),
  k.shelf(520, 890, 340, ['potted-plant', 'canned-food', 'teapot']),
  k.wallClock(286, 925, 46, cherry),
  k.pendant(560, 1092, cherry),
  k.bunting(1290),
];

/** Jordan and Stella wait at the table. */
function table() {
  const horizon = 690;
  return [
    k.wall(GREEN, { from: horizon - 2 }),
    k.roomWindow(150, 826, 200, 170, cherry),
    k.bunting(1150),
    k.pendant(384, 1220, cherry),
    child('boy', 410, 540, { height: 450, pose: 'clap', mood: 'excited' }),
    child('girl', 630, 540, { height: 450, pose: 'cheeks', mood: 'yummy' }),
    k.counter(horizon, k.mix(berry, cherry, 0.5), { surface: 'gingham' }),
    [150, 600].map((x) =>
      k.at(x, 150, [k.shadow(4, -10, 270, 130), k.plate(230, cream, { tilt: 0.5, trim: sky })]),
    ),
  ];
}

module.exports = { GREEN, mixing, rolling, baking, table };
