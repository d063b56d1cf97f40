// Finished treats for the splash, the story and the home screen. Each stands on the origin.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, grape, cream, white, pink, cherry, dough, crust } =
  k.palette;

/** About 200 wide and 400 high. */
function slushy(colors = [berry, lemon, sky], fruit = 'strawberry') {
  const glass = k.tumbler(190, 250);
  const layers = colors.map((color, i) =>
    glass.liquid(color, (i + 1) * 0.32, { from: i * 0.32, inside: k.texture.crystals }),
  );
  const straw = k.straw(
    k.spline([
      [20, 230],
      [46, 345],
      [62, 380],
      [100, 394],
    ]),
    berry,
    18,
  );
  return [
    glass.holding(layers, straw, k.ice(k.mound(0, 245, 176, 95), colors.at(-1))),
    k.stock(fruit, -85, 250, 84),
  ];
}

/** About 120 wide and 290 high. */
function lolly(colors = [lime, lemon, orange, berry]) {
  const body = k.taper(0, 185, 104, 122, 210, 44);
  const stripes = colors.map((color, i) =>
    k.flat(
      k.wave(0, 300 - i * 52 - 120, 140, 240, { waves: 1.5, swell: 5, phase: i * 0.3 }),
      color,
    ),
  );
  const grooves = [-22, 22].map((x) => k.soft(k.box(x, 180, 10, 130, 5), white, 1.5, 0.35));
  return [
    k.solid(k.box(0, 55, 28, 110, 14), k.lighten(k.palette.wood, 0.3)),
    k.glossy(body, colors[0], { inside: [stripes, grooves] }),
  ];
}

/** About 170 wide and 300 high. */
function snowCone() {
  const ice = k.blob(0, 212, 82, 80, { wobble: 0.03 });
  const syrups = [berry, lemon, sky].map((color, i) =>
    k.soft(k.box((i - 1) * 60, 220, 62, 200), color, 7),
  );
  const cone = k.polygon(
    [
      [-84, 180],
      [84, 180],
      [0, -8],
    ],
    12,
  );
  return [
    k.ice(ice, white, { inside: syrups }),
    k.solid(cone, k.pattern.dots(grape, white, 30)),
    k.solid(k.box(0, 178, 172, 20, 10), cream),
  ];
}

/** About 210 wide and 340 high. */
function candyfloss(color = pink) {
  return [
    k.straw(
      [
        [0, 6],
        [0, 180],
      ],
      sky,
    ),
    k.fluff(0, 228, 102, 110, color),
  ];
}

/** About 200 wide and 280 high. */
function popcornTub() {
  const stripes = k.flat(k.box(0, 90, 200, 260), k.pattern.stripes(white, cherry, 44));
  const tub = k.cup(190, 180, white, { inside: stripes });
  const kernels = k.scatter(
    k.mound(0, 175, 170, 80),
    44,
    (chance) => k.popcorn(0, 0, 22, cream, chance()),
    { spin: 30 },
  );
  return [tub.holding(kernels), k.glossy(k.star(0, 66, 44), lemon)];
}

/** About 230 wide and 190 high. */
function burger() {
  const bun = k.mix(dough, crust, 0.75);
  const top = k.smooth([
    [-104, 112],
    [-78, 168],
    [0, 192],
    [78, 168],
    [104, 112],
    [0, 96],
  ]);
  const patty = k.box(0, 50, 216, 44, 22);
  return [
    k.solid(k.taper(0, 16, 210, 186, 52, 26), bun),
    k.solid(patty, k.palette.cocoa, { inside: k.texture.specks(patty) }),
    k.glossy(
      k.polygon(
        [
          [-110, 80],
          [110, 80],
          [98, 62],
          [56, 62],
          [10, 28],
          [-40, 62],
          [-98, 62],
        ],
        6,
      ),
      lemon,
    ),
    k.glossy(k.box(0, 82, 196, 24, 12), cherry),
    k.solid(k.scallop(0, 102, 118, 22, { bumps: 14, depth: 0.14 }), lime),
    k.glossy(top, bun, { inside: k.texture.seeds(k.ellipse(0, 152, 76, 28), { count: 16 }) }),
  ];
}

/** About 180 wide and 250 high. */
function cupcake() {
  const pleats = k.flat(k.box(0, 40, 200, 160), k.pattern.stripes(mint, k.lighten(mint, 0.5), 22));
  return [
    k.cup(170, 85, mint, { inside: pleats }).holding(k.solid(k.ellipse(0, 95, 82, 40), crust)),
    k.swirl(0, 88, 170, 140, pink),
    k.texture.sprinkles(k.taper(0, 145, 50, 140, 85), { count: 22 }),
    k.ball(8, 228, 18, cherry),
  ];
}

/** A treat with its shadow, standing at (x, y). */
function served(treat, x, y, scale) {
  return k.at(x, y, [k.shadow(6, -8, 250, 64), treat], { scale });
}

module.exports = { slushy, lolly, snowCone, candyfloss, popcornTub, burger, cupcake, served };
