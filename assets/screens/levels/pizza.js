// The pizza level's thumbnail and how-to pages, made of the level's own drawings.
const k = require('../../kit/draw');
const food = require('../../levels/burger_pizza/pizza/food');
const ware = require('../../levels/burger_pizza/pizza/kitchenware');
const bowl = require('../../levels/burger_pizza/pizza/mixing_bowl');
const { levelCards, arrow, rub, tap, cheer, standing } = require('../level_cards');

const { cocoa, grape, leaf, lime, sky } = k.palette;

const cuts = k.times(2, (i) => k.flat(k.box(0, 0, 5, 430).rotate(40 + i * 90), cocoa, 0.8));
const served = [food.pizza({ baked: true }), cuts];
const lying = (drawing) => k.at(0, -125, k.lifted(drawing), { scale: [0.85, 0.4] });
const fullBowl = [
  bowl.back(),
  bowl.dough(),
  k.at(370, 410, k.whisk(300, grape), { rotate: 14 }),
  bowl.front(),
];

module.exports = levelCards(8, {
  color: k.mix(lime, leaf, 0.7),
  subject: k.at(0, 126, served, { scale: 0.58 }),
  pages: [
    [
      standing(150, -85, ware.flourBag(), { scale: 0.6, width: 190 }),
      k.at(-25, -165, k.at(-378, -226, fullBowl), { scale: 0.6 }),
      tap(-2, 60),
    ],
    [
      lying([k.solid(k.circle(0, 0, 235), sky, { depth: 6 }), food.dough(0.75)]),
      k.lifted(k.at(0, -95, ware.rollingPin(), { scale: 0.74 })),
      rub([90, 0], [90, -170]),
    ],
    [
      lying([food.dough(1), food.sauce(), food.toppings(4)]),
      k.at(120, 130, food.TOPPINGS.meat(), { scale: 1.6 }),
      arrow([
        [55, 125],
        [10, 60],
        [0, -60],
      ]),
      tap(125, 120),
    ],
    [k.at(0, -25, k.lifted(served), { scale: 0.76 }), cheer(0, 0, 195)],
  ],
});
