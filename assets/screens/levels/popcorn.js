// The popcorn level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { DESIGNS, wrappedGift } = require('../../levels/popcorn_coffee_cupcake/gift_box/box');
const food = require('../../levels/popcorn_coffee_cupcake/popcorn/food');
const { wholeMachine } = require('../../levels/popcorn_coffee_cupcake/popcorn/machine');
const { levelCards, arrow, hand, tap, drag, cheer, standing } = require('../level_cards');

const [flavour] = food.FLAVOURS;
const carton = food.carton(food.CARTONS[0]);
const bowlOfCorn = [food.bowl.holding(food.cornInBowl(flavour)), food.flavourLabel(flavour)];
const fullScoop = [food.scoop(), k.at(0, -6, food.popcornHeap(180, 86))];

const strays = (...places) => places.map(([x, y], i) => k.at(x, y, food.puff(21, i + 1)));
const popped = k.at(274, 296, food.popcornHeap(236, 62));
const popping = [popped, strays([320, 520], [352, 450], [220, 400], [300, 392], [350, 560])];
const machineAt = (x, options) => k.at(x, -190, wholeMachine(options), { scale: 0.61 });

module.exports = levelCards(5, {
  color: k.palette.blue,
  subject: [k.at(0, 0, carton.full, { scale: 0.92 }), strays([-100, 10], [96, 14], [126, 2])],
  pages: [
    [
      machineAt(-70),
      standing(122, -150, bowlOfCorn, { scale: 0.7 }),
      drag([130, -70], [105, 15], [20, 50]),
    ],
    [machineAt(0, { isOn: true, contents: popping }), tap(0, -140)],
    [
      machineAt(-80, { contents: popped }),
      k.at(128, -185, [carton.back, carton.front], { scale: 0.68 }),
      k.at(50, 110, fullScoop, { scale: 0.55 }),
      arrow([
        [55, 58],
        [85, 5],
        [115, -30],
      ]),
      hand(135, 120),
    ],
    [k.at(0, -185, wrappedGift(DESIGNS[0], carton.full), { scale: 0.7 }), cheer(0, 10, 185)],
  ],
});
