// The four tools of the mixing step and their rack. The carton, jars and blender stand on the origin.
const k = require('../../../kit/draw');
const { COLORS, bean, sugarCube } = require('./food');

const { berry, blue, cream, lime, mint, orange, sky, steel, white, wood } = k.palette;

/** Its open spout is at (-95, 189). */
function carton() {
  const body = k.box(0, 80, 126, 160, 12);
  const spout = [
    [-58, 150],
    [-101, 194],
    [-40, 210],
  ];
  const opening = k.ellipse(-70, 197, 24, 6).rotate(-14);
  const print = [
    k.flat(k.wave(0, 12, 140, 56, { waves: 2, swell: 7 }), sky),
    k.flat(k.drips(0, 164, 130, 34, { count: 5 }), sky),
    k.flat(k.box(54, 80, 24, 170), k.palette.plum, 0.08),
  ];
  return [
    k.solid(k.polygon(spout, 5), k.lighten(sky, 0.55), { depth: 4 }),
    k.flat(opening, COLORS.milk),
    k.solid(k.box(4, 212, 104, 22, 6), white, { depth: 3 }),
    k.solid(body, white, { inside: print, depth: 8 }),
    k.glossy(k.taper(0, 180, 106, 130, 54, 8), blue, { depth: 6 }),
    k.flat(k.drop(2, 180, 15), white),
    k.stock('cow-face', -3, 82, 86),
  ];
}

function jar(contents, grains, lidColor, label, isOpen) {
  const glass = k.jar(122, 128);
  const filling = glass.liquid(contents, 0.74, {
    inside: (shape) => k.texture.specks(shape, { size: 1.5, count: 260, color: grains }),
  });
  const lid = [
    k.at(0, 120, k.cylinder(106, 20, lidColor, { tilt: 0.2, gloss: 0 })),
    k.ball(0, 150, 12, cream),
  ];
  const badge = k.solid(k.circle(0, 0, 35), lidColor, { depth: 3 });
  return [glass.holding(filling), k.at(0, 42, [badge, label]), !isOpen && lid];
}

const coffeeJar = (isOpen) => {
  const label = [k.flat(k.circle(0, 0, 29), cream), bean(-10, 2, 17, -25), bean(12, -4, 15, 30)];
  return jar(COLORS.grounds, k.lighten(COLORS.grounds, 0.4), orange, label, isOpen);
};

const sugarJar = (isOpen) => {
  const label = [sugarCube(-12, -8, 21), sugarCube(12, -8, 21), sugarCube(0, 11, 21)];
  return jar(COLORS.sugar, steel, berry, label, isOpen);
};

// A spoon's tip is near the origin and its grip up to the right. The game turns it nearly level.

const inScoop = (drawing) => k.at(38, 24, drawing, { rotate: -24 });

function spoon(color, [gripX, gripY]) {
  const shiny = k.lighten(steel, 0.35);
  const neck = [
    [74, 42],
    [k.lerp(74, gripX, 0.35), k.lerp(42, gripY, 0.3)],
  ];
  return [
    k.solid(k.line(neck, 13), steel),
    k.glossy(k.curve([neck[1], [gripX, gripY]], [22, 34]), color),
    inScoop([
      k.solid(k.ellipse(0, -4, 48, 29), steel),
      k.solid(k.ellipse(0, 2, 48, 24), shiny, { depth: 2 }),
      k.hollow(k.ellipse(0, 2, 42, 19), shiny),
    ]),
  ];
}

const spoonful = (color) => inScoop(k.heap(0, -6, 80, 48, color));

/** A hand blender, 368 tall. */
function blender(isRunning) {
  const wires = (isRunning ? [46, 36, 24, 10] : [40, 24, 8]).map((reach) => {
    const loop = k.symmetric([
      [0, 126, 'corner'],
      [reach * 0.7, 78],
      [reach, 36],
      [0, 3],
    ]);
    return [k.edge(loop, k.darken(steel, 0.3), 6.5), k.edge(loop, k.lighten(steel, 0.7), 3)];
  });
  const whirl = [24, 48, 72].map((y, i) => {
    const sweep = k.arc(0, y, 70 - i * 9, 17, 70, 290);
    return k.flat(
      k.band(sweep, (t) => 1 + 6 * Math.sin(Math.PI * t)),
      white,
      0.9,
    );
  });
  const body = k.symmetric([
    [0, 368],
    [38, 352],
    [42, 290],
    [50, 222],
    [30, 172],
    [0, 166],
  ]);
  return [
    isRunning ? [k.blur(1.6, wires), whirl] : wires,
    k.metal(k.box(0, 146, 17, 60, 6)),
    k.metal(k.taper(0, 166, 56, 34, 30, 8)),
    k.glossy(body, berry, { inside: k.flat(k.box(0, 206, 120, 16), cream) }),
    k.solid(k.box(0, 290, 44, 92, 22), cream, { depth: 3 }),
    k.lamp(0, 312, 16, lime, isRunning),
    k.ball(0, 270, 14, sky),
  ];
}

/** In canvas coordinates. */
function rack() {
  const back = k.box(95, 528, 160, 676, 26);
  const pale = k.lighten(mint, 0.55);
  const ledge = (y) =>
    k.lifted(k.slab(k.taper(95, y, 156, 176, 40, 8), 14, k.lighten(wood, 0.3)), 5, 0.25);
  return [
    k.lifted(k.solid(k.box(95, 520, 182, 714, 36), k.darken(mint, 0.08), { depth: 6 }), 6),
    k.hollow(back, pale, { inside: k.flat(back, k.pattern.stripes(null, white, 40), 0.3) }),
    [667, 421, 211].map(ledge),
  ];
}

module.exports = { carton, coffeeJar, sugarJar, spoon, spoonful, blender, rack };
