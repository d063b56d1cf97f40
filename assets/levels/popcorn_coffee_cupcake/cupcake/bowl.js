// The mixing bowl and what gathers in it, in the coordinates of the view.
const k = require('../../../kit/draw');
const { powder } = require('../../../kit/particles');
const { BATTER, FLOUR, WATER, YOLK } = require('./colors');

const { cream, sky, white } = k.palette;

const [MIDDLE, FOOT] = [526, 205];
const LAYER = { at: [513.9, 340.07], size: [500, 520] };

const bowl = k.bowl(424, 170, sky, {
  tilt: 0.42,
  lining: k.lighten(sky, 0.62),
  inside: (wall) => k.flat(wall.shape, k.pattern.dots(null, white, 56), 0.85),
});
const placed = (drawing) => k.at(MIDDLE, FOOT, drawing);
const inBowl = (drawing) => placed(k.clip(bowl.mouth, drawing));

const pool = bowl.surface(0.84);
const onPool = (share, degrees) => {
  const [x, y] = k.polar(share, degrees);
  return [(x * pool.width) / 2, pool.y + (y * pool.height) / 2];
};

/** The game shows it at 0.6 and then 0.8 of this size. */
const heap = () => k.heap(MIDDLE, 305, 380, 128, FLOUR);

function water() {
  const island = k.blob(0, pool.y + 6, 126, 44, { wobble: 0.08 });
  const peak = k.mound(-2, pool.y, 200, 64);
  const ripples = k.edge(island.scale(1.2, 1.3), white, 3, { opacity: 0.6 });
  const liquid = [k.flat(pool, k.downward(k.darken(WATER, 0.1), WATER), 0.85), ripples];
  return inBowl(k.erase(peak, k.erase(island, liquid)));
}

function yolk() {
  const [x, y] = [4, pool.y + 26];
  return inBowl([
    k.glossy(k.blob(x, y - 4, 74, 36, { wobble: 0.12 }), k.mix(cream, YOLK, 0.25), { depth: 4 }),
    k.glossy(k.ellipse(x, y + 2, 36, 26), YOLK),
  ]);
}

function spiral(turns, start, width) {
  const points = k.times(80, (_, t) => onPool(k.lerp(0.08, 0.86, t), start + t * turns * 360));
  return k.band(points, (t) => 0.5 + width * Math.sin(Math.PI * t));
}

/** `done` runs from 0, streaky and full of lumps, to 1, smooth. */
function batter(done) {
  const color = k.mix(k.mix(FLOUR, WATER, 0.2), BATTER, 0.4 + 0.6 * done);
  const left = 1 - done;
  const turn = done * 500;
  const lump = (chance) =>
    k.solid(k.blob(0, 0, 8 + 16 * left, 6 + 10 * left, { wobble: 0.2, seed: chance() }), FLOUR);
  const inside = [
    k.soft(spiral(2.4, turn, 11).move(2, -5), k.darken(color, 0.22), 2.5, 0.55),
    k.soft(spiral(2.4, turn, 9), k.lighten(color, 0.6), 1.5, 0.9),
    left > 0 && k.soft(spiral(1 + done, turn + 140, 20 * left), YOLK, 1 + 3 * done, left),
    left > 0 && k.scatter(pool.scale(0.85), Math.ceil(14 * left), lump, { seed: turn, spin: 15 }),
    k.texture.bubbles(pool.scale(0.85), { count: 4 + Math.round(10 * done), size: 5 }),
  ];
  return inBowl(k.solid(pool, color, { inside, depth: 7 }));
}

const layer = (number, drawing) => k.cut(`Cupcake_Bowl_${number}.png`, LAYER, drawing);
const nearRim = k.box(0, 170, 500, 200).minus(bowl.mouth.scale(0.9));

module.exports = [
  k.cut('Cupcake_Bowl_0.png', { at: [513.9, 235.07], size: [500, 320] }, placed(bowl.front)),
  layer(1, placed([bowl.shadow, bowl.back])),
  layer(2, placed(k.clip(nearRim, bowl.front))),
  layer(3, heap()),
  layer(4, water()),
  layer(5, batter(1)),
  layer(6, yolk()),
  k.times(5, (stage) => layer(7 + stage, batter(stage / 5))),

  powder('FlourPour.plist', { color: FLOUR, angle: [-118, 12], startSize: [26, 8], count: 220 }),
  powder('SugerPour.plist', { color: white, angle: [-118, 10], startSize: [13, 5], count: 260 }),
];
