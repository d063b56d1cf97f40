// The coffee level's thumbnail and how-to pages, made of the level's own drawings.
const k = require('../../kit/draw');
const food = require('../../levels/popcorn_coffee_cupcake/coffee/food');
const tools = require('../../levels/popcorn_coffee_cupcake/coffee/tools');
const ware = require('../../levels/popcorn_coffee_cupcake/coffee/kitchenware');
const { levelCards, tap, drag, stir, cheer, standing } = require('../level_cards');

const { cocoa, cream, mint, wood } = k.palette;
const { COLORS } = food;
const { bowl, cup, pot, whole } = ware;

const steamingCup = [whole(cup), k.steam(0, 126, 90, 80)];
const bowlOf = (x, ...contents) => standing(x, -180, bowl.holding(contents), { scale: 1.3 });

const adding = [
  bowlOf(50, bowl.liquid(COLORS.milk, 0.86)),
  standing(-155, -150, tools.coffeeJar(false), { scale: 0.7, width: 120 }),
  k.pour([48, 92], [34, -80], 17, COLORS.milk),
  k.at(160, 40, tools.carton(), { rotate: -40, scale: 0.62 }),
  drag([-140, 20], [-90, 90], [-10, 120]),
];

const blending = [
  bowlOf(0, food.brew(bowl, 0.88), k.at(0, 50, tools.blender(true), { scale: 0.62 })),
  stir(0, 110, 120, 36),
];

const brewing = [
  k.shadow(0, -204, 380, 40),
  k.solid(k.box(0, -160, 330, 92, 16), cream),
  k.slab(k.taper(0, -72, 290, 340, 100, 18), 10, k.lighten(mint, 0.4)),
  k.at(0, -90, [ware.burner(true), k.at(0, 48, [whole(pot), k.steam(0, 180, 130, 130)])], {
    scale: 0.72,
  }),
  k.at(0, -166, ware.stoveSwitch(true), { scale: 0.7 }),
  tap(8, -166),
];

const serving = [
  k.at(-115, -160, steamingCup, { scale: 0.8 }),
  k.at(100, -160, whole(cup), { scale: 0.8 }),
  k.pour([68, 32], [98, -74], 14, COLORS.coffee),
  k.at(-50, 22, whole(pot), { rotate: 50, scale: 0.56 }),
  cheer(0, -10, 180),
  tap(-26, 44),
];

module.exports = levelCards(6, {
  color: k.mix(cocoa, wood, 0.35),
  subject: [
    k.at(-6, 46, steamingCup, { scale: 1.08 }),
    k.lifted(food.cookie(92, 22, 42), 3),
    food.bean(-104, 16, 16, 60),
    food.bean(-74, 4, 15, -50),
  ],
  pages: [adding, blending, brewing, serving],
});
