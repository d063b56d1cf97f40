// The oven, part by part, in the coordinates of the view.
const k = require('../../../kit/draw');

const { berry, cherry, cream, lemon, lime, mint, orange, slate, steel, white } = k.palette;

const MIDDLE = 520;
const [HINGE, DOOR_HEIGHT, DOOR_WIDTH] = [316, 322, 316];
const CAVITY = k.box(MIDDLE, 478, 290, 296, 22);
const READOUT = k.box(622, 708, 170, 56, 14);
const KNOB_PLACES = [310, 730];

const heater = (y) =>
  k.line(
    k.times(13, (i) => [MIDDLE - 108 + i * 18, y + (i % 2) * 14]),
    6,
  );

function cavity() {
  const wall = k.lighten(slate, 0.2);
  const rack = k.taper(MIDDLE, 392, 226, 296, 96);
  const bars = k.times(11, (i) =>
    k.line(
      [
        [MIDDLE + (i - 5) * 22, rack.top],
        [MIDDLE + (i - 5) * 29, rack.bottom],
      ],
      3,
    ),
  );
  const inside = [
    k.flat(k.box(MIDDLE, 515, 226, 190, 12), k.darken(wall, 0.2)),
    k.flat(k.union(bars), steel),
    k.flat(k.box(MIDDLE, rack.bottom, 296, 6), k.lighten(steel, 0.4)),
    k.flat(heater(568), steel, 0.8),
  ];
  return k.hollow(CAVITY, wall, { inside });
}

function dial(x, badge) {
  const marks = k.times(7, (i) => k.ball(...k.polar(47, i * 30 - 90), 3, i > 3 ? orange : white));
  return k.at(x, 500, [
    marks,
    k.solid(k.circle(0, 92, 30), cream, { depth: 2 }),
    k.stock(badge, 0, 92, 46),
    k.vents(0, -120, 56, 70, mint, 4),
  ]);
}

function body() {
  return [
    k.shadow(MIDDLE + 10, 256, 700, 90, 0.5),
    [-1, 1].map((side) => k.solid(k.box(MIDDLE + side * 210, 262, 70, 40, 16), slate)),
    k.solid(k.box(MIDDLE, 522, 548, 504, 52), mint, { depth: 12, gloss: 0.5 }),
    k.solid(k.box(MIDDLE, 708, 420, 90, 36), cream, { depth: 4 }),
    k.hollow(READOUT, slate),
    k.flat(progress(5), white, 0.15),
    cavity(),
    dial(KNOB_PLACES[0], 'fire'),
    dial(KNOB_PLACES[1], 'alarm-clock'),
  ];
}

function progress(count) {
  return k.union(k.times(count, (i) => k.box(READOUT.x + (i - 2) * 29, READOUT.y, 22, 32, 6)));
}

/** What lights up during the baking; `heat` runs from 0 to 1. */
function glow(heat) {
  return [
    k.flat(CAVITY, k.downward([lemon, 0.55 + 0.25 * heat], [orange, 0.42], [orange, 0.2])),
    k.soft(heater(568), orange, 7),
    k.flat(heater(568), k.mix(orange, lemon, heat)),
    k.flat(progress(1 + 4 * heat), k.mix(lemon, lime, heat)),
  ];
}

/** It folds down towards the child, about its lower edge. */
function door(degrees) {
  const angle = (degrees * Math.PI) / 180;
  const swung = (shape) =>
    shape.warp((x, y) => {
      const near = (y / DOOR_HEIGHT) * Math.sin(angle);
      return [MIDDLE + x * (1 + 0.3 * near), HINGE + y * Math.cos(angle) - 96 * near];
    });
  const frame = k.box(0, DOOR_HEIGHT / 2, DOOR_WIDTH, DOOR_HEIGHT, 26);
  const pane = k.box(0, 148, 274, 254, 20);
  const handle = swung(k.box(0, 298, 210, 20, 10));
  return [
    k.fade(0.55, k.glass(swung(pane))),
    k.lifted(k.solid(swung(frame.minus(pane)), cream, { depth: 4 }), 3),
    k.lifted(k.glossy(handle.extrude(degrees / 9), berry), 3),
  ];
}

/** The second picture shows while the door is open. */
function button(number, color, whileOpen, symbol) {
  const face = (shade) => k.button(74, shade, symbol, { rim: white });
  return [
    k.picture(`Cupcake_Oven_${number}_0.png`, 76, 76, face(color)),
    k.picture(`Cupcake_Oven_${number}_1.png`, 76, 76, face(whileOpen)),
  ];
}

module.exports = [
  k.cut('Cupcake_Oven_1_0.png', { at: [MIDDLE, 475], size: [730, 620] }, body()),
  button(2, lime, k.darken(lime, 0.3), 'down'),
  button(3, cherry, k.lighten(cherry, 0.2), 'up'),
  k.frames('Cupcake_Oven_4_%d.png', 0, 2, (name, heat) =>
    k.cut(name, { at: [510, 402.02], size: [400, 680] }, glow(heat)),
  ),
  k.family(
    'Cupcake_Oven_5_%d.png',
    [0, 30, 58, 90],
    (name, degrees) => k.cut(name, { at: [544, 311.01], size: [490, 680] }, door(degrees)),
    0,
  ),
  k.picture('Cupcake_Oven_6_0.png', 100, 100, k.knob(0, 0, 39, berry)),
];
