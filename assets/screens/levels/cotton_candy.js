// The cotton-candy level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, tap, drag, stir, cheer, standing } = require('../level_cards');

const { berry, pink, lemon, sky, grape, steel, white } = k.palette;

const stick = k.solid(k.taper(0, 55, 30, 12, 110, 6), k.pattern.stripes(white, berry, 18, 50));
const floss = [
  stick,
  k.fluff(0, 128, 88, 52, k.lighten(sky, 0.3)),
  k.fluff(0, 186, 78, 58, pink, { seed: 2 }),
];
const sweets = k.texture.sprinkles(k.ellipse(0, 160, 62, 62), { count: 26 });
const finished = [floss, sweets, k.stock('ribbon', 0, 66, 70)];

const drum = k.bowl(300, 90, steel);
const machine = (...contents) =>
  standing(
    0,
    -190,
    [
      k.glossy(k.taper(0, 40, 210, 250, 90, 20), berry),
      k.knob(0, 26, 22, lemon),
      k.at(0, 78, drum.holding(contents)),
    ],
    { width: 300 },
  );

module.exports = levelCards(4, {
  color: grape,
  subject: finished,
  pages: [
    [
      machine(),
      k.at(150, 170, k.bottle(70, 130, pink), { rotate: -115 }),
      k.pour([30, 114], [0, -20], 12, pink),
      tap(115, 140),
    ],
    [
      machine(k.fluff(0, 95, 110, 30, pink)),
      k.at(10, 225, floss, { rotate: 180, scale: 0.9 }),
      stir(0, 0, 130, 50),
    ],
    [
      k.at(-55, -190, [floss, sweets], { scale: 1.35 }),
      k.stock('star', 150, 140, 76),
      drag([145, 125], [95, 125], [50, 95]),
    ],
    [k.at(0, -195, finished, { scale: 1.45 }), cheer(0, 30, 175)],
  ],
});
