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
  subject: k.at(0, -18, [floss.cottonCandy(), sprinkles, k.at(0, 40, bow)], {
    scale: 0.54,
    rotate: 8,
  }),
  pages: [
    [
      machine(),
      k.pour([8, 112], [0, 20], 12, strawberry.color),
      k.at(40, 130, [stall.spoon(), stall.spoonful(strawberry)], { rotate: -24, scale: 0.8 }),
      drag([165, 150], [140, 90], [85, 55]),
    ],
    [
      machine(floss.swirl(strawberry.color)),
      k.at(205, 125, floss.cottonCandy([0]), { rotate: -108, scale: 0.62 }),
      stir(0, 0, 150, 55),
    ],
    [inStand([floss.cottonCandy(), sprinkles]), tap(50, 60)],
    [
      inStand([floss.cottonCandy(), sprinkles, k.at(0, 304, floss.bag(floss.WRAPS[0])), bow]),
      cheer(0, 40, 175),
    ],
  ],
});
