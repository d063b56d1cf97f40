// The sewing table, the cloth, and the help picture.
const k = require('../../kit/draw');
const { SIDE_COLORS, dot, felt, patch, wool } = require('./sewing');

const { berry, orange, lemon, lime, mint, sky, grape, cream, wood, white } = k.palette;

const PITCH = [139.6, 139];
const VALUE_COLOR = '#9693df';

// stock name, x, y, size, turn. All lie clear of the scoreboard, the buttons and the board.
const CLUTTER = [
  ['thread', 300, 975, 76, -18],
  ['scissors', 446, 976, 76, 70],
  ['yarn', 220, 1116, 136, 0],
  ['teddy-bear', 530, 1118, 140, 12],
  ['ribbon', 380, 1300, 110, -14],
  ['scissors', 130, -108, 124, 40],
  ['thread', 370, -110, 100, 20],
  ['yarn', 610, -110, 112, 70],
  ['safety-pin', 330, -270, 100, 30],
  ['straight-ruler', 540, -330, 170, 10],
];
const LOOSE_BUTTONS = [
  [215, 985, berry],
  [370, 962, sky],
  [535, 975, lime],
  [372, 1110, grape],
  [255, -96, sky],
  [490, -190, berry],
  [120, -290, lime],
];

function sewingTable() {
  const mat = k.box(384, 490, 900, 1090, 40);
  const looseButton = (color) => [
    k.lifted(k.glossy(k.circle(0, 0, 16), color), 2),
    [-4.5, 4.5].map((x) => k.flat(k.circle(x, 0, 2.4), k.darken(color, 0.5))),
  ];
  return [
    k.counter(1500, wood),
    k.lifted(k.flat(mat, k.pattern.dots(k.mix(mint, white, 0.4), k.mix(mint, white, 0.58), 64)), 5),
    k.edge(k.box(384, 490, 880, 1070, 30), white, 3, { dash: 12 }),
    CLUTTER.map(([name, x, y, size, rotate]) => k.lifted(k.stock(name, x, y, size, { rotate }), 5)),
    LOOSE_BUTTONS.map(([x, y, color], i) => k.at(x, y, looseButton(color), { rotate: i * 50 })),
  ];
}

const guide = (from, to) => k.edge(k.line([from, to], 0.1), VALUE_COLOR, 4, { opacity: 0.3 });

/** Chalk lines show where a finger can sew. The dots' middle is 2 to the right of the cloth's. */
function cloth() {
  const square = k.box(2, 0, 634, 628, 34);
  const [reachX, reachY] = PITCH.map((pitch) => 2 * pitch);
  const lines = k.times(5, (i) => {
    const [x, y] = [2 + (i - 2) * PITCH[0], (i - 2) * PITCH[1]];
    return [guide([x, -reachY], [x, reachY]), guide([2 - reachX, y], [2 + reachX, y])];
  });
  const weave = k.flat(square, k.pattern.gingham(null, k.mix(cream, wood, 0.25), 10), 0.3);
  return [
    k.solid(square, k.mix(cream, white, 0.5), { depth: 6, inside: weave }),
    k.edge(k.box(2, 0, 614, 608, 26), berry, 3, { dash: 10, opacity: 0.7 }),
    lines,
  ];
}

/** Hollow under the cloth, where it would be drawn for nothing. */
function clothShadow() {
  return k.erase(k.box(2, 0, 610, 604, 30), [
    k.soft(k.box(4, -6, 650, 644, 40), k.palette.plum, 7, 0.35),
    k.solid(k.box(2, 0, 654, 648, 42), grape, { depth: 4 }),
  ]);
}

/** One box of the board at a smaller scale. `sides` colours its top, right, bottom and left. */
function sampleBox(x, y, sides, middle) {
  const half = 70;
  const edges = sides.map((side, i) => {
    const place = k.polar(half, i * 90);
    const chalk = k.flat(k.box(0, 0, 140, 5), VALUE_COLOR, 0.35);
    return k.at(...place, side === null ? chalk : wool(108, SIDE_COLORS[side]), { rotate: i * 90 });
  });
  const corners = k.times(4, (i) => k.at(...k.polar(half * Math.SQRT2, 45 + i * 90), dot(19)));
  return k.at(x, y, [edges, corners, middle], { scale: 0.74 });
}

function help() {
  const value = k.flat(k.text('50', 0, 0, 62), VALUE_COLOR);
  const tap = (x, y) => [
    k.edge(k.circle(x, y, 17), orange, 4),
    k.at(x, y, k.hand(sky), { scale: 0.5 }),
  ];
  const arrow = (y) => k.at(0, y, k.solid(k.symbol('next', 0, 0, 56), lime, { depth: 3 }));
  const tally = (x, side, points) => [
    k.at(x - 44, -184, patch(side), { scale: 0.5 }),
    k.lettering(points, x + 30, -184, 44, SIDE_COLORS[side]),
  ];
  return [
    k.panel(560, 540, grape),
    sampleBox(-150, 162, [null, null, null, null], value),
    tap(-98, 162),
    arrow(162),
    sampleBox(150, 162, [null, 0, null, null], value),
    sampleBox(-150, -6, [1, null, 0, 1], value),
    tap(-98, -6),
    arrow(-6),
    sampleBox(150, -6, [1, 0, 0, 1], patch(0)),
    k.flat(k.twinkle(228, 30, 15), lemon),
    k.flat(k.box(0, -112, 470, 4, 2), grape, 0.25),
    k.at(-76, -182, felt(348, 110, 36, k.lighten(lemon, 0.5), orange)),
    k.lifted(k.stock('trophy', -184, -180, 82), 2),
    tally(-44, 0, '500'),
    k.at(176, 0, k.at(0, -46, tally(0, 1, '75'), { scale: 0.75 })),
  ];
}

// The game places an edge 3 points past the middle between its dots. Its picture is its tap target:
// length and thickness together must stay within the dots' pitch, or neighbours would overlap.
const stitch = (color) => k.at(-3, 0, wool(92, color));

module.exports = [
  k.backdrop('CTD_Choose_player_Ipad.png', sewingTable()),
  k.picture('CTD_Cloth.png', 660, 660, cloth()),
  k.picture('CTD_ClothGlow.png', 700, 700, clothShadow()),
  k.picture('CTD_Dot_Btn.png', 60, 60, dot(25)),
  k.family('CTD_Stitches_Horizontal_%d.png', SIDE_COLORS, (name, color) =>
    k.picture(name, 99, 40, stitch(color)),
  ),
  k.family('CTD_Stitches_Vertical_%d.png', SIDE_COLORS, (name, color) =>
    k.picture(name, 40, 99, k.at(0, 0, stitch(color), { rotate: -90 })),
  ),
  k.family('CTD_Player_Btn%d.png', [0, 1], (name, side) => k.picture(name, 120, 120, patch(side))),
  k.picture('CTD_Help_ipad.png', 560, 540, help()),
];
