// The snow-cone level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, tap, drag, rub, cheer, standing } = require('../level_cards');

const { berry, lemon, sky, mint, grape, frost, white } = k.palette;

const dome = k.blob(0, 170, 84, 78, { wobble: 0.03 });
const syrups = [berry, lemon, sky].map((color, i) =>
  k.soft(k.box(i * 62 - 62, 170, 66, 190), color, 7),
);
const paper = k.solid(k.taper(0, 70, 172, 44, 140, 10), k.pattern.stripes(white, grape, 30, 20));
const rim = k.solid(k.box(0, 138, 184, 20, 10), grape);
const cone = (inside) => [k.ice(dome, frost, { inside }), paper, rim];
const finished = [cone(syrups), k.stock('cherries', 48, 236, 56)];

const bowl = k.bowl(270, 110, grape);
const cubes = [
  [-60, 118],
  [55, 120],
  [0, 135],
].map(([x, y]) => k.iceCube(x, y, 74, k.lighten(sky, 0.5)));

module.exports = levelCards(3, {
  color: k.darken(mint, 0.2),
  subject: finished,
  pages: [
    [
      standing(-30, -165, bowl.holding(cubes), { width: 250 }),
      k.iceCube(130, 140, 80, k.lighten(sky, 0.5)),
      drag([125, 125], [45, 120], [0, 55]),
    ],
    [standing(0, -185, cone(), { scale: 1.3, width: 110 }), rub([-95, 70], [95, 70])],
    [
      standing(-60, -185, cone(syrups.slice(0, 2)), { scale: 1.15, width: 110 }),
      k.at(165, 185, k.bottle(70, 140, sky), { rotate: -115 }),
      k.pour([36, 124], [0, 50], 12, sky),
      tap(130, 155),
    ],
    [standing(0, -185, finished, { scale: 1.35, width: 110 }), cheer(0, 30, 165)],
  ],
});
