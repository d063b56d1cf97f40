// The cotton-candy level's thumbnail and how-to pages, made of the level's own drawings.
const k = require('../../kit/draw');
const floss = require('../../levels/snowcone_cottoncandy/cotton_candy/floss');
const machines = require('../../levels/snowcone_cottoncandy/cotton_candy/machines');
const stall = require('../../levels/snowcone_cottoncandy/cotton_candy/stall');
const { levelCards, tap, drag, stir, cheer } = require('../level_cards');

const [strawberry] = floss.FLAVOURS;

function machine(contents) {
  const whole = machines.assembled(machines.tableMachine(), k.at(546, 384, contents));
  return k.at(0, -190, k.at(-546, -90, whole), { scale: 0.62 });
}

const sprinkles = k.texture.sprinkles(k.ellipse(0, 385, 115, 135), { count: 34, size: 13 });
const bow = k.at(0, 86, floss.bow(floss.RIBBONS[1]));
const inStand = (drawing) => k.at(0, -170, [drawing, k.at(0, 24, floss.stand())], { scale: 0.66 });

module.exports = levelCards(4, {
  color: k.palette.grape,
  subject: k.at(-10, -8, [floss.cottonCandy(), sprinkles, k.at(0, 40, bow)], {
    scale: 0.48,
    rotate: 8,
  }),
  pages: [
    [
      machine(),
      k.texture.specks(k.taper(3, 66, 14, 44, 96), {
        count: 170,
        size: 2.4,
        color: strawberry.color,
      }),
      k.at(40, 130, [stall.spoon(), stall.spoonful(strawberry)], { rotate: -24, scale: 0.8 }),
      drag([135, 168], [135, 100], [85, 55]),
    ],
    [
      machine(floss.swirl(strawberry.color)),
      k.at(205, 125, floss.cottonCandy([0]), { rotate: -108, scale: 0.62 }),
      stir(0, -14, 160, 50),
    ],
    [inStand([floss.cottonCandy(), sprinkles]), tap(50, 60)],
    [
      inStand([floss.cottonCandy(), sprinkles, k.at(0, 304, floss.bag(floss.WRAPS[0])), bow]),
      cheer(0, 40, 175),
    ],
  ],
});
