// The popcorn level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, arrow, tap, drag, cheer, standing } = require('../level_cards');

const { cherry, lemon, sky, berry, cream, white } = k.palette;

const puffs = (area, count) => k.scatter(area, count, (_, i) => k.popcorn(0, 0, 23, cream, i + 1));
const carton = [
  k.solid(k.ellipse(0, 170, 84, 48), k.mix(cream, lemon, 0.5)),
  puffs(k.ellipse(0, 186, 88, 50), 26),
  k.solid(k.taper(0, 80, 190, 136, 160, 12), k.pattern.stripes(white, cherry, 44)),
  k.at(0, 80, k.button(78, lemon, 'star')),
];

const pot = k.pot(220, 100, sky);
const stove = [k.glossy(k.box(0, -165, 320, 70, 22), berry), k.knob(105, -167, 22, lemon)];
const cooking = (...contents) => [
  k.shadow(0, -198, 350, 40),
  stove,
  k.at(0, -115, pot.holding(contents)),
];
const kernels = pot.liquid(lemon, 0.8, { inside: k.texture.pearls });

const ribbon = k.flat(k.box(0, 80, 34, 170), cherry);
const gift = [
  k.glossy(k.box(0, 62, 150, 124, 14), lemon, { inside: ribbon }),
  k.solid(k.box(0, 132, 170, 40, 12), lemon, { inside: ribbon }),
  k.stock('ribbon', 0, 160, 90),
];

module.exports = levelCards(5, {
  color: k.palette.blue,
  subject: carton,
  pages: [
    [cooking(), k.stock('ear-of-corn', 130, 140, 120), drag([120, 120], [40, 115], [0, 50])],
    [cooking(kernels, puffs(k.ellipse(0, 170, 110, 80), 13)), tap(105, -150)],
    [
      standing(0, -185, carton, { scale: 1.2 }),
      k.stock('butter', 140, 165, 110),
      drag([140, 145], [90, 150], [45, 120]),
    ],
    [
      standing(-115, -150, carton, { scale: 0.75 }),
      standing(95, -165, gift),
      arrow([
        [-100, 65],
        [-20, 115],
        [60, 65],
      ]),
      cheer(70, 20, 130),
    ],
  ],
});
