// The five glasses, drawn where the big one stands on the canvas.
const k = require('../../../kit/draw');
const { slush } = require('./flavours');

const { berry, orange, mint, sky, grape, frost, white } = k.palette;

const [X, FOOT] = [374, 176];
const TILT = 0.16;

// The bowl's profile starts at `base`. The game centres the slush on `slushAt`.
// prettier-ignore
const SHAPES = [
  { color: berry, base: 335, slushAt: [376, 484], bowl: [[34, 0], [84, 48], [108, 130], [116, 195], [142, 255]] },
  { color: sky, base: 282, slushAt: [372, 440], bowl: [[72, 0], [82, 70], [114, 180], [124, 235], [120, 280]] },
  { color: mint, base: 375, slushAt: [374, 470], bowl: [[28, 0], [66, 22], [84, 60], [144, 90], [170, 145]] },
  { color: orange, base: 300, slushAt: [374, 478], bowl: [[40, 0], [100, 48], [116, 110], [96, 205], [102, 270], [124, 320]] },
  { color: grape, base: 365, slushAt: [376, 520], bowl: [[30, 0], [110, 40], [152, 130], [144, 210], [124, 272]] },
];

/** Coloured glass from the foot up to the bowl, with a bead half way. */
function stem({ color, base, bowl }) {
  const height = base - FOOT;
  const cup = bowl[0][0] + 6;
  const waist = Math.max(13, cup * 0.42);
  const tinted = k.lighten(color, 0.3);
  const profile = [
    [62, 8],
    [waist + 10, 26],
    [waist, height * 0.5],
    [waist + 4, height - 26],
    [cup, height],
  ];
  return [
    k.slab(k.ellipse(0, 8, 104, 23), 9, k.lighten(color, 0.5), { side: color, gloss: 1 }),
    k.lathe(profile, tinted, { tilt: TILT }),
    k.glossy(k.ellipse(0, height * 0.5, waist + 15, 17), color),
  ];
}

function makeGlass(shape) {
  const { color, base, bowl, slushAt } = shape;
  const vessel = k.vessel(bowl, k.mix(frost, color, 0.22), {
    clear: true,
    tilt: TILT,
    rim: k.lighten(color, 0.35),
  });
  const body = vessel.volume(0.97).move(X, base);
  const rim = base + vessel.height;
  const top = 2 * slushAt[1] - body.bottom;
  const peak = k.scallop(X, rim - 8, vessel.radius - 12, top - rim + 4, {
    bumps: 15,
    depth: 0.07,
    uneven: 0.5,
  });
  const aboveRim = k.box(X, rim + 80, 400, 176);

  return {
    rim,
    shadow: k.shadow(X + 8, FOOT - 4, 290, 66),
    back: [
      k.at(X, FOOT, stem(shape)),
      k.at(X, base, [k.flat(vessel.shape, white, 0.3), vessel.back]),
    ],
    front: k.at(X, base, vessel.front),
    slushPlace: { at: slushAt, size: [360, Math.ceil(top - body.bottom)] },
    filling: (flavour) => [
      slush(body, flavour),
      k.clip(k.union(aboveRim, vessel.mouth.move(X, base)), heap(peak, flavour)),
    ],
  };
}

function heap(shape, { color, deep }) {
  const drizzle = k.soft(shape.scale(0.6, 0.3).move(14, 0), deep, 9, 0.45);
  return k.ice(shape, k.lighten(k.mix(color, deep, 0.15), 0.12), { seed: 4, inside: drizzle });
}

const GLASSES = SHAPES.map(makeGlass);

/** A whole glass with its contents, standing on the origin. */
function standingGlass(glass, ...contents) {
  return k.at(-X, -FOOT, [glass.back, contents, glass.front]);
}

module.exports = { GLASSES, standingGlass };
