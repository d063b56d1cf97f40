// The arrow box's board: sweets that slide over biscuit tiles. Each piece is centred on the origin.
const k = require('../../kit/draw');

const { berry, sky, cream, white, plum, grape, lemon, mint } = k.palette;

const CLOTH = '#8f66e0';
/** Of box 1 and box 2, and of their stars. */
const COLORS = [berry, k.mix(sky, k.palette.blue, 0.4)];
const PITCH = 115;

function floorTile() {
  const tile = k.box(0, 1.5, 109, 107, 18);
  const holes = [-1, 1].flatMap((u) => [-1, 1].map((v) => k.circle(u * 40, v * 39 + 1.5, 2.8)));
  return [
    k.soft(tile.move(0.5, -3), plum, 1.2, 0.5),
    k.solid(tile, k.mix(cream, k.palette.dough, 0.4), {
      depth: 5,
      inside: k.flat(k.union(holes), k.palette.wood, 0.6),
    }),
  ];
}

function box(color) {
  const top = k.box(0, 5, 96, 90, 24);
  const lid = k.edge(k.box(0, 5, 80, 74, 17), k.lighten(color, 0.5), 2.5, { opacity: 0.7 });
  return [
    k.soft(k.box(1, -3, 96, 94, 24), plum, 1.6, 0.5),
    k.slab(top, 9, color, { gloss: 1, inside: lid, side: k.darken(color, 0.28) }),
  ];
}

function star(color) {
  const shape = k.star(0, -2, 46, { inner: 0.52, round: 7 });
  return [
    k.flat(k.circle(0, 0, 50), k.outward([color, 0.45], [color, 0])),
    k.lifted(k.sticker(k.glossy(shape, color), 3), 2),
  ];
}

/** Points right. It is turned every way, so it has no lit side; the rim shows it on the pale floor. */
function arrow() {
  const half = [
    [-27, 11],
    [0, 11],
    [0, 28],
  ];
  const lower = half.map(([x, y]) => [x, -y]).reverse();
  const shape = k.polygon([...half, [32, 0], ...lower], 5);
  return [
    k.edge(shape, k.darken(grape, 0.45), 7),
    k.flat(shape, k.across(lemon, k.lighten(lemon, 0.5))),
  ];
}

/** A doughnut whose hole is the way through. */
function portal(color) {
  const glaze = k.scallop(0, 1, 46, 46, { bumps: 11, depth: 0.07 });
  const sprinkles = k.texture.sprinkles(k.ring(0, 1, 39, 39, 7), {
    count: 18,
    size: 6,
    color: [white, berry],
  });
  return [
    k.lifted(k.solid(k.circle(0, 0, 50), k.palette.wood, { depth: 5 }), 2),
    k.solid(glaze, color, { depth: 4, inside: sprinkles }),
    k.hollow(k.circle(0, 0, 32), k.darken(grape, 0.4), { depth: 6 }),
  ];
}

/** The whirl in a portal; `phase` runs from 0 to 1 before it repeats. */
function whirl(phase) {
  const ARMS = 3;
  const arms = k.times(ARMS, (arm) => {
    const turn = ((arm + phase) * 360) / ARMS;
    const track = k.times(24, (_, t) => k.polar(2 + 26 * t, turn - 230 * t));
    return k.band(track, (t) => 1 + 6 * Math.sin(Math.PI * t ** 1.4));
  });
  return [
    k.flat(k.circle(0, 0, 26), k.outward([mint, 0.8], [grape, 0])),
    k.flat(k.union(arms), k.lighten(grape, 0.8)),
  ];
}

const TURNS = { right: 0, down: 90, left: 180, up: 270 };
const sign = (direction) => k.at(0, 0, arrow(), { rotate: TURNS[direction] });
const arrowBox = (color, direction) => [box(color), sign(direction)];

/** Rows of floor tiles round the origin, with a drawing or null on each. */
function board(rows) {
  return rows.map((row, r) =>
    row.map((piece, c) => {
      const place = [(c - (row.length - 1) / 2) * PITCH, ((rows.length - 1) / 2 - r) * PITCH];
      return k.at(...place, [floorTile(), piece]);
    }),
  );
}

module.exports = {
  CLOTH,
  COLORS,
  floorTile,
  box,
  star,
  arrow,
  portal,
  whirl,
  sign,
  arrowBox,
  board,
};
