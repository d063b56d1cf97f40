// What a pizza is made of, seen from straight above and centred on the origin.
const k = require('../../../kit/draw');

const { berry, cherry, cream, grape, leaf, lemon, lime, white } = k.palette;

const COLORS = {
  flour: '#fffdf6',
  yeast: '#d9a15c',
  dough: '#fbdfa8',
  crust: '#eea24a',
  sauce: '#ea3a2c',
  cheese: '#ffd95a',
  meat: '#ee7f72',
};

const RADIUS = 220;

/** Where the game lays each topping, from the middle of the base, so that all pizzas are the child's. */
// prettier-ignore
const PLACES = {
  onion: [[-103, 110], [118, 31], [-82, -130]],
  tomato: [[34, 127], [77, -115], [-153, -11]],
  olive: [
    [-104, 108], [-160, 61], [-90, 35], [-40, 138], [-14, 64], [19, 133], [99, 101], [110, 31],
    [128, -56], [-13, -63], [53, -80], [2, -147], [-113, -33], [-141, -93], [-71, -108],
  ],
  capsicum: [[-67, 116], [76, 103], [-132, -39], [-10, -2], [113, -34], [-7, -141]],
  meat: [[-108, 88], [-9, 113], [99, 70], [-143, 17], [-14, 2], [110, -27], [-82, -88], [43, -99]],
};

const dusting = (shape, count) =>
  k.texture.specks(shape, { count, size: 1.8, color: [white, white, '#e8bd78'] });

/** From a plump ball at 0 to a flat base with a rim at 1. */
function dough(rolled) {
  const radius = k.lerp(112, RADIUS, rolled);
  const wobble = rolled === 1 ? 0.008 : 0.035 + 0.05 * Math.sin(Math.PI * rolled);
  const shape = k.blob(0, 0, radius, radius, { wobble, lumps: 11, seed: 2 + rolled });
  const flour = [
    k.soft(k.ellipse(-radius * 0.25, radius * 0.3, radius * 0.45, radius * 0.3), white, 16, 0.55),
    k.texture.pores(shape.scale(0.85), { count: 26, size: 3.5, color: '#ecc27e' }),
    dusting(shape.scale(0.9), 90),
  ];
  const well = k.circle(0, 0, RADIUS - 32);
  return [
    k.solid(shape, COLORS.dough, { depth: k.lerp(26, 8, rolled), inside: flour }),
    rolled === 1 && k.hollow(well, '#fde6b8', { depth: 4, inside: dusting(well, 140) }),
  ];
}

function sauce() {
  const pool = k.blob(0, 0, 184, 184, { wobble: 0.022, lumps: 21, seed: 4 });
  const trail = k.times(220, (_, t) => k.polar(k.lerp(162, 10, t), 1260 * t));
  const ridge = k.band(trail, (t) => 3 + 7 * Math.sin(Math.PI * t));
  const strokes = [
    k.soft(ridge.move(2, -6), '#b81f2a', 3, 0.5),
    k.soft(ridge, '#ff7b55', 2, 0.7),
    k.texture.specks(pool.scale(0.94), { count: 130, size: 2.4, color: ['#2f7d3a', '#ffb36b'] }),
  ];
  return k.solid(pool, COLORS.sauce, { depth: 4, gloss: 0.3, inside: strokes });
}

function onion() {
  const skin = k.mix(grape, berry, 0.3);
  return [44, 28].map((radius) => {
    const hoop = k.ring(0, 0, radius, radius * 0.94, 11);
    return k.solid(hoop, '#fff4fb', {
      depth: 2,
      inside: k.edge(k.ellipse(0, 0, radius, radius * 0.94), skin, 10),
    });
  });
}

function tomato() {
  const face = k.circle(0, 0, 43);
  const chambers = k.times(5, (i) => {
    const turned = (shape) => shape.rotate(i * 72, [0, 0]);
    const seeds = k.union([-5, 5].map((x) => k.ellipse(x, -25, 2, 3.6)));
    return [
      k.flat(turned(k.drop(0, -20, 14).scale(1.3, 0.95)), '#d9202f'),
      k.flat(turned(seeds), lemon),
    ];
  });
  return k.glossy(face, '#ff8668', { depth: 3, inside: [k.edge(face, '#e01f3d', 8), chambers] });
}

function olive() {
  const color = '#4a2d5c';
  return [
    k.solid(k.ring(0, 0, 17, 16, 10), color, { depth: 2 }),
    k.flat(k.curve(k.arc(0, 0, 12, 11, 290, 350), [1, 3.5, 1]), white, 0.7),
  ];
}

function capsicum() {
  const outline = k.scallop(0, 0, 36, 34, { bumps: 4, depth: 0.26 }).rotate(20);
  return k.solid(outline.minus(outline.scale(0.62)), lime, {
    depth: 2,
    inside: k.edge(outline, k.darken(leaf, 0.1), 9),
  });
}

function meat() {
  const slice = k.blob(0, 0, 30, 30, { wobble: 0.03, lumps: 10 });
  const marbling = k.texture.chips(slice.scale(0.78), { count: 9, size: 3.4, color: '#ffe9dc' });
  return k.solid(slice, COLORS.meat, {
    depth: 3,
    gloss: 0.5,
    inside: [k.edge(slice, '#8f2433', 8), marbling],
  });
}

const TOPPINGS = { onion, tomato, olive, capsicum, meat };

/** One of four, each bent and tinted in its own way. */
function shred(variant) {
  const bend = [3, -2, 5, 1][variant];
  const color = ['#fff6cf', '#ffe680', '#fffbe8', '#ffdc62'][variant];
  const strip = k.curve(
    [
      [-9, -bend / 2],
      [0, bend / 2],
      [9, -bend / 2],
    ],
    3.5,
  );
  return [k.flat(strip.move(0.4, -1), '#c9822b', 0.6), k.flat(strip, color)];
}

const grated = (shape, count) =>
  k.scatter(shape, count, (_, i) => shred(i % 4), { sizes: [0.8, 1.5] });

/** With the first `kinds` toppings. */
function toppings(kinds = 5) {
  const kindsOnTop = Object.entries(TOPPINGS).slice(0, kinds);
  return kindsOnTop.map(([name, draw]) =>
    k.lifted(
      PLACES[name].map(([x, y]) => k.at(x, y, draw())),
      2,
      0.4,
    ),
  );
}

function meltedCheese() {
  const pool = k.scallop(0, 0, 180, 180, { bumps: 15, depth: 0.08, uneven: 0.7, seed: 3 });
  const spots = (color, count, seed) =>
    k.blur(
      3,
      k.scatter(pool, count, () => k.flat(k.ellipse(0, 0, 12, 8), color, 0.75), { seed }),
    );
  return k.solid(pool, COLORS.cheese, {
    depth: 5,
    gloss: 0.5,
    inside: [spots('#fff6c8', 46, 1), spots('#ee9a2e', 34, 2)],
  });
}

function bakedCrust() {
  const disc = k.blob(0, 0, RADIUS, RADIUS, { wobble: 0.008, lumps: 11, seed: 3 });
  const blisters = k.times(13, (i) =>
    k.ellipse(0, 205, 12 + ((i * 7) % 11), 6).rotate(i * 27.7 + ((i * 5) % 9), [0, 0]),
  );
  return k.solid(disc, COLORS.crust, {
    depth: 8,
    inside: [
      k.soft(k.ring(0, 0, 211, 211, 13), cream, 5, 0.55),
      k.soft(k.union(blisters), '#b85f24', 3.5, 0.65),
      k.soft(k.circle(0, 0, 192), k.darken(cherry, 0.4), 3, 0.7),
    ],
  });
}

function pizza({ baked }) {
  const inside = k.circle(0, 0, 170);
  if (!baked) return [dough(1), sauce(), toppings(), grated(inside, 320)];
  const herbs = k.texture.specks(inside, { count: 80, size: 2.2, color: '#2f8a3c' });
  return [bakedCrust(), sauce(), meltedCheese(), toppings(), herbs];
}

/** Seen from the front, with its top filling that ellipse. */
function lyingPizza(radiusX, radiusY, { baked }) {
  const side = k.ellipse(0, 0, radiusX - 1, radiusY - 1).extrude(radiusY * 0.13);
  return [
    k.solid(side, k.darken(baked ? COLORS.crust : COLORS.dough, 0.14), { depth: 4 }),
    k.at(0, 0, pizza({ baked }), { scale: [radiusX / RADIUS, radiusY / RADIUS] }),
  ];
}

module.exports = {
  COLORS,
  TOPPINGS,
  dusting,
  dough,
  sauce,
  shred,
  grated,
  toppings,
  pizza,
  lyingPizza,
};
