// Coffee, milk and sugar, and what they become in the bowl.
const k = require('../../../kit/draw');

const { cream, crust, dough, white } = k.palette;

const COLORS = {
  milk: '#fffdf6',
  grounds: '#74402a',
  coffee: '#a8683c',
  crema: '#e6b983',
  sugar: '#ffffff',
};
const { milk, grounds, coffee, crema, sugar } = COLORS;

function bean(x, y, size, rotate = 0) {
  const crease = [
    [0, 0.85],
    [-0.12, 0.3],
    [0.12, -0.3],
    [0, -0.85],
  ].map(([u, v]) => [u * size, v * size]);
  const body = k.solid(k.ellipse(0, 0, size * 0.72, size), grounds, { gloss: 0.5 });
  const groove = k.flat(k.curve(crease, [1, size * 0.2, 1]), k.darken(grounds, 0.6));
  return k.at(x, y, [body, groove], { rotate });
}

function sugarCube(x, y, size, rotate = 0) {
  const top = k.box(0, size * 0.3, size, size * 0.62, size * 0.16);
  const inside = k.texture.specks(top, { size: 1, color: k.palette.steel });
  return k.at(x, y, k.slab(top, size * 0.6, sugar, { side: '#e3e6f5', inside }), { rotate });
}

function cookie(x, y, radius, seed = 1, tilt = 0.62) {
  const top = k.blob(x, y, radius, radius * tilt, { wobble: 0.04, seed });
  const chips = k.texture.chips(top.scale(0.86), { size: radius * 0.14, count: 8, seed });
  return k.slab(top, radius * 0.18, k.mix(dough, crust, 0.4), { inside: chips });
}

// What lies in the mixing bowl is seen from above and turns, so all of it is round.

const POOL_RADIUS = 156;
const POOL = k.circle(0, 0, POOL_RADIUS);

function spirals(count, color, width, opacity, start = 0) {
  return k.times(count, (arm) => {
    const points = k.times(60, (_, t) =>
      k.polar(k.lerp(6, POOL_RADIUS - 14, t), start + (arm * 360) / count + t * 400),
    );
    const streak = k.band(points, (t) => 1 + width * Math.sin(Math.PI * t));
    return k.soft(streak, color, 1.6, opacity);
  });
}

const froth = (count, seed) => k.texture.bubbles(POOL.scale(0.94), { count, size: 6, seed });

function milkPool() {
  const ripples = [0.3, 0.55, 0.78].map((share) =>
    k.edge(POOL.scale(share), k.darken(cream, 0.12), 4, { opacity: 0.25 }),
  );
  return [k.flat(POOL, k.outward(milk, [milk, 1, 0.8], '#f3e6d8')), k.blur(1.5, ripples)];
}

function coffeePool() {
  const foam = k.scallop(0, 0, POOL_RADIUS - 14, POOL_RADIUS - 14, { bumps: 22, depth: 0.05 });
  return [
    k.flat(POOL, crema),
    k.soft(foam, k.mix(coffee, crust, 0.2), 4),
    spirals(3, crema, 13, 0.8),
    spirals(3, grounds, 9, 0.35, 55),
    froth(26, 3),
  ];
}

function powder(x, y, radius, color, grains, seed) {
  const pile = k.blob(x, y, radius, radius * 0.94, { seed, lumps: 19, wobble: 0.08 });
  const peak = pile.scale(0.42).move(-radius * 0.14, radius * 0.2);
  const specks = (shape, count, paint) =>
    k.texture.specks(shape, { count, size: 1.8, color: paint, seed });
  return [
    k.soft(pile.scale(1.14), k.mix(grains, crema, 0.5), 7, 0.6),
    specks(pile.scale(1.5), 170, color),
    k.soft(pile.move(3, -5), k.mix(color, k.palette.plum, 0.18), 3),
    k.soft(pile.scale(0.92), color, 4),
    k.soft(peak, k.lighten(color, 0.2), 9),
    specks(pile.scale(1.14), 420, color),
    specks(pile, 260, grains),
  ];
}

const groundsOnMilk = () => powder(-14, 4, 74, grounds, k.lighten(grounds, 0.35), 2);
const sugarOnMilk = () => [
  powder(40, -8, 50, sugar, '#c9cfe8', 5),
  k.texture.sparkles(k.circle(40, -8, 42), { count: 4, size: 8, color: '#cfe6ff' }),
];

/** From the dry heap to the last streaks. */
const mixtures = () => [
  groundsOnMilk(),
  [groundsOnMilk(), sugarOnMilk()],
  [
    spirals(4, coffee, 24, 0.9),
    spirals(4, white, 10, 0.9, 45),
    k.texture.specks(POOL.scale(0.85), { count: 130, color: grounds }),
  ],
  [spirals(5, coffee, 22, 0.9), spirals(5, milk, 12, 0.9, 36), froth(40, 8)],
];

/** Coffee in a vessel, with a rim of foam. */
function brew(vessel, level, topping) {
  const inside = (surface) => [
    k.blur(2, k.edge(surface, crema, surface.height * 0.2)),
    k.texture.bubbles(surface, { count: 9, size: 3.2 }),
    topping && k.at(surface.x, surface.y, topping),
  ];
  return vessel.liquid(coffee, level, { inside });
}

module.exports = { COLORS, bean, sugarCube, cookie, milkPool, coffeePool, mixtures, brew };
