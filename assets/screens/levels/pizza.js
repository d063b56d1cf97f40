// The pizza level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, drag, rub, stir, cheer, standing } = require('../level_cards');

const { cherry, lemon, leaf, lime, sky, crust, dough, cream } = k.palette;

const disc = (radius) => k.circle(0, 0, radius);
const sauced = [k.solid(disc(125), crust), k.hollow(disc(106), cherry)];
const cheese = k.solid(k.blob(0, 0, 98, 98, { lumps: 11 }), k.mix(lemon, cream, 0.35), {
  depth: 4,
});
const toppings = k.times(6, (i) => {
  const slice = k.circle(...k.polar(64, i * 60 + 30), 19);
  return [
    k.solid(slice, cherry, {
      depth: 3,
      inside: k.texture.specks(slice, { count: 6, color: cream }),
    }),
    k.solid(k.leaf(...k.polar(i % 2 ? 30 : 82, i * 60), 13).rotate(i * 70), leaf, { depth: 2 }),
  ];
});
const cuts = k.times(3, (i) =>
  k.flat(k.box(0, 0, 3, 240).rotate(i * 60), k.darken(crust, 0.3), 0.6),
);
const pizza = [sauced, cheese, toppings];
const lying = (drawing) => k.at(0, -105, k.lifted(drawing), { scale: [1.45, 0.78] });

const bowl = k.bowl(270, 120, sky);

module.exports = levelCards(8, {
  color: k.mix(lime, leaf, 0.7),
  subject: k.at(0, 122, [pizza, cuts]),
  pages: [
    [
      standing(0, -165, bowl.holding(bowl.liquid(dough, 0.85)), { width: 250 }),
      stir(0, -40, 95, 42),
    ],
    [
      lying(k.solid(disc(120), dough)),
      k.at(0, -80, k.rollingPin(380)),
      rub([110, 10], [110, -150]),
    ],
    [
      lying([sauced, cheese]),
      k.stock('tomato', 130, 130, 100),
      drag([120, 115], [35, 85], [0, -20]),
    ],
    [k.at(0, -25, k.lifted([pizza, cuts]), { scale: 1.3 }), cheer(0, 0, 195)],
  ],
});
