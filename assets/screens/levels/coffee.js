// The coffee level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, tap, drag, cheer, standing } = require('../level_cards');

const { berry, mint, cocoa, cream, lime, white, slate } = k.palette;

const mug = k.mug(170, 125, berry, { inside: k.flat(k.heart(0, 42, 30), cream) });
const brew = mug.liquid(cocoa, 0.88);
const served = (...contents) => [
  k.at(0, 12, k.plate(260, white, { tilt: 0.26 })),
  k.at(0, 24, mug.holding(brew, contents)),
];
const topped = served(
  k.swirl(0, 108, 140, 105),
  k.texture.sprinkles(k.ellipse(0, 150, 42, 30), { count: 16 }),
);

const bean = (x, y, rotate) =>
  k.at(
    x,
    y,
    [k.glossy(k.ellipse(0, 0, 17, 23), cocoa), k.flat(k.box(0, 0, 3, 38, 1), k.darken(cocoa, 0.5))],
    { rotate },
  );
const machine = [
  k.shadow(0, -178, 300, 44),
  k.glossy(k.box(0, -25, 240, 300, 34), mint),
  k.hollow(k.box(0, -75, 190, 160, 20), k.lighten(slate, 0.5)),
  k.metal(k.box(0, 2, 50, 34, 8)),
  k.lamp(60, 70, 20, lime),
  k.knob(-55, 70, 24, berry),
];
const underSpout = (drawing) => k.at(0, -142, drawing, { scale: 0.62 });

module.exports = levelCards(6, {
  color: k.mix(cocoa, k.palette.wood, 0.35),
  subject: topped,
  pages: [
    [
      k.at(-45, -10, [machine, underSpout(mug)]),
      bean(140, 150, 20),
      bean(172, 128, -40),
      bean(170, 172, 70),
      drag([135, 130], [70, 180], [0, 155]),
    ],
    [machine, underSpout(mug.holding(brew)), k.pour([0, -14], [0, -70], 10, cocoa), tap(60, 70)],
    [
      standing(-30, -180, served(), { scale: 1.15 }),
      k.at(150, 70, k.jug(90, 110, white), { rotate: -60 }),
      tap(140, 85),
    ],
    [standing(0, -180, topped, { scale: 1.3 }), cheer(0, 10, 170)],
  ],
});
