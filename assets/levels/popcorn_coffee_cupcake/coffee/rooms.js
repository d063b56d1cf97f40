// The three corners of the coffee kitchen, in canvas coordinates.
const k = require('../../../kit/draw');
const { bean, cookie, sugarCube } = require('./food');

const { berry, cream, grape, lemon, mint, orange, plum, sky, slate, steel, white, wood } =
  k.palette;

const ROOM = k.mix(orange, berry, 0.2);
const ACCENT = k.darken(mint, 0.1);

const mugs = (...colors) => colors.map((color) => k.at(-6, 8, k.mug(54, 48, color)));
const room = (options) => k.room(ROOM, { furnish: 'none', paper: 'dots', ...options });

function spilledBeans(x, y, seed) {
  const beans = k.scatter(k.ellipse(x, y, 80, 44), 7, () => bean(0, 0, 15), { seed });
  return k.lifted(beans, 4);
}

function cookiePlate(x, y, tilt) {
  const cookies = [
    [-44, 16],
    [46, 20],
    [2, -16],
  ].map(([u, v], i) => k.lifted(cookie(u, v * tilt * 2, 50, i + 1, tilt + 0.1), 3));
  return k.at(x, y, [
    k.shadow(6, -16, 290, 290 * tilt),
    k.plate(250, white, { tilt, trim: ACCENT }),
    cookies,
  ]);
}

function mixingTable() {
  // The yellow ring of the hint needs a deep colour behind it.
  const mat = k.box(484, 584, 530, 576, 44);
  const weave = k.flat(mat, k.pattern.gingham(null, white, 66), 0.3);
  return [
    room({ horizon: 900, tileRows: 2 }),
    k.shelf(520, 1080, 400, [...mugs(berry, lemon), 'potted-plant', ...mugs(sky)]),
    k.bunting(1330),
    k.lifted(k.solid(mat, k.lighten(grape, 0.3), { inside: weave, depth: 3 }), 4, 0.2),
    spilledBeans(330, 190, 2),
    cookiePlate(610, 130, 0.8),
    k.lifted([sugarCube(250, -60, 38, -12), sugarCube(305, -88, 38, 14)], 4),
    spilledBeans(560, -260, 6),
  ];
}

function cooker() {
  const MIDDLE = 426;
  const window = k.box(MIDDLE, -70, 440, 230, 30);
  const racks = [-110, -50].map((y) => k.flat(k.box(MIDDLE, y, 440, 5), steel, 0.5));
  return [
    k.soft(k.box(MIDDLE + 8, 60, 620, 720, 30), plum, 10, 0.3),
    k.solid(k.box(MIDDLE, -140, 600, 860, 26), mint, { depth: 8 }),
    k.solid(k.box(MIDDLE, -60, 548, 380, 30), k.lighten(mint, 0.3), { depth: 5 }),
    k.hollow(window, k.lighten(slate, 0.2), { inside: racks }),
    k.glass(window),
    k.lifted(k.metal(k.box(MIDDLE, 90, 400, 22, 11)), 6),
    k.solid(k.box(MIDDLE, 222, 600, 136, 20), cream, { depth: 6 }),
    [210, 642].map((x) => k.vents(x, 220, 96, 50, k.darken(cream, 0.1), 3)),
    k.hollow(k.circle(MIDDLE, 223, 54), k.darken(cream, 0.12)),
    k.slab(k.taper(MIDDLE, 424, 540, 616, 250, 26), 16, k.lighten(mint, 0.4), { gloss: 0.5 }),
  ];
}

const stoveCorner = () => [
  room({ horizon: 560, front: 300 }),
  k.roomWindow(560, 862, 280, 220, ACCENT),
  k.shelf(170, 790, 280, mugs(berry, lemon, sky)),
  k.wallClock(384, 1090, 56, ACCENT),
  k.bunting(1340),
  cooker(),
  k.at(62, 440, [k.shadow(4, 4, 110, 26), k.stock('potted-plant', 0, 58, 128)]),
];

function servingTable() {
  const cloth = k.box(384, -40, 1440, 1380);
  return [
    room({ horizon: 650, tileRows: 2, top: wood }),
    k.flat(cloth, k.pattern.gingham(white, k.lighten(mint, 0.25), 110)),
    k.flat(k.box(384, 620, 1440, 60), k.downward([plum, 0.2], [plum, 0])),
    k.shelf(60, 810, 150, [grape]),
    k.shelf(708, 810, 150, ['potted-plant']),
    k.bunting(1170),
    k.pendant(300, 1250),
    k.pendant(640, 1280),
    cookiePlate(250, 250, 0.5),
    k.at(560, 200, [
      k.shadow(6, -16, 290, 140),
      k.plate(250, white, { trim: ACCENT }),
      k.lifted(k.stock('croissant', 0, 28, 170), 4),
    ]),
    k.lifted([sugarCube(392, 410, 34, -8), sugarCube(436, 396, 34, 10)], 4),
    spilledBeans(370, 70, 4),
    k.lifted([cookie(590, -110, 50, 4), sugarCube(170, -90, 36, 12)], 4),
  ];
}

module.exports = { mixingTable, stoveCorner, servingTable };
