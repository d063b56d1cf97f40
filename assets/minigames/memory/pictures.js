// The memory game: cards on a picnic cloth.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, cream, wood, white } = k.palette;

// The blank card's size sets the layout of every level.
const [WIDTH, HEIGHT] = [200, 250];
const inner = k.box(0, 2, 168, 216, 18);

// No two share an outline or a ground, so that a pair is told at a glance.
const TREATS = [
  ['strawberry', lime],
  ['hamburger', sky],
  ['soft-ice-cream', berry],
  ['pizza', mint],
  ['doughnut', lemon],
  ['watermelon', k.palette.frost],
  ['banana', grape],
  ['cupcake', k.palette.blue],
  ['grapes', orange],
  ['avocado', cherry],
];

/** The back of a card and the edge of its face. It shows through a matched face, so it is warm. */
function blankCard() {
  const card = k.box(0, 2, 190, 238, 28);
  return [
    k.soft(card.move(0, -3), k.palette.plum, 2, 0.45),
    k.solid(card, cream, { depth: 4 }),
    k.solid(inner, k.downward(k.mix(orange, lemon, 0.45), orange), {
      depth: 6,
      inside: k.flat(inner, k.pattern.stars(null, k.lighten(lemon, 0.4), 56, 12)),
    }),
    k.edge(k.box(0, 2, 150, 198, 12), cream, 3, { dash: 8, opacity: 0.8 }),
  ];
}

function questionMark() {
  return [
    k.lifted(k.glossy(k.scallop(0, 2, 60, 60, { bumps: 12, depth: 0.09 }), grape), 3),
    k.lettering('?', 0, 2, 84, k.darken(grape, 0.4)),
  ];
}

function face(treat, color) {
  const ground = k.box(0, 2, 172, 220, 20);
  const rays = k.times(8, (i) => k.flat(k.wedge(0, 2, 160, i * 45, i * 45 + 22), white, 0.3));
  return [
    k.solid(ground, k.mix(color, white, 0.5), {
      depth: 3,
      inside: [rays, k.soft(k.circle(0, 2, 58), white, 16, 0.8)],
    }),
    k.flat(k.twinkle(-60, 88, 11), white),
    k.flat(k.twinkle(62, -86, 9), white),
    k.shadow(2, -68, 110, 22),
    k.lifted(k.stock(treat, 0, 6, 152), 2),
  ];
}

/** On the near end of the table, which only tall screens show. */
function plateOfCookies() {
  const cookies = [
    [-62, 12],
    [58, 16],
    [0, -8],
  ].map(([x, y]) => k.lifted(k.stock('cookie', x, y + 10, 96), 3));
  return [k.plate(320, berry, { tilt: 0.42 }), cookies];
}

function picnicTable() {
  const horizon = 884;
  const cloth = k.box(384, 150, 1100, 1400);
  const hem = k.times(22, (i) => k.flat(k.circle(-140 + i * 50, cloth.top, 25), white));
  const onTable = [
    ['teapot', 284, 112],
    ['shortcake', 394, 84],
    ['hot-beverage', 490, 76],
  ];
  return [
    k.wall(lemon, { paper: 'dots' }),
    k.roomWindow(230, 1160, 250, 220, berry),
    k.shelf(570, 1100, 240, [mint, 'honey-pot']),
    k.bunting(1420),
    k.counter(horizon + 40, wood),
    k.lifted(hem, 2, 0.2),
    k.flat(cloth, k.pattern.gingham(k.mix(mint, white, 0.88), k.mix(mint, white, 0.45), 96)),
    k.at(384, -86, plateOfCookies()),
    onTable.map(([name, x, size]) => [
      k.shadow(x, horizon + 14, size * 0.9, 18),
      k.stock(name, x, horizon + 10 + size * 0.42, size),
    ]),
  ];
}

module.exports = [
  k.backdrop('Memory_BG.png', picnicTable()),
  k.picture('AlphaMemoryBlnkCrd.png', WIDTH, HEIGHT, blankCard()),
  k.picture('Memory_QUE.png', 140, 140, questionMark()),
  k.family('Card_Type_1_No_%d.png', TREATS, (name, [treat, color]) =>
    k.picture(name, WIDTH, HEIGHT, face(treat, color)),
  ),
  // Never seen: its size is the finger's reach, which must be less than the gap between cards.
  k.picture('Memory_Touch.png', 8, 8, [], { blank: true }),
];
