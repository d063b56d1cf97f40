// The bowl of crushed ice, the scoop and the spatula, and the ice that falls from them.
const k = require('../../kit/draw');
const { crumbs, powder } = require('../../kit/particles');
const { snowflake } = require('./ice_machine_drawings');
const { lump } = require('./snow');

const { berry, orange, grape, sky, steel, white } = k.palette;

const BOWL_PLACE = { at: [0, 96], size: [256, 300] };
const RIM_Y = 92;
const bowl = k.bowl(240, RIM_Y, grape, {
  tilt: 0.28,
  inside: [-72, 0, 72].map((x) => snowflake(x, x ? 36 : 22, 17, white)),
});

/** The game lowers the ice by 10 with each spoonful, which these pictures allow for. */
function bowlIce(name, t, n) {
  const heap = [
    lump(0, RIM_Y - 2, 112, 36, 1),
    lump(0, RIM_Y + 28 - 26 * t, 92 - 16 * t, 54 - 26 * t, n + 1),
  ];
  const sunk = n === 1 ? 3 : 10 * n;
  return k.cut(name, { at: [0, 69 - sunk], size: [240, 250] }, heap);
}

function scoop() {
  const head = k.ellipse(70, 66, 64, 44).rotate(-18);
  const handle = k.curve(
    [
      [176, 150],
      [236, 204],
      [290, 260],
    ],
    [26, 34, 42],
  );
  const neck = k.curve(
    [
      [110, 82],
      [146, 116],
      [184, 158],
    ],
    18,
  );
  return [
    k.metal(neck),
    k.solid(head, k.lighten(steel, 0.15)),
    k.hollow(head.scale(0.84, 0.7).move(0, 7), steel),
    k.erase(k.circle(288, 258, 7), k.glossy(handle, orange)),
  ];
}

function spatula() {
  const blade = k.symmetric([
    [0, 74],
    [36, 48],
    [52, -34],
    [36, -58],
    [0, -62],
  ]);
  return [
    k.metal(k.box(0, 95, 18, 80, 6)),
    k.metal(blade),
    k.erase(k.circle(0, 226, 7), k.glossy(k.box(0, 178, 42, 136, 21), berry)),
  ];
}

const FLAKES = {
  look: 'crumb',
  colors: [white, white, k.lighten(sky, 0.55), k.lighten(sky, 0.25)],
};
const SHAVINGS = { ...FLAKES, duration: -1, count: 22, angle: [140, 50], startSize: [17, 7] };

module.exports = [
  k.cut('p2_s1_bowl_1.png', BOWL_PLACE, bowl.back),
  k.cut('p2_s1_bowl_2.png', BOWL_PLACE, bowl.front),
  k.frames('Bowl_ice%d.png', 1, 4, bowlIce),
  // The handle must be long enough to meet the drop zone over the cone, where the hint ends.
  k.cut('spoon.png', { at: [160, 170], size: [320, 340] }, scoop()),
  k.picture('Spoon_In_ice.png', 124, 116, lump(-3, 14, 56, 42, 8)),
  k.cut(
    'Ph4_Knife new.png',
    { at: [170, 150], size: [340, 300] },
    k.at(120, 100, k.lifted(spatula(), 6), { rotate: 48 }),
  ),

  powder('makeice_Particl.plist', {
    ...FLAKES,
    count: 70,
    life: [0.38, 0.05],
    area: [22, 12],
    speed: [50, 30],
  }),
  powder('icePour.plist', {
    ...FLAKES,
    count: 70,
    life: [0.42, 0.08],
    area: [22, 14],
    angle: [-125, 20],
  }),
  crumbs('Kife_Partical.plist', SHAVINGS),
  crumbs('Kife_Partical1.plist', { ...SHAVINGS, angle: [40, 50] }),
];
