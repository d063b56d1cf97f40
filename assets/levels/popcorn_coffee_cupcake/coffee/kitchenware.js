// The bowls, the pot, the burner and the cups.
const k = require('../../../kit/draw');
const { brew, COLORS } = require('./food');

const { berry, cherry, cocoa, cream, lemon, lime, orange, sky, slate, steel, white } = k.palette;

// Warm, because it shows through the mixture while that is half blended.
const BOWL_LINING = k.lighten(orange, 0.55);

/** Seen from almost straight above, round what it will hold. */
function mixingBowl() {
  const rim = k.circle(0, 6, 200);
  const well = k.circle(0, 6, 182);
  const dots = k.times(26, (i) => k.circle(0, 197, 4).rotate((i * 360) / 26, [0, 6]));
  // Lit from the upper left: the rim shades the wall below it, and the far wall catches the light.
  const rimShadow = k.blur(
    10,
    k.erase(k.circle(30, -28, 176), k.flat(well, k.darken(BOWL_LINING, 0.4), 0.75)),
  );
  const litWall = k.blur(
    10,
    k.erase(k.circle(-24, 28, 170), k.flat(well, k.lighten(BOWL_LINING, 0.55), 0.8)),
  );
  const wall = k.outward(
    k.lighten(orange, 0.66),
    [k.lighten(orange, 0.62), 1, 0.5],
    [k.darken(BOWL_LINING, 0.08), 1, 0.62],
    [k.lighten(BOWL_LINING, 0.15), 1, 0.82],
    k.darken(BOWL_LINING, 0.12),
  );
  const floor = [
    k.flat(well, wall),
    rimShadow,
    litWall,
    k.soft(k.circle(6, -4, 104), k.lighten(orange, 0.66), 16, 0.8),
    k.edge(k.circle(4, -6, 96), k.darken(orange, 0.05), 3, { opacity: 0.22 }),
    k.soft(k.curve(k.arc(0, 4, 150, 150, 105, 165), [2, 16, 2]), white, 3, 0.7),
  ];
  return [
    k.soft(k.circle(12, -36, 192), k.palette.plum, 11, 0.35),
    k.solid(k.circle(0, -24, 192), k.darken(sky, 0.18)),
    k.solid(rim, sky, { depth: 5 }),
    k.flat(k.union(dots), white, 0.9),
    k.hollow(well, BOWL_LINING, { inside: floor, depth: 18 }),
  ];
}

/** The same bowl from the side, standing on the origin. */
const bowl = k.bowl(206, 84, sky, {
  lining: BOWL_LINING,
  inside: (wall) => k.flat(wall.shape, k.pattern.dots(null, white, 38), 0.9),
});

const POT_PROFILE = [
  [84, 0],
  [102, 22],
  [106, 70],
  [100, 128],
  [108, 166],
];

function potHandle() {
  const grip = [
    [-140, 110],
    [-258, 146],
  ];
  return [
    k.solid(k.line([[-90, 96], grip[0]], 22), steel),
    k.erase(k.circle(-256, 145, 6), k.glossy(k.curve(grip, [30, 40]), cocoa)),
  ];
}

const potVessel = k.vessel(POT_PROFILE, cherry, {
  tilt: 0.38,
  lining: cream,
  rim: cream,
  behind: potHandle(),
  inside: (wall) => [k.flat(wall.stripe(0.1, 0.17), cream), k.flat(k.heart(0, 52, 32), cream)],
});

function potSpout() {
  const beak = [
    [92, 120],
    [130, 174],
    [96, 168],
  ];
  const lip = k.smooth([
    [94, 184],
    [132, 174, 'corner'],
    [96, 152],
    [102, 168],
  ]);
  return [k.solid(k.polygon(beak, 4), cherry, { depth: 4 }), k.solid(lip, cream, { depth: 2 })];
}

/** An enamel pot that stands on the origin and pours to the right. */
const pot = {
  back: potVessel.back,
  coffee: brew(potVessel, 0.93),
  front: [potVessel.front, potSpout()],
};

/** Centred on the origin, which lies a little below the foot of the pot. */
function burner(isLit) {
  const plate = k.ellipse(0, 28, 138, 62);
  const prongs = [-118, -42, 42, 118].map((x) => {
    const y = 28 - 54 * Math.sqrt(1 - (x / 138) ** 2);
    const prong = [
      [x, y],
      [x * 0.94, y + 26],
      [x * 0.6, y + 44],
    ];
    return k.solid(k.line(prong, 12), slate, { depth: 3 });
  });
  const fire = k.flameRing(0, 30, 106, 46, { count: 13, height: 54, gas: false });
  return [
    k.hollow(plate, k.darken(steel, 0.3)),
    k.edge(plate, k.lighten(steel, 0.6), 6),
    isLit && k.soft(k.ellipse(0, 26, 124, 54), lemon, 8, 0.7),
    k.slab(k.ellipse(0, 44, 94, 40), 18, slate),
    isLit && fire,
    prongs,
  ];
}

function stoveSwitch(isOn) {
  const button = k.button(88, isOn ? cherry : lime, 'power', { rim: white });
  return [isOn && k.soft(k.circle(0, 0, 44), lemon, 2.5), button];
}

const mug = k.mug(168, 112, berry, {
  tilt: 0.34,
  lining: cream,
  rim: white,
  inside: (wall) => [
    k.flat(wall.stripe(0.12, 0.22), white),
    k.flat(wall.stripe(0.3, 0.9), k.pattern.hearts(null, white, 50), 0.9),
  ],
});

/** It stands on the origin. */
const cup = {
  saucer: [
    k.shadow(6, -22, 250, 96),
    k.at(0, -2, k.plate(232, white, { tilt: 0.42, trim: berry })),
    k.shadow(6, -8, 180, 66),
  ],
  back: mug.back,
  coffee: brew(mug, 0.93, k.soft(k.heart(0, 0, 36).scale(1.1, 0.42), COLORS.milk, 1)),
  front: mug.front,
};

const whole = ({ saucer, back, coffee, front }, isFull = true) => [
  saucer,
  back,
  isFull && coffee,
  front,
];

module.exports = { mixingBowl, bowl, pot, burner, stoveSwitch, cup, whole };
