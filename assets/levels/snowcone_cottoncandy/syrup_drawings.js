// The nine syrups and their dispenser, which hangs nozzle down. The origin is the nozzle's tip.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, pink, cream, white } = k.palette;

const SYRUPS = [
  [berry, 'strawberry'],
  [lemon, 'lemon'],
  [k.mix(sky, k.palette.blue, 0.25), 'blueberries'],
  [lime, 'kiwi-fruit'],
  [orange, 'tangerine'],
  [grape, 'grapes'],
  [cherry, 'cherries'],
  [mint, 'herb'],
  [pink, 'peach'],
].map(([color, fruit]) => ({ color, fruit }));

const tank = k.symmetric([
  [0, 226],
  [92, 226, 'corner'],
  [116, 188],
  [106, 132],
  [56, 90],
  [32, 54, 'corner'],
  [0, 54],
]);
const inTank = (drawing) => k.clip(tank.scale(0.95), drawing);

/** The syrup that fills the neck, under the part that moves. */
const dregs = (color) => inTank(k.flat(k.box(0, 80, 240, 60), k.roundPaint(k.darken(color, 0.1))));

function liquid(color, phase) {
  const body = k.wave(0, 146, 250, 104, { swell: 5, phase });
  const bubbles = k.texture.bubbles(body, { size: 7, seed: 1 + phase * 2 });
  return [
    k.flat(tank, k.palette.frost, 0.6),
    inTank([k.flat(body, k.roundPaint(color)), k.clip(body, bubbles)]),
  ];
}

function glassWithLabel({ color, fruit }) {
  const label = k.scallop(0, 156, 50, 50, { bumps: 14, depth: 0.08 });
  return [
    k.glass(tank),
    k.lifted(k.solid(label, cream, { depth: 2 }), 2),
    k.edge(k.circle(0, 156, 40), color, 2.5),
    k.stock(fruit, 0, 156, 62),
  ];
}

/** The lid, and a striped cord that reaches the ceiling of the tallest screen. */
function lid(color, cordLength) {
  return [
    k.straw(
      [
        [0, 255],
        [0, 255 + cordLength],
      ],
      color,
      12,
    ),
    k.glossy(k.box(0, 243, 70, 32, 14), cream),
    k.glossy(k.box(0, 226, 208, 30, 14), color),
  ];
}

function nozzle(color) {
  return [
    k.glossy(k.taper(0, 22, 44, 22, 44, 7), cream),
    k.glossy(k.box(0, 48, 78, 24, 10), color),
  ];
}

function valve(color) {
  return [
    k.metal(k.box(62, 80, 80, 11, 5)),
    k.ball(104, 80, 16, k.darken(color, 0.08)),
    k.glossy(k.box(0, 80, 108, 22, 11), white),
  ];
}

function dispenser(syrup) {
  const { color } = syrup;
  return [
    liquid(color, 0),
    dregs(color),
    glassWithLabel(syrup),
    lid(color, 40),
    nozzle(color),
    valve(color),
  ];
}

module.exports = { SYRUPS, dregs, liquid, glassWithLabel, lid, nozzle, valve, dispenser };
