// The burger's kitchen, and each of its four stages as a still, all in canvas coordinates. The burger
// by itself is `burger()` in food.js.
const k = require('../../../kit/draw');
const food = require('./food');
const ware = require('./kitchenware');
const range = require('./stove');

const { berry, cherry, lemon, mint, orange, sky, white } = k.palette;

const HORIZON = 764;

function kitchen() {
  return [
    k.wall(k.mix(lemon, orange, 0.25), { from: HORIZON - 2 }),
    k.tiles(k.mix(lemon, orange, 0.5), HORIZON, 1),
    k.roomWindow(384, 912, 230, 168, cherry),
    k.shelf(112, 840, 230, ['potted-plant', 'bread', lemon]),
    k.shelf(656, 840, 230, [berry, 'honey-pot', 'teapot']),
    k.wallClock(384, 1136, 44, sky),
    k.pendant(598, 1110, cherry),
    k.bunting(1320),
    k.counter(HORIZON, k.lighten(mint, 0.35), {
      surface: 'gingham',
      front: 96,
      doors: k.lighten(orange, 0.25),
      // On a tall screen the tool panel rests on the doors; knobs at their tops would peek out beside it.
      knobs: 'bottom',
    }),
  ];
}

const board = () => k.at(345, 482, ware.choppingBoard());
const bunShadow = () => k.shadow(345, 448, 400, 130, 0.5);

/** Dashes along the near edge of the cut. */
function cutGuide() {
  const { radiusX, radiusY } = food.CUT_FACE;
  const dashes = k.times(11, (i) =>
    k.band(k.arc(337, 498, radiusX, radiusY, 100 + i * 15, 109 + i * 15), () => 6),
  );
  return [k.edge(k.union(dashes), berry, 4), k.flat(k.union(dashes), white)];
}

const pattyInPan = (cooked) => food.patty({ cooked, radiusX: 88, radiusY: 50, thickness: 22 });
const plate = () => k.at(375, 520, ware.dish(292, 134, sky));
const servedBurger = () => [
  k.shadow(440, 548, 350, 110),
  k.at(435, 556, food.burger(), { scale: 0.9 }),
];

/** The five handfuls of fries: each is two sticks, as [length, bend, turn]. */
const HANDFULS = [
  [
    [128, 20, 14],
    [104, -16, -8],
  ],
  [
    [110, -20, -24],
    [124, 14, 4],
  ],
  [
    [132, 12, -12],
    [100, 22, 24],
  ],
  [
    [106, 18, 30],
    [120, -18, 8],
  ],
  [
    [118, -14, 18],
    [126, 18, -18],
  ],
];

function handfulOfFries(sticks) {
  return sticks.map(([length, bend, rotate], i) =>
    k.lifted(k.at(i * 10 - 5, -6 - i * 16, food.fry(length, bend), { rotate }), 3),
  );
}

function slicing() {
  return [
    board(),
    bunShadow(),
    k.at(335, 479, food.bottomBun()),
    k.lifted(k.at(460, 420, ware.breadKnife(), { rotate: -14, scale: 0.8 })),
    k.at(335, 549, food.topBun()),
    cutGuide(),
  ];
}

function frying() {
  return [
    range.stove(),
    range.flames(0),
    range.pan(),
    range.stoveKnob(),
    range.stoveSwitch(),
    range.stoveLamp(true),
    range.oil(1),
    k.at(375, 594, pattyInPan(true), { scale: 1.15 }),
    k.steam(375, 640, 190, 150),
  ];
}

function stacking() {
  return [board(), bunShadow(), k.at(338, 440, food.burger({ open: true }))];
}

function serving() {
  const heap = [
    [520, 510],
    [440, 500],
    [490, 480],
    [390, 478],
    [445, 462],
  ];
  return [
    plate(),
    servedBurger(),
    heap.map(([x, y], i) => k.at(x, y, handfulOfFries(HANDFULS[i]))),
    k.at(250, 510, ware.ketchupPot()),
  ];
}

module.exports = {
  HANDFULS,
  kitchen,
  board,
  bunShadow,
  cutGuide,
  pattyInPan,
  plate,
  servedBurger,
  handfulOfFries,
  slicing,
  frying,
  stacking,
  serving,
};
