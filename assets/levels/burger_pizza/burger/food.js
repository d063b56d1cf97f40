// What a burger is made of, each piece centred on the origin at the size it has on the board.
const k = require('../../../kit/draw');

const { cherry, cream, crust, grape, leaf, lemon, lime, orange, white } = k.palette;

const COLORS = {
  crust: '#f2a341',
  crumb: '#ffeec6',
  butter: '#ffe066',
  raw: '#f2798a',
  cooked: '#9c5a31',
  cheese: '#ffc627',
  mayonnaise: '#fffaf0',
  ketchup: '#ee2f3c',
};

/** The face that slicing lays open; the knife's path runs round its near edge. */
const CUT_FACE = { radiusX: 165, radiusY: 54 };

function bottomBun() {
  const { radiusX, radiusY } = CUT_FACE;
  const face = k.ellipse(2, 19, radiusX, radiusY);
  const side = k.polygon([
    ...k.arc(2, 19, radiusX, radiusY, -90, 90),
    ...k.arc(2, 2, radiusX, 79, 90, 270),
  ]);
  const crumb = [
    k.edge(face, COLORS.crust, 9, { opacity: 0.55 }),
    k.texture.pores(face.scale(0.9), { size: 3.4, count: 70, color: '#ecc486' }),
  ];
  return [
    k.solid(side, COLORS.crust, {
      depth: 13,
      inside: k.soft(face.move(0, -9), COLORS.crumb, 6, 0.7),
    }),
    k.solid(face, COLORS.crumb, { depth: 3, inside: crumb }),
  ];
}

function topBun() {
  const { radiusX, radiusY } = CUT_FACE;
  const dome = k.polygon([
    ...k.arc(2, -44, radiusX + 1, 144, -90, 90),
    ...k.arc(2, -47, radiusX + 1, radiusY + 4, 90, 270),
  ]);
  const bake = [
    k.soft(k.ellipse(8, 26, 138, 84), '#dc7426', 20, 0.8),
    k.soft(k.ellipse(-48, 44, 62, 26).rotate(-22), cream, 15, 0.6),
    k.soft(k.curve(k.arc(2, -47, radiusX, radiusY, 95, 265), 20), COLORS.crumb, 9, 0.6),
    k.texture.seeds(k.ellipse(4, 16, 128, 68), { size: 8, count: 30, seed: 4 }),
  ];
  return k.solid(dome, COLORS.crust, { depth: 15, gloss: 0.55, inside: bake });
}

function butterSpread() {
  const smear = k.blob(0, 0, 142, 43, { wobble: 0.07, lumps: 13, seed: 3 });
  const strokes = [-20, -4, 12, 26].map((y, i) => {
    const points = [-95, -30, 35, 95].map((x, j) => [x + i * 6, y + (j % 3 ? -5 : 3)]);
    const ridge = k.curve(points, [1, 6, 1]);
    return [k.flat(ridge.move(0, -3), orange, 0.25), k.flat(ridge, white, 0.6)];
  });
  return k.solid(smear, COLORS.butter, { depth: 4, inside: strokes });
}

function butterBlock() {
  const top = k.polygon(
    [
      [-52, 8],
      [8, 32],
      [52, 16],
      [-6, -10],
    ],
    8,
  );
  return k.slab(top, 26, k.lighten(COLORS.butter, 0.35), { side: '#ffcf45', gloss: 0.8 });
}

function lettuce(seed = 1) {
  const frill = (radiusX, radiusY, bumps) =>
    k
      .scallop(0, 0, radiusX, radiusY, { bumps, depth: 0.1, uneven: 0.5, seed })
      .warp((x, y) => [x, y + 4 * Math.sin(x / 11 + seed) * Math.min(1, Math.abs(y) / 45)]);
  const veins = k.times(9, (i) => {
    const [x, y] = k.polar(1, i * 40 + seed * 11);
    const vein = [
      [0, 0],
      [x * 66 + y * 9, y * 28],
      [x * 128, y * 52],
    ];
    return k.flat(k.curve(vein, [6, 4, 1]), cream, 0.55);
  });
  const heart = k.soft(k.ellipse(0, 2, 96, 34), '#dcf7a0', 12, 0.9);
  return [
    k.solid(frill(150, 66, 13).move(0, -3), k.mix(lime, leaf, 0.45), { depth: 4 }),
    k.solid(frill(146, 63, 14).move(0, 2), lime, { depth: 5, inside: [heart, veins] }),
  ];
}

/** Seen from higher up in the pan than on the bun, hence the radii. */
function patty({ cooked = true, radiusX = 148, radiusY = 48, thickness = 32 } = {}) {
  const color = cooked ? COLORS.cooked : COLORS.raw;
  const top = k.blob(0, thickness / 2, radiusX, radiusY, { wobble: 0.025, lumps: 22, seed: 2 });
  const mince = (shape, seed) =>
    k.texture.specks(shape, {
      size: 2.3,
      spacing: 4.2,
      seed,
      color: [k.darken(color, 0.4), k.lighten(color, cooked ? 0.3 : 0.7)],
    });
  const body = top.extrude(thickness);
  const edge = k.ellipse(0, -thickness / 2, radiusX * 0.97, radiusY * 0.95);
  return [
    k.solid(body, k.darken(color, cooked ? 0.1 : 0.2), { depth: 7, inside: mince(edge, 1) }),
    k.solid(top, color, {
      depth: 6,
      gloss: 0.35,
      inside: [mince(top, 2), cooked && k.texture.grill(top, { count: 5 })],
    }),
  ];
}

/** A slice whose corners droop over the patty. */
function cheese() {
  const slice = k.smooth([
    [-152, -8],
    [-132, 20],
    [-60, 42],
    [10, 58],
    [76, 42],
    [136, 20],
    [153, -12],
    [128, -10],
    [66, -30],
    [14, -62],
    [-8, -62],
    [-58, -32],
    [-126, -9],
  ]);
  const holes = [
    [-78, 8, 13],
    [-14, 28, 10],
    [20, -14, 15],
    [84, 12, 11],
    [-34, -12, 7],
  ].map(([x, y, r]) => k.hollow(k.ellipse(x, y, r, r * 0.5), '#f7ab1c', { depth: 2 }));
  return k.slab(slice, 6, COLORS.cheese, { side: orange, inside: holes, gloss: 0.7 });
}

function onion() {
  const skin = k.mix(grape, k.palette.berry, 0.35);
  const face = k.ellipse(0, 5, 76, 30);
  const rings = [0.95, 0.72, 0.5, 0.28].map((share) =>
    k.edge(face.scale(share), skin, 4.5 * share + 1, { opacity: 0.85 }),
  );
  return k.slab(face, 10, '#fff4fb', { side: skin, inside: rings });
}

function tomato() {
  const flatten = (shape) => shape.warp((x, y) => [x, y * 0.42 + 6]);
  const chambers = k.times(5, (i) => {
    const chamber = k
      .drop(0, -38, 26)
      .scale(1.3, 0.95)
      .rotate(i * 72, [0, 0]);
    const seeds = [-9, 9].map((x) => k.ellipse(x, -45, 3.5, 6).rotate(i * 72, [0, 0]));
    return [k.flat(flatten(chamber), '#d9202f'), k.flat(flatten(k.union(seeds)), lemon)];
  });
  const face = flatten(k.circle(0, 0, 78));
  return k.slab(face, 13, '#ff6a58', {
    side: cherry,
    gloss: 0.7,
    inside: [k.edge(face, cherry, 8), chambers],
  });
}

function mayonnaise() {
  const spiral = k.times(160, (_, t) => {
    const [across, up] = k.polar(k.lerp(1, 0.12, t), 290 - 900 * t);
    return [across * 130, up * 37 + 3];
  });
  const ribbon = k.band(spiral, (t) => 9 + 3 * Math.sin(Math.PI * t));
  return k.lifted(k.solid(ribbon, COLORS.mayonnaise, { depth: 3 }), 2);
}

/** What the top bun presses out round its edge. */
function squashedMayonnaise() {
  const pool = k.blob(0, 0, 156, 46, { wobble: 0.07, lumps: 16, seed: 6 });
  return k.lifted(k.solid(pool, COLORS.mayonnaise, { depth: 3 }), 2);
}

function fry(length = 130, bend = 0) {
  const stick = k.box(0, 0, length, 17, 5);
  const bent = k
    .polygon(k.along([...stick.rings[0], stick.rings[0][0]], 80))
    .warp((x, y) => [x, y + 4 + bend * (x / length) ** 2]);
  const tips = k.across([crust, 0.7], [crust, 0, 0.2], [crust, 0, 0.8], [crust, 0.7]);
  const salt = k.texture.specks(bent, { size: 1.1, count: 9, color: white, seed: length });
  return k.slab(bent, 9, '#ffd84f', { side: '#f5a930', inside: [k.flat(bent, tips), salt] });
}

/** The whole burger, about 360 wide and 350 high, standing on the origin. `open` ends it at the tomatoes. */
function burger({ open = false } = {}) {
  const layer = (x, y, drawing, options) => k.lifted(k.at(x, y, drawing, options), 4, 0.35);
  return [
    k.at(0, 40, bottomBun()),
    layer(-26, 56, lettuce(2)),
    layer(28, 54, lettuce(1)),
    layer(0, 86, patty(), { scale: 1.06 }),
    layer(0, 102, cheese(), { scale: 1.08 }),
    [-78, 78].map((x) => layer(x, 116, onion())),
    [-80, 80].map((x) => layer(x, 136, tomato())),
    layer(0, 126, tomato()),
    !open && k.at(0, 146, squashedMayonnaise()),
    !open && layer(0, 212, topBun(), { scale: [0.98, 0.9] }),
  ];
}

module.exports = {
  COLORS,
  CUT_FACE,
  bottomBun,
  topBun,
  butterSpread,
  butterBlock,
  lettuce,
  patty,
  cheese,
  onion,
  tomato,
  mayonnaise,
  fry,
  burger,
};
