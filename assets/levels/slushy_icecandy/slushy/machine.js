// The slush machine, in the coordinates of its layer.
const k = require('../../../kit/draw');
const { slush } = require('./flavours');

const { berry, cherry, lemon, lime, mint, sky, cream, steel, white } = k.palette;

const X = 473;
const PIVOT = [479, 467];
const TANK = k.box(X, 650, 340, 270, 44);

/** What shows through the tank: the slush, and the paddle that turns in it. */
function tankContents(flavour, phase) {
  const level = k.wave(X, 630, 360, 240, { waves: 2, swell: 9, phase });
  const blades = k.times(5, (i) => {
    const x = X - 200 + (i + phase) * 84;
    return k.soft(k.ellipse(x, 610, 11, 74).rotate(18), white, 2, 0.4);
  });
  return k.clip(TANK, [
    k.flat(TANK, k.lighten(flavour.color, 0.75)),
    slush(level, flavour, { phase, seed: 1 + phase * 4 }),
    blades,
  ]);
}

function lid() {
  const dome = k.symmetric([
    [0, 62],
    [110, 50],
    [166, 0, 'corner'],
    [0, -2],
  ]);
  return [
    k.ball(X, 846, 19, cherry),
    k.at(
      X,
      775,
      k.glossy(dome, berry, { inside: k.flat(dome, k.pattern.dots(null, white, 44), 0.6) }),
    ),
    k.glossy(k.box(X, 774, 364, 30, 15), cream),
  ];
}

function dripTray() {
  const top = k.taper(X, 88, 340, 410, 84, 26);
  const grate = k.ellipse(X, 80, 130, 26);
  const bars = k.times(9, (i) => k.box(X + (i - 4) * 26, 80, 6, 60));
  return [
    k.slab(top, 30, k.lighten(berry, 0.25), { side: berry }),
    k.hollow(grate, k.lighten(steel, 0.5), { inside: k.flat(k.union(bars), steel), depth: 4 }),
  ];
}

/** What the machine stands on, with its shadow. */
function cloth() {
  const shape = k.taper(462, 48, 540, 600, 172, 18);
  return [
    k.lifted(k.solid(shape, k.pattern.gingham(white, k.lighten(mint, 0.2), 44), { depth: 2 }), 2),
    k.shadow(X + 8, 36, 560, 120, 0.55),
  ];
}

function body() {
  const niche = k.box(X, 262, 262, 330, 40);
  const snow = k.flat(niche, k.pattern.stars(null, white, 70), 0.45);
  return [
    k.solid(k.box(X, 280, 340, 400, 36), berry),
    k.hollow(niche, k.mix(sky, k.palette.blue, 0.35), { inside: snow }),
    dripTray(),
    k.glass(TANK),
    lid(),
    k.lifted(k.glossy(k.box(X, 476, 392, 112, 38), berry), 6),
    k.solid(k.box(X, 528, 364, 20, 10), cream),
    k.lamp(330, 472, 16, lime),
    k.lamp(372, 472, 16, lemon),
  ];
}

/** At rest it points up and to the right of the pivot. */
function handle() {
  const end = [PIVOT[0] + 128, PIVOT[1] + 34];
  return k.lifted(
    [k.metal(k.line([[PIVOT[0] + 14, PIVOT[1] + 4], end], 24)), k.ball(...end, 38, lemon)],
    4,
  );
}

/** The tap, which covers the handle's pivot. */
function tap() {
  return [
    k.metal(k.taper(X, 408, 58, 36, 52, 8)),
    k.lifted(k.metal(k.box(X, 456, 84, 78, 24)), 3),
    k.glossy(k.circle(X, 460, 24), mint),
    k.sign('down', X, 460, 26, mint),
  ];
}

/** A rosette with the flavour's fruit, on the origin. */
function flavourPlate({ deep, fruit }) {
  return [
    k.lifted(
      k.solid(k.scallop(0, 0, 72, 72, { bumps: 14, depth: 0.08, uneven: 0 }), deep, { depth: 4 }),
      3,
    ),
    k.solid(k.circle(0, 0, 56), white, { depth: 3 }),
    k.stock(fruit, 0, 0, 84),
  ];
}

/** The whole machine; `contents` stand under its tap. */
function wholeMachine(flavour, contents) {
  return [
    tankContents(flavour, 0),
    body(),
    contents,
    handle(),
    tap(),
    k.at(474, 638, flavourPlate(flavour)),
  ];
}

/** A small tank of one flavour for the list, 120 x 200 about the origin. */
function miniTank(flavour) {
  const tank = k.box(0, 12, 104, 130, 22);
  return [
    k.shadow(2, -94, 130, 20),
    k.solid(k.box(0, -70, 112, 48, 14), flavour.deep),
    k.metal(k.box(0, -72, 24, 28, 7)),
    k.flat(tank, white, 0.7),
    k.clip(tank, slush(k.wave(0, 0, 120, 116, { waves: 1.5, swell: 4 }), flavour)),
    k.glass(tank),
    k.ball(0, 96, 9, cream),
    k.glossy(k.box(0, 80, 114, 24, 12), flavour.deep),
    k.sticker(k.stock(flavour.fruit, 0, 8, 72), 4, white),
  ];
}

module.exports = {
  PIVOT,
  tankContents,
  cloth,
  body,
  handle,
  tap,
  flavourPlate,
  wholeMachine,
  miniTank,
};
