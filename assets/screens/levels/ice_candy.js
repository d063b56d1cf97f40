// The ice-candy level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, tap, drag, cheer, standing } = require('../level_cards');

const { berry, orange, lemon, lime, sky, frost, wood } = k.palette;

const body = k.box(0, 155, 124, 190, 46);
const stripes = (colors) =>
  colors.map((color, i) => k.flat(k.wave(0, 30 + 50 * (4 - i), 150, 104), color));
const candy = (colors) => k.glossy(body, frost, { inside: stripes(colors) });
const stick = k.solid(k.box(0, 45, 30, 90, 15), k.lighten(wood, 0.3));
const lolly = (colors) => [stick, candy(colors)];

const FRUITY = [berry, orange, lemon, lime];
const mould = [k.solid(k.box(0, 155, 160, 226, 58), sky), candy(FRUITY)];

module.exports = levelCards(2, {
  color: sky,
  subject: [
    k.at(-25, 0, lolly([k.palette.grape, berry, k.palette.pink, k.palette.cream]), {
      rotate: -20,
      scale: 0.9,
    }),
    k.at(20, 0, lolly(FRUITY), { rotate: 14 }),
  ],
  pages: [
    [
      standing(-50, -165, k.at(0, -42, mould), { width: 170 }),
      k.at(130, 150, k.bottle(70, 140, berry), { rotate: -115 }),
      k.pour([0, 88], [-40, 20], 12, berry),
      tap(100, 125),
    ],
    [
      standing(-70, -165, k.at(0, -42, mould), { width: 170 }),
      k.stock('kiwi-fruit', 135, 110, 100),
      drag([130, 95], [60, 70], [10, 10]),
    ],
    [
      k.glossy(k.box(0, 0, 290, 370, 36), k.darken(sky, 0.1)),
      k.hollow(k.box(0, 0, 240, 320, 22), frost),
      k.at(0, -140, lolly(FRUITY)),
      k.stock('snowflake', -85, 110, 60),
      k.stock('snowflake', 88, 60, 48),
      tap(130, -50),
    ],
    [
      k.at(-20, -190, k.erase(k.scallop(52, 238, 42, 42, { bumps: 7 }), lolly(FRUITY)), {
        scale: 1.4,
        rotate: 5,
      }),
      cheer(0, 30, 160),
      tap(50, 60),
    ],
  ],
});
