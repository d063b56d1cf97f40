// The stove, the pan and the fat in it, in canvas coordinates.
const k = require('../../../kit/draw');
const { COLORS } = require('./food');

const { berry, cocoa, lemon, lime, orange, sky, slate, steel, white } = k.palette;

const MIDDLE = 378;
const MOUTH = k.ellipse(MIDDLE, 598, 186, 112);
const BOWL = k.ellipse(MIDDLE, 598, 173, 101);

/** The iron ring and the claws that the pan stands on. Their tips are hidden under it. */
function panSupport() {
  const iron = k.darken(slate, 0.15);
  const claws = [100, 132, 158, 202, 228, 260].map((angle) => {
    const [[footX, footY]] = k.arc(MIDDLE, 545, 184, 100, angle, angle + 1);
    const [[tipX, tipY]] = k.arc(MIDDLE, 584, 150, 96, angle, angle + 1);
    const knee = [footX, footY + 16];
    return [
      k.soft(k.ellipse(footX + 3, footY - 5, 19, 8), k.palette.plum, 3, 0.45),
      k.glossy(k.line([[footX, footY], knee, [tipX, tipY]], 20), iron),
    ];
  });
  return [k.edge(k.ellipse(MIDDLE, 544, 183, 99), iron, 9), claws];
}

function stove() {
  const top = k.taper(382, 560, 372, 432, 256, 44);
  const front = k.box(382, 416, 424, 104, 30);
  const burner = k.ellipse(MIDDLE, 546, 190, 104);
  const shadowOfPan = k.soft(k.ellipse(MIDDLE + 4, 566, 180, 114), k.darken(slate, 0.6), 6, 0.85);
  return [
    k.soft(k.box(390, 400, 430, 100, 40), k.palette.plum, 9, 0.4),
    [228, 536].map((x) => k.solid(k.box(x, 364, 56, 26, 11), slate)),
    k.solid(front, berry, { depth: 8 }),
    k.hollow(k.box(385, 399, 164, 56, 28), k.palette.cream, { depth: 3 }),
    [244, 522].map((x) => k.vents(x, 398, 70, 30, berry, 3)),
    k.solid(top, k.lighten(berry, 0.35), { depth: 7, gloss: 0.6 }),
    k.soft(k.ellipse(MIDDLE + 5, 548, 192, 108), k.palette.plum, 6, 0.3),
    k.hollow(burner, k.darken(steel, 0.45), { inside: shadowOfPan }),
    panSupport(),
  ];
}

const stoveSwitch = () => k.at(386, 400, k.button(52, lime, 'power', { rim: white }));
const stoveKnob = () => k.knob(338, 399, 19, sky, 40);
const stoveLamp = (lit) => k.lamp(432, 399, 17, orange, lit);

const flames = (phase) =>
  k.flameRing(MIDDLE, 540, 178, 94, { phase, count: 17, height: 46, gas: false });

const lip = () => k.solid(MOUTH.minus(BOWL), k.lighten(steel, 0.35), { depth: 3 });

function pan() {
  const wall = k.polygon([
    ...k.arc(MIDDLE, 598, 184, 110, -90, 90),
    ...k.arc(MIDDLE, 584, 178, 118, 90, 270),
  ]);
  const floor = k.ellipse(MIDDLE, 584, 152, 84);
  const grip = [
    [590, 634],
    [712, 676],
  ];
  const neck = [
    [545, 618],
    [600, 637],
  ];
  const inside = [
    k.soft(floor, k.lighten(slate, 0.14), 3),
    [0.72, 0.44].map((share) => k.edge(floor.scale(share), white, 2, { opacity: 0.07 })),
    k.soft(k.curve(k.arc(MIDDLE, 594, 160, 92, 15, 70), [2, 9, 2]), white, 3, 0.35),
  ];
  return [
    k.solid(k.line(neck, 24), steel),
    k.erase(k.circle(708, 675, 7), k.glossy(k.curve(grip, [32, 42]), cocoa)),
    k.solid(wall, k.roundPaint(k.palette.blue), { depth: 5 }),
    k.hollow(BOWL, slate, { inside }),
    lip(),
  ];
}

/** The near half of the lip, which lies over the fat. */
const panFront = () => k.clip(k.box(MIDDLE, 530, 400, 120), lip());

function fat(shape, color, opacity, seed) {
  const froth = k.texture.bubbles(shape.scale(0.92), { size: 4.5, count: 34, seed });
  return [k.fade(opacity, k.solid(shape, color, { depth: 4, gloss: 0.8 })), froth];
}

const butterPool = (seed) =>
  fat(k.blob(MIDDLE, 590, 86, 54, { wobble: 0.06, lumps: 11, seed }), COLORS.butter, 1, seed);
const oil = (seed) =>
  fat(
    k.blob(MIDDLE, 585, 140, 79, { wobble: 0.03, lumps: 14, seed }),
    k.mix(lemon, orange, 0.2),
    0.86,
    seed,
  );

module.exports = {
  stove,
  stoveSwitch,
  stoveKnob,
  stoveLamp,
  flames,
  pan,
  panFront,
  butterPool,
  oil,
};
