// The juice machine, its flavours and its stream.
const k = require('../../../kit/draw');
const { FLAVOURS, ROOM } = require('./drawings/candy');
const appliances = require('./drawings/appliances');
const { fruit } = require('./drawings/fruit');
const { banner } = require('./drawings/signs');

const { lime, orange, blue, steel, white } = k.palette;

/** By flavour. */
const PIECES = [
  fruit.kiwi,
  fruit.watermelon,
  k.stock('strawberry', 0, 0, 92),
  fruit.grapes,
  fruit.mango,
  fruit.raspberry,
  fruit.blueberries,
  fruit.orange,
];
/** The picker shows grapes before strawberry. */
const PICKER_ORDER = [0, 1, 3, 2, 4, 5, 6, 7];

function kitchen() {
  // The game writes "Tap and Hold" in white on the middle drawer.
  const drawers = [-90, 434, 958].map((x) =>
    k.solid(k.box(x, 56, 510, 92, 20), blue, { depth: 5 }),
  );
  return [
    k.wall(ROOM),
    k.tiles(ROOM, 280, 4),
    k.roomWindow(170, 1170, 240, 200),
    k.wallClock(590, 1150, 54),
    k.shelf(570, 925, 300, ['pineapple', orange, 'watermelon']),
    k.bunting(1400),
    k.counter(280, undefined, { front: 145, doors: ROOM }),
    k.flat(k.box(384, 53, 1440, 112), k.darken(blue, 0.15)),
    drawers,
    appliances.machineShadow,
    k.shadow(176, 168, 330, 40),
    k.slab(k.box(172, 190, 290, 40, 18), 12, steel),
    appliances.tankBack,
  ];
}

function stream(color, share) {
  const [top, length] = [562, 366 * share];
  const jet = k.curve(
    [
      [176, top],
      [177, top - length / 2],
      [176, top - length],
    ],
    [22, 17, 19],
  );
  return [
    k.flat(jet, k.roundPaint(color)),
    k.flat(k.box(172, top - length / 2, 3.5, length * 0.85, 2), white, 0.6),
  ];
}

function flavourButton(name, index) {
  const face = k.lifted(k.at(0, 0, PIECES[index], { scale: 0.66 }), 2);
  return k.picture(
    name,
    104,
    104,
    k.button(104, k.lighten(FLAVOURS[index].color, 0.45), face, { rim: FLAVOURS[index].color }),
  );
}

module.exports = [
  k.backdrop('view2_bg.png', kitchen()),
  k.cut('Wembleton.png', { at: [443, 465], size: [650, 630] }, [
    appliances.machine(),
    appliances.flavourRack,
  ]),
  k.cut('Up-Part_maker.png', { at: [443, 455], size: [360, 440] }, appliances.tankGlass()),
  // The tank before a flavour is chosen.
  k.picture('Liquid_default.png', 250, 260, [], { blank: true }),
  FLAVOURS.map(({ color }, i) => [
    k.loop(`Flv_${i + 1}_%d.png`, 1, 4, (name, phase) =>
      k.cut(
        name,
        { at: [490, 543], size: [250, 260] },
        appliances.tankJuice(color, PIECES[i], phase),
      ),
    ),
    k.frames(`liquid_fall_${i + 1}_%d.png`, 1, 4, (name, _, n) =>
      k.cut(name, { at: [176, 370], size: [40, 410] }, stream(color, n / 4)),
    ),
  ]),
  k.family('Flavour_%d.png', PICKER_ORDER, flavourButton),
  k.picture('v2_on.png', 132, 132, k.button(132, lime, 'drop', { rim: white })),
  k.picture('up-button.png', 70, 70, k.button(70, orange, 'chevronUp')),
  k.picture('down-button.png', 70, 70, k.button(70, orange, 'chevronDown')),
  banner('view-2.png', 540, 100, 'Select your flavour!', 50),
];
