// The slushy level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const { levelCards, tap, drag, cheer, standing } = require('../level_cards');

const { berry, lemon, sky, grape, steel, cherry } = k.palette;

const glass = k.tumbler(140, 170);
const layer = (color, level, from) =>
  glass.liquid(color, level, { from, inside: k.texture.crystals });
const layers = [layer(berry, 0.36, 0), layer(lemon, 0.68, 0.36), layer(sky, 0.98, 0.68)];
const straw = k.straw(
  [
    [20, 150],
    [38, 225],
    [70, 245],
  ],
  berry,
  13,
);
const heap = k.ice(k.mound(0, 160, 128, 62), sky);
const plain = glass.holding(layers, heap);
const slushy = [
  glass.holding(layers, straw, heap),
  k.stock('strawberry', -66, 172, 62, { rotate: -15 }),
];

const tinted = (i) => k.tint([sky, grape, k.palette.mint][i], 0.7, [glass, glass]);

const machine = [
  k.glossy(k.box(0, 20, 270, 330, 36), grape),
  k.hollow(k.box(0, -40, 210, 180, 22), k.lighten(grape, 0.55)),
  k.metal(k.box(0, 56, 44, 44, 10)),
  k.ice(k.box(0, 125, 200, 80, 20), berry),
  k.metal(
    k.line(
      [
        [130, 50],
        [172, 120],
      ],
      14,
    ),
    steel,
  ),
  k.ball(172, 125, 24, cherry),
];

module.exports = levelCards(1, {
  color: berry,
  subject: k.at(0, 8, slushy),
  pages: [
    [
      [-135, 0, 135].map((x, i) => standing(x, -140, tinted(i), { scale: 0.8, width: 150 })),
      tap(0, -70),
    ],
    [
      k.at(-25, 0, [
        machine,
        k.pour([0, 36], [0, -90], 20, berry),
        k.at(0, -125, glass.holding(layers[0]), { scale: 0.7 }),
      ]),
      drag([150, 120], [165, 40], [160, -40]),
    ],
    [
      standing(-50, -165, plain, { scale: 1.2, width: 150 }),
      k.stock('strawberry', 145, 130, 90),
      drag([140, 110], [85, 110], [45, 75]),
    ],
    [
      child('girl', 105, -250, { height: 420, pose: 'cheeks', mood: 'yummy' }),
      standing(-85, -175, slushy, { scale: 1.1, width: 150 }),
      cheer(-85, 20, 110),
    ],
  ],
});
