// A sample of everything in the drawing kit: `node assets/sheet.js --kit`. Not part of the game.
const k = require('./draw');

const {
  berry,
  orange,
  lemon,
  lime,
  mint,
  sky,
  grape,
  cream,
  cocoa,
  white,
  pink,
  dough,
  crust,
  cherry,
} = k.palette;

const sample = (name, drawing) => k.fitted(`prop ${name}.png`, 290, 290, drawing, { margin: 12 });

function slushy() {
  const glass = k.tumbler(190, 250);
  const layers = [berry, lemon, sky].map((color, i) =>
    glass.liquid(color, (i + 1) * 0.32, { from: i * 0.32, inside: k.texture.crystals }),
  );
  const straw = k.straw([
    [20, 230],
    [48, 350],
    [62, 385],
    [105, 400],
  ]);
  return [
    glass.shadow,
    glass.holding(layers, straw, k.ice(k.mound(0, 245, 176, 95), sky)),
    k.stock('strawberry', -85, 250, 80),
  ];
}

function mixingBowl() {
  const bowl = k.bowl(300, 130, berry, {
    inside: (wall) => k.flat(wall.stripe(0.35, 0.7), k.pattern.dots(cream, berry, 26)),
  });
  const batter = bowl.liquid(dough, 0.85, { inside: k.texture.pores });
  return [bowl.shadow, bowl.holding(batter, k.at(40, 115, k.whisk(220, mint), { rotate: 25 }))];
}

function fryingPan() {
  const pan = k.pan(320, berry);
  const top = k.blob(0, 42, 92, 46, { wobble: 0.04 });
  const patty = k.slab(top, 22, '#a85c38', {
    inside: [k.texture.specks(top), k.texture.grill(top)],
  });
  return [k.flameRing(0, -22, 140, 66), pan.holding(patty), k.steam(0, 70, 160, 130)];
}

function cupcake() {
  const pleats = k.flat(k.box(0, 40, 200, 160), k.pattern.stripes(sky, k.lighten(sky, 0.5), 22));
  const paper = k.cup(170, 85, sky, { inside: pleats });
  return [
    paper.shadow,
    paper.holding(k.solid(k.ellipse(0, 95, 82, 40), crust)),
    k.swirl(0, 88, 170, 140, pink),
    k.texture.sprinkles(k.taper(0, 145, 50, 140, 85), { count: 22 }),
    k.ball(8, 228, 18, cherry),
  ];
}

function doughnut() {
  const icing = k.blob(0, 8, 112, 104, { wobble: 0.07, lumps: 16 }).minus(k.blob(0, 4, 48, 44));
  return [
    k.solid(k.ring(0, 0, 128, 124, 92), k.mix(dough, crust)),
    k.glossy(icing, berry, { inside: k.texture.sprinkles(icing) }),
  ];
}

function mixer() {
  const jug = k.jug(170, 190);
  return [
    k.shadow(0, 0, 300),
    k.glossy(k.taper(0, 65, 160, 220, 130, 34), grape),
    k.knob(0, 62, 36, lemon, 40),
    k.lamp(-66, 40, 13, lime),
    k.vents(66, 42, 30, 30, grape, 3),
    k.at(0, 128, [
      k.cylinder(150, 16, k.palette.steel),
      k.at(0, 18, jug.holding(jug.liquid(orange, 0.6, { inside: k.texture.bubbles }))),
    ]),
  ];
}

function cake() {
  const glaze = k
    .drips(0, 110, 240, 75)
    .warp((x, y) => [x, y - 0.28 * Math.sqrt(Math.max(0, 120 ** 2 - x * x))]);
  const filling = (wall) => [k.flat(wall.stripe(0.2, 0.32), berry), k.glossy(glaze, cocoa)];
  return [
    k.plate(330, white, { tilt: 0.36 }),
    k.cylinder(240, 110, dough, { top: cocoa, inside: filling, gloss: 0 }),
  ];
}

const [mug, pot, jar] = [k.mug(170, 150, mint), k.pot(260, 130, orange), k.jar(150, 190)];
const tub = k.cup(190, 190, white, {
  inside: k.flat(k.box(0, 90, 200, 260), k.pattern.stripes(white, cherry, 44)),
});
const kernels = k.scatter(
  k.mound(0, 185, 170, 80),
  40,
  (chance) => k.popcorn(0, 0, 22, cream, chance()),
  { spin: 30 },
);
const tools = [k.spoon, k.spatula, k.whisk, k.knife];
const grid = (items, columns, step) =>
  items.map((item, i) => k.at((i % columns) * step, -Math.floor(i / columns) * step, item));
const swatch = k.box(0, 0, 90, 90, 20);

module.exports = [
  sample('slushy', slushy()),
  sample('bowl', mixingBowl()),
  sample('pan', fryingPan()),
  sample('cupcake', cupcake()),
  sample('doughnut', doughnut()),
  sample('mixer', mixer()),
  sample('cake', cake()),
  sample('mug', [mug.shadow, mug.holding(mug.liquid(cocoa, 0.88)), k.steam(0, 160, 120, 110)]),
  sample('pot', [
    pot.holding(
      pot.liquid(lemon, 0.8),
      k.pour([90, 290], [0, 110], 22, white),
      k.splash(0, 108, 120, white),
    ),
  ]),
  sample('jar', [
    jar.holding(jar.liquid(lime, 0.7, { inside: k.texture.bubbles })),
    k.iceCube(120, 20, 70),
    k.heap(-130, 0, 120, 60, cream),
  ]),
  sample(
    'bottles',
    [berry, lemon].map((color, i) =>
      k.at(
        i * 120,
        0,
        k.bottle(100, 240, color, { label: k.stock(['strawberry', 'lemon'][i], 0, 0, 52) }),
      ),
    ),
  ),
  sample('tools', [
    tools.map((tool, i) => k.at(i * 90, 0, tool(280, k.rainbow[i]))),
    k.at(135, -85, k.rollingPin(320, sky)),
  ]),
  sample('popcorn', tub.holding(kernels)),
  sample('floss', [
    k.straw(
      [
        [0, -190],
        [0, 0],
      ],
      sky,
    ),
    k.fluff(0, 0, 110, 120, pink),
    k.flame(130, -190, 110),
  ]),
  sample('board', [
    k.board(320, 200),
    k.glossy(k.heart(-70, 0, 55), berry),
    k.glossy(k.star(65, 0, 65), lemon),
  ]),
  sample(
    'patterns',
    grid(
      [
        ...Object.values(k.pattern).map((paint, i) =>
          k.solid(swatch, paint(cream, k.rainbow[i % 7], 30)),
        ),
        k.glass(swatch),
      ],
      3,
      100,
    ),
  ),
  sample(
    'textures',
    grid(
      Object.values(k.texture).map((strew) => k.solid(swatch, orange, { inside: strew(swatch) })),
      4,
      100,
    ),
  ),
  sample('controls', [
    k.panel(300, 240, grape),
    k.at(0, 115, k.banner(280, 64, berry)),
    k.lettering('Yummy!', 0, 118, 44, grape),
    k.at(-60, 15, k.tile(100, 100, sky, { selected: true })),
    k.flag('br', 60, 15, 90),
    k.at(0, -70, k.pill(170, 60, lime)),
  ]),
  k.fitted(
    'symbols.png',
    900,
    560,
    grid(
      k.symbolNames.map((name, i) => k.button(100, k.rainbow[i % 7], name)),
      9,
      104,
    ),
  ),
  k.backdrop('room kitchen.png', k.room(mint)),
  k.backdrop(
    'room pantry.png',
    k.room(lemon, { furnish: 'pantry', paper: 'dots', surface: 'gingham', top: sky }),
  ),
  k.backdrop('room party.png', k.room(berry, { furnish: 'party', paper: 'hearts', front: 120 })),
  k.backdrop(
    'room shop.png',
    k.room(sky, { furnish: 'shop', paper: 'stars', surface: 'marble', top: pink }),
  ),
];
