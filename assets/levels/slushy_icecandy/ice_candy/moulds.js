// The mould choice, and every picture that has a mould's shape.
const k = require('../../../kit/draw');
const candy = require('./drawings/candy');

const { SIZE, MOULDS, FLAVOURS, ROOM } = candy;
const { berry, white, cream, wood, lime } = k.palette;

/** Under the machine the mould is this much smaller. */
const POURING_SCALE = 345 / SIZE[1];

const large = (name, drawing, options) => k.picture(name, ...SIZE, drawing, options);
const small = (name, drawing) =>
  k.picture(name, 246, 345, k.at(0, 0, drawing, { scale: POURING_SCALE }));
const mask = (name, shape) => large(name, k.flat(shape, white), { exact: true });

function inBothSizes(format, draw) {
  return k.family(format, MOULDS, (name, mould) => [
    small(name, draw(mould)),
    large(`v3_${name}`, draw(mould)),
  ]);
}

function shop() {
  const shelf = [
    [110, 658].map((x) => k.solid(k.taper(x, 575, 30, 16, 70, 8), cream)),
    k.slab(k.taper(384, 640, 730, 770, 44, 14), 20, k.lighten(wood, 0.25)),
  ];
  return [
    k.room(ROOM, { horizon: 270, furnish: 'none', front: 130 }),
    k.lifted(shelf, 8, 0.2),
    k.awning(940, berry),
  ];
}

const chosenMark = k.at(76, -84, k.button(56, lime, 'tick', { rim: white }));

module.exports = [
  k.backdrop('view_1_bg.png', shop()),
  k.picture('Mould_shadow.png', 170, 40, k.shadow(4, 0, 160, 34)),
  k.family('Mould_off_%d.png', MOULDS, (name, mould) =>
    k.picture(name, 220, 320, candy.mouldOnStand(mould, false)),
  ),
  k.family('Mould_on_%d.png', MOULDS, (name, mould) =>
    k.picture(name, 220, 320, [candy.mouldOnStand(mould, true), chosenMark]),
  ),

  inBothSizes('up-part-%d.png', candy.mouldBlock),
  inBothSizes('back-part-%d.png', candy.mouldPane),
  // A little too large, since the juice lies a point or two beside its mould.
  FLAVOURS.map((flavour) =>
    inBothSizes(`${flavour.name}_c%d.png`, ({ cavity }) => [
      k.edge(cavity, flavour.color, 10),
      candy.juice(cavity, flavour),
    ]),
  ),
  k.family('v3_in-part-%d.png', MOULDS, (name, { cavity }) => mask(name, cavity)),
  k.family('inv_v3_in-part-%d.png', MOULDS, (name, { upright }) => mask(name, upright)),
  k.family('effect candy_%d.png', MOULDS, (name, mould) =>
    k.cut(
      name,
      { at: [379, 718], size: [470, 640] },
      k.at(390, 683, candy.frozenGloss(mould), { scale: 1.15 }),
    ),
  ),
];
