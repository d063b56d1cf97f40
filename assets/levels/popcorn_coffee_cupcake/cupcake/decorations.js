// What goes on a cupcake: cream, sprinkles, fruits and toppings, five of each.
const k = require('../../../kit/draw');

const { berry, cherry, cocoa, cream, crust, dough, grape, lemon, lime, mint } = k.palette;
const { orange, pink, sky, white } = k.palette;

// Cream

const CREAMS = [
  pink,
  k.mix(cream, white, 0.3),
  k.lighten(mint, 0.25),
  k.lighten(sky, 0.3),
  k.lighten(grape, 0.3),
];

/** Plump enough to lie under every place where a sprinkle may land. */
function frosting(color) {
  const coil = (y, half, thick) => {
    const outline = [
      [-1, -0.1],
      [-0.66, 0.42],
      [0.55, 0.56],
      [1, 0.06],
      [0.6, -0.44],
      [-0.55, -0.52],
    ];
    const shape = k.smooth(outline.map(([u, v]) => [u * half, y + v * thick]));
    const ridges = [-0.24, 0.06].map((v) => {
      const points = [
        [-0.9 * half, y + v * thick],
        [0, y + (v - 0.08) * thick],
        [0.92 * half, y + (v + 0.3) * thick],
      ];
      const ridge = k.curve(points, [1, 5, 1]);
      return [
        k.soft(ridge, k.darken(color, 0.3), 1.6, 0.4),
        k.soft(ridge.move(0, 5), white, 1.6, 0.35),
      ];
    });
    return k.solid(shape, color, { gloss: 0.6, inside: ridges });
  };
  const tip = k.smooth([
    [-30, 148],
    [-16, 170],
    [10, 184, 'corner'],
    [26, 156],
    [0, 140],
  ]);
  return [coil(48, 92, 68), coil(92, 80, 62), coil(131, 54, 50), k.solid(tip, color)];
}

/** Upright, with its tip on the origin. */
function cone(color) {
  const bag = k.symmetric([
    [0, 104],
    [22, 94],
    [27, 72],
    [9, 18, 'corner'],
    [0, 18, 'corner'],
  ]);
  const dots = k.flat(bag, k.pattern.dots(null, white, 18), 0.55);
  return [
    k.solid(k.taper(0, 112, 28, 8, 22, 4), k.darken(color, 0.1)),
    k.glossy(bag, color, { inside: dots }),
    k.solid(k.box(0, 103, 18, 7, 3), berry),
    k.metal(k.taper(0, 11, 20, 7, 22, 2)),
  ];
}

// Sprinkles

function strand(color, degrees) {
  const shape = k.box(0, 0, 22, 8, 4).rotate(degrees);
  return k.glossy(shape, color);
}

/** The first kind of each bottle, and a second for the first bottle. */
const SPRINKLES = [
  { cap: sky, kinds: [strand(sky, 35), strand(lemon, -40)] },
  { cap: orange, kinds: [k.glossy(k.star(0, 0, 12, { round: 1.5 }), k.mix(lemon, orange, 0.3))] },
  { cap: berry, kinds: [k.glossy(k.heart(0, 0, 10), cherry)] },
  { cap: grape, kinds: [k.ball(0, 0, 8, grape)] },
  { cap: lime, kinds: [k.glossy(k.drop(0, -1, 8).scale(1.15, 0.95), k.darken(cocoa, 0.2))] },
];

/** Upright, with its mouth on the origin. */
function shaker({ cap, kinds }) {
  const jar = k.box(0, -64, 60, 84, 16);
  const piece = (_, i) => kinds[i % kinds.length];
  const lid = k.box(0, -13, 56, 26, 11);
  return [
    k.solid(jar, k.lighten(cap, 0.55)),
    k.glass(jar),
    k.clip(jar, k.scatter(jar.scale(0.82), 20, piece, { sizes: [0.7, 0.85], spin: 50 })),
    k.edge(jar, cap, 2.5),
    k.glossy(lid, cap),
    [-14, 0, 14].map((x) => k.flat(k.circle(x, -8, 3), k.darken(cap, 0.55))),
  ];
}

// Fruits and toppings

function orangeSlice() {
  const segments = k.times(8, (i) => k.flat(k.wedge(0, 0, 31, i * 45 + 4, i * 45 + 41), orange));
  return [
    k.solid(k.circle(0, 0, 40), k.darken(orange, 0.05)),
    k.flat(k.circle(0, 0, 35), cream),
    segments,
    k.flat(k.circle(0, 0, 4), cream),
    k.shine(k.circle(0, 0, 38)),
  ];
}

const stockFruit = (name) => k.stock(name, 0, 0, 90);
const FRUITS = [
  ...['strawberry', 'cherries', 'blueberries', 'kiwi-fruit'].map(stockFruit),
  orangeSlice(),
];

function doughnut(color) {
  const icing = k.blob(0, 2, 30, 29, { wobble: 0.07, lumps: 12 }).minus(k.circle(0, 1, 12));
  return [
    k.solid(k.ring(0, 0, 35, 34, 26), k.mix(dough, crust)),
    k.glossy(icing, color, { inside: k.texture.sprinkles(icing, { size: 8, count: 14 }) }),
  ];
}

function lollipop() {
  const disc = k.circle(0, 0, 33);
  const whirl = k.times(60, (_, t) => k.polar(34 * t, 900 * t));
  return k.glossy(disc, white, {
    inside: k.flat(
      k.band(whirl, () => 7.5),
      grape,
    ),
  });
}

function biscuit(shape, color) {
  return [k.solid(shape, k.mix(dough, crust)), k.glossy(shape.scale(0.78), color)];
}

const TOPPINGS = [
  doughnut(berry),
  biscuit(k.star(0, -2, 39, { round: 6, inner: 0.58 }), lemon),
  doughnut(cocoa),
  biscuit(k.heart(0, 0, 35), cherry),
  lollipop(),
];

/** On a pick, which holds it clear of the fruit in front. */
const onPick = (drawing) => [
  k.solid(k.box(0, -32, 7, 32, 3), k.palette.wood),
  k.at(0, 13, drawing),
];

module.exports = [
  k.family('Cupcake_ConeItem_%d.png', CREAMS, (name, color) =>
    k.picture(name, 190, 185, k.at(0, -92.5, frosting(color))),
  ),
  k.family('Cupcake_PanelCone_%d.png', CREAMS, (name, color) =>
    k.picture(name, 80, 105, k.lifted(k.at(10, -49, cone(color), { scale: 0.8 }), 2)),
  ),
  // The tip is in the lower-left corner.
  k.family('Cupcake_UseCone_%d.png', CREAMS, (name, color) =>
    k.picture(name, 96, 104, k.at(-44, -48, cone(color), { rotate: 41, scale: 0.92 })),
  ),

  k.family('Cupcake_PanelBottle_%d.png', SPRINKLES, (name, bottle) =>
    k.picture(name, 80, 105, k.at(0, 47, shaker(bottle), { scale: 0.9 })),
  ),
  // The mouth is in the lower-right corner.
  k.family('Cupcake_UseBottle_%d.png', SPRINKLES, (name, bottle) =>
    k.picture(name, 140, 140, k.at(40, -40, shaker(bottle), { rotate: 135, scale: 1.08 })),
  ),
  SPRINKLES.map(({ kinds }, i) =>
    kinds.map((kind, n) =>
      k.picture(`Cupcake_BottleItem_${i + 1}_${n}.png`, 30, 30, k.lifted(kind, 1)),
    ),
  ),

  k.family('Cupcake_FruitsPanel_%d.png', FRUITS, (name, fruit) =>
    k.fitted(name, 80, 105, fruit, { margin: 6 }),
  ),
  k.family('Cupcake_UseFruits_%d.png', FRUITS, (name, fruit) =>
    k.fitted(name, 82, 82, k.lifted(fruit, 2)),
  ),
  k.family('Cupcake_Donut_Toping_%d.png', TOPPINGS, (name, topping) =>
    k.picture(name, 80, 98, onPick(topping)),
  ),
];
