// The fruit picker and the stick picker.
const k = require('../../../kit/draw');
const candy = require('./drawings/candy');
const { FRUITS } = require('./drawings/fruit');
const { STICKS, heldStick, looseStick, doubleStick } = require('./drawings/sticks');
const { snowflake } = require('./drawings/toppings');

const { berry, orange, lemon, lime, mint, cream, white, frost, pink } = k.palette;

/** The freezer stands in this room too, and hides its middle. */
function fruitRoom() {
  return [
    k.wall(candy.ROOM),
    k.tiles(candy.ROOM, 300, 3),
    k.shelf(60, 570, 220, [lemon, 'potted-plant']),
    k.shelf(730, 570, 200, [berry, lime]),
    k.bunting(1165),
    k.pendant(130, 1220),
    k.pendant(640, 1250),
    k.counter(300, undefined, { front: 20, doors: candy.ROOM }),
    k.shadow(410, 170, 480, 50),
  ];
}

function plate(name, piece, n) {
  const dish = [
    k.lifted(
      k.solid(k.circle(0, 0, 66), k.lighten(k.rainbow[n % k.rainbow.length], 0.3), { depth: 4 }),
      3,
    ),
    k.hollow(k.circle(0, 0, 55), white, { depth: 3 }),
    k.lifted(k.at(0, 0, piece, { scale: 1.02 }), 2.5),
  ];
  return k.picture(name, 150, 150, dish);
}

function stickTable() {
  const cloth = k.box(384, 452, 690, 470, 40);
  const lining = k.flat(cloth, k.pattern.gingham(cream, k.lighten(pink, 0.4), 64), 0.7);
  return [
    k.room(candy.ROOM, { horizon: 750, tileRows: 1, furnish: 'kitchen' }),
    k.lifted(k.slab(k.box(384, 456, 740, 510, 56), 14, berry), 8, 0.25),
    k.hollow(cloth, cream, { inside: lining, depth: 8 }),
    k.shadow(388, -256, 460, 50),
  ];
}

/** The tub of ice in which the child's mould waits for its stick: behind it, the ice, and in front. */
function iceTub() {
  const layer = (name, drawing) => k.cut(name, { at: [384, -37], size: [500, 480] }, drawing);
  const cubes = (y, places) => places.map((x, i) => k.iceCube(x, y + (i % 2) * 12, 62, frost));
  const front = k.taper(384, -172, 440, 380, 170, 30);
  return [
    layer('back-part.png', [
      k.solid(k.box(384, -78, 450, 56, 26), k.darken(mint, 0.25)),
      cubes(-44, [208, 560]),
    ]),
    layer('up-part.png', cubes(-82, [200, 252, 305, 358, 410, 463, 516, 568])),
    layer('middal-part2.png', [
      k.glossy(front, mint),
      k.at(384, -182, snowflake(36)),
      k.glossy(k.box(384, -100, 466, 34, 17), cream),
    ]),
  ];
}

/** From the middle of a handle's picture to its medallion. */
const REACH = 129;

module.exports = [
  k.backdrop('View_3_bg.png', fruitRoom()),
  k.picture('v3_panel.png', 768, 264, k.at(0, 44, k.panel(768, 176, berry))),
  k.family('Plate_%d.png', FRUITS, plate),
  k.family('fruit_%d.png', FRUITS, (name, piece) =>
    k.picture(name, 108, 108, k.glow(piece, 2.5, cream)),
  ),
  k.picture('v4_panel_next.png', 72, 72, k.button(72, orange, 'right')),
  k.picture('v4_panel_prev.png', 72, 72, k.button(72, orange, 'left')),

  k.backdrop('v4_bg.png', stickTable()),
  iceTub(),
  k.family('cut_stick_%d.png', STICKS, (name, stick) =>
    k.picture(name, 90, 412, looseStick(stick)),
  ),
  k.family('full_stick_%d_s.png', STICKS, (name, stick) =>
    k.picture(name, 90, 340, doubleStick(stick, REACH)),
  ),
  // Its medallion lies under that of the handle, which the eating step places at y 382.
  k.family('full_stick_%d.png', STICKS, (name, stick) =>
    k.cut(name, { at: [384, 390], size: [90, 760] }, k.at(384, 382 - REACH, heldStick(stick, 510))),
  ),
];
