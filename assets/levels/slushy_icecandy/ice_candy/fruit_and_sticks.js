// The fruit picker and the stick picker.
const k = require('../../../kit/draw');
const candy = require('./drawings/candy');
const { FRUITS } = require('./drawings/fruit');
const { STICKS, heldStick, looseStick, doubleStick } = require('./drawings/sticks');

const { berry, orange, lemon, lime, grape, cream, white, frost, pink } = k.palette;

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

/** Low in its picture, to keep clear of the control panel on a short screen. */
function plate(name, piece, n) {
  const dish = [
    k.lifted(
      k.solid(k.circle(0, 0, 66), k.lighten(k.rainbow[n % k.rainbow.length], 0.3), { depth: 4 }),
      3,
    ),
    k.hollow(k.circle(0, 0, 55), white, { depth: 3 }),
    k.lifted(k.at(0, 0, piece, { scale: 1.02 }), 2.5),
  ];
  return k.picture(name, 160, 210, k.at(0, -26, dish));
}

function stickTable() {
  const cloth = k.box(384, 452, 690, 470, 40);
  const lining = k.flat(cloth, k.pattern.gingham(cream, k.lighten(pink, 0.4), 64), 0.7);
  return [
    k.room(candy.ROOM, { horizon: 750, tileRows: 1, furnish: 'kitchen' }),
    k.lifted(k.slab(k.box(384, 456, 740, 510, 56), 14, berry), 8, 0.25),
    k.hollow(cloth, cream, { inside: lining, depth: 8 }),
    k.shadow(388, -252, 400, 50),
  ];
}

/** The filled mould that waits for its stick at the bottom edge. */
function waitingMould() {
  const [mould] = candy.MOULDS;
  const layer = (name, drawing) => k.picture(name, 320, 448, k.at(0, 0, drawing, { scale: 0.8 }));
  return [
    layer('back-part.png', k.edge(mould.cavity, frost, 12)),
    layer('up-part.png', candy.mouldBlock({ ...mould, color: grape })),
    layer('middal-part2.png', [
      candy.stripedJuice(mould.cavity, [2, 4, 0]),
      candy.mouldPane(mould),
    ]),
  ];
}

/** From the middle of a handle's picture to its medallion. */
const REACH = 129;

module.exports = [
  k.backdrop('View_3_bg.png', fruitRoom()),
  k.picture('v3_panel.png', 768, 220, k.at(0, 18, k.panel(768, 176, berry))),
  k.family('Plate_%d.png', FRUITS, plate),
  k.family('fruit_%d.png', FRUITS, (name, piece) =>
    k.picture(name, 108, 108, k.glow(piece, 2.5, cream)),
  ),
  k.picture('v4_panel_next.png', 72, 72, k.button(72, orange, 'right')),
  k.picture('v4_panel_prev.png', 72, 72, k.button(72, orange, 'left')),

  k.backdrop('v4_bg.png', stickTable()),
  waitingMould(),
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
