// The burger level's thumbnail and how-to pages, made of the level's own drawings.
const k = require('../../kit/draw');
const food = require('../../levels/burger_pizza/burger/food');
const stages = require('../../levels/burger_pizza/burger/stages');
const { levelCards, drag, stir, cheer } = require('../level_cards');

/** Brings a point of the canvas to height `y` in the middle of the page. */
const framed = (still, [focusX, focusY], y, scale) =>
  k.at(0, y, k.at(-focusX, -focusY, still), { scale });

module.exports = levelCards(7, {
  color: k.palette.orange,
  subject: k.at(0, 22, food.burger(), { scale: 0.72 }),
  pages: [
    [framed(stages.slicing(), [385, 482], -62, 0.62), drag([66, -150], [0, -165], [-120, -145])],
    [framed(stages.frying(), [448, 520], -80, 0.74), stir(-52, -28, 98, 56)],
    [
      framed(stages.stacking(), [385, 482], -125, 0.62),
      k.at(95, 140, food.tomato(), { scale: [0.9, 1.1], rotate: 10 }),
      drag([110, 120], [10, 100], [-22, 35]),
    ],
    [framed(stages.serving(), [375, 520], -110, 0.72), cheer(20, 30, 165)],
  ],
});
