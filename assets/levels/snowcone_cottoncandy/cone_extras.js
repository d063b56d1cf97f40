// The stickers and spoons that finish a snow cone.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, pink, blue, white } = k.palette;

const STICKERS = [
  'penguin',
  'rainbow',
  'unicorn',
  'butterfly',
  'snowman-without-snow',
  'sun-with-face',
  'dolphin',
  'crown',
];

const charm = (name) => k.stock(name, 0, 0, 84);
const blossom = [
  k.glossy(k.scallop(0, 0, 40, 40, { bumps: 6, depth: 0.35 }), pink),
  k.ball(0, 0, 13, lemon),
];

// Each spoon's colour, and the charm on its handle.
const SPOONS = [
  [berry, k.glossy(k.heart(0, 0, 38), berry)],
  [blue, k.glossy(k.star(0, 0, 46), lemon)],
  [lime, blossom],
  [grape, charm('unicorn')],
  [orange, charm('cat-face')],
  [mint, charm('panda')],
  [lemon, charm('frog')],
  [sky, charm('dog-face')],
  [pink, charm('strawberry')],
  [lime, charm('watermelon')],
  [orange, charm('pineapple')],
  [cherry, charm('cherries')],
  [sky, charm('tropical-fish')],
  [mint, charm('lady-beetle')],
  [grape, charm('rocket')],
  [berry, charm('gem-stone')],
];

/** Upright, with the middle of its scoop on the origin. */
function spoon([color, topper], length) {
  const handle = k.taper(0, length / 2 + 10, 22, 15, length - 20, 7);
  const scoop = k.ellipse(0, 0, 28, 38);
  return [
    k.solid(handle, color, { inside: k.flat(handle, k.pattern.stripes(color, white, 30, 55)) }),
    k.solid(scoop, color),
    k.hollow(scoop.scale(0.74), k.lighten(color, 0.2)),
    k.at(0, length, k.sticker(topper, 2)),
  ];
}

/** Its tip is under the ice, which shows through a shaded dent. */
function plantedSpoon(design) {
  const aboveIce = k.wave(0, -158, 200, 300, { waves: 9, swell: 2.5 }).rotate(180, [0, -8]);
  const planted = [
    k.soft(k.ellipse(0, -8, 35, 9), k.palette.plum, 3, 0.4),
    k.clip(aboveIce, k.lifted(spoon(design, 180), 4)),
  ];
  return k.at(20, 6, planted, { rotate: 32 });
}

module.exports = [
  k.family('ph2_part6_DecorationPanel5_%d.png', STICKERS, (name, stock) =>
    k.picture(name, 124, 124, k.lifted(k.sticker(k.stock(stock, 0, 1, 100), 4), 2)),
  ),
  k.family('ph2_part6_DecorationPanel6_%d.png', SPOONS, (name, design) =>
    k.fitted(name, 120, 136, k.at(0, 0, spoon(design, 125), { rotate: 25 })),
  ),
  k.family('ph2_part6_DecorationPanelUseItem6_%d.png', SPOONS, (name, design) =>
    k.picture(name, 350, 430, plantedSpoon(design)),
  ),
];
