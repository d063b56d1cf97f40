// The burger's hand tools and dishes, each centred on the origin unless it says otherwise.
const k = require('../../../kit/draw');
const food = require('./food');

const { berry, cherry, cream, grape, lemon, orange, sky, steel, white, wood } = k.palette;

const BLADE = k.lighten(steel, 0.3);

function handle(y, width, length, color) {
  const rivets = [-0.24, 0.2].map((share) => k.ball(0, y + share * length, width * 0.12, cream));
  return [k.glossy(k.box(0, y, width, length, width / 2), color), rivets];
}

/** 460 long, blade up, with its wavy edge on the left. */
function breadKnife() {
  const teeth = k.times(61, (i, t) => [
    -40 + 5 * Math.abs(Math.sin((i * Math.PI) / 6)),
    k.lerp(170, -60, t),
  ]);
  const blade = k.polygon([
    [26, -60],
    ...k.arc(18, 222, 8, 8, 90, 0),
    ...k.arc(18, 170, 58, 60, 0, -90),
    ...teeth,
  ]);
  const bevel = k.flat(k.box(-40, 80, 34, 320), white, 0.6);
  return [
    k.metal(blade, BLADE, { inside: bevel, depth: 3 }),
    k.at(4, 0, handle(-146, 52, 170, berry)),
    k.glossy(k.box(-4, -62, 84, 24, 12), lemon),
  ];
}

/** 260 long, tip down: a round-ended blade with a curl of butter on it. */
function butterKnife() {
  const blade = k.path('M10 20V-16L16-30V-124C16-140-2-144-12-134C-20-122-20-60-16-30L-10-16V20Z');
  const bevel = k.flat(k.box(-9, -78, 6, 92, 3), white, 0.55);
  const curl = k.blob(-1, -106, 19, 15, { wobble: 0.14, seed: 5 });
  const fold = k.curve(k.arc(-1, -102, 10, 7, -60, 150), 2.5);
  const ridges = k.flat(fold, k.darken(food.COLORS.butter, 0.12), 0.6);
  return [
    k.metal(blade, BLADE, { inside: bevel, depth: 4 }),
    k.metal(k.box(0, 12, 16, 26, 6)),
    handle(66, 34, 128, sky),
    k.lifted(k.glossy(curl, food.COLORS.butter, { inside: ridges }), 2),
  ];
}

/** 250 long, upright, with the middle of its head on the origin. */
function spatula() {
  const slots = k.union([-21, 0, 21].map((x) => k.box(x, 2, 8, 46, 4)));
  return [
    k.metal(k.box(0, 68, 14, 70, 5)),
    k.erase(slots, k.metal(k.taper(0, 0, 72, 92, 82, 18), BLADE)),
    handle(146, 32, 118, grape),
  ];
}

/** A squeeze bottle that stands on the origin; its nozzle is at 295. `emblem.art(size)` is centred. */
function squeezeBottle(color, cap, emblem, squeeze = 0) {
  const body = k.symmetric([
    [0, 216],
    [30, 214],
    [54, 178],
    [52 - squeeze, 104],
    [56, 30],
    [42, 5],
    [0, 3],
  ]);
  const ridges = k.union([-20, -10, 0, 10, 20].map((x) => k.box(x, 222, 3, 20, 2)));
  return [
    k.glossy(k.taper(0, 264, 11, 32, 62, 6), cap),
    k.glossy(body, color),
    k.solid(k.box(0, 222, 66, 32, 10), cap, { inside: k.flat(ridges, k.darken(cap, 0.3), 0.5) }),
    k.solid(k.ellipse(0, 104, 41 - squeeze, 48), emblem.ground, { depth: 3 }),
    k.at(0, 104, emblem.art(60 - squeeze)),
  ];
}

/** A fried egg, `size` across. */
function friedEgg(size) {
  const eggWhite = k.blob(0, 0, size * 0.5, size * 0.4, { wobble: 0.16, lumps: 7, seed: 4 });
  const yolk = k.mix(lemon, orange, 0.45);
  return [
    k.solid(eggWhite, '#fffdf7', { depth: 4 }),
    k.ball(size * 0.05, size * 0.03, size * 0.2, yolk),
  ];
}

const mayonnaiseBottle = (squeeze) =>
  squeezeBottle(
    k.mix(cream, lemon, 0.12),
    k.palette.blue,
    { art: friedEgg, ground: lemon },
    squeeze,
  );
const ketchupBottle = () =>
  squeezeBottle(food.COLORS.ketchup, lemon, {
    art: (size) => k.stock('tomato', 0, 0, size),
    ground: cream,
  });

function dish(radiusX, radiusY, color) {
  const rim = k.ellipse(0, 0, radiusX, radiusY);
  const thickness = radiusX * 0.04 + 3;
  const dots = k.times(28, (i) => {
    const [x, y] = k.polar(0.89, (i * 360) / 28);
    return k.ellipse(x * radiusX, y * radiusY, radiusX * 0.022, radiusY * 0.028);
  });
  return [
    k.shadow(radiusX * 0.02, -thickness * 1.6, radiusX * 2.14, radiusY * 2.2, 0.7),
    k.slab(rim, thickness, color, { inside: k.flat(k.union(dots), white, 0.9) }),
    k.hollow(rim.scale(0.79, 0.78), '#fffdf8', { depth: radiusX * 0.025 }),
  ];
}

function ketchupPot() {
  const pot = k.bowl(124, 40, lemon, { tilt: 0.45, lining: cream });
  const gleam = k.curve(k.arc(0, 33, 36, 12, -80, 10), [1, 5, 1]);
  return k.at(0, -22, [
    pot.shadow,
    pot.holding(pot.liquid(food.COLORS.ketchup, 0.88), k.flat(gleam, white, 0.7)),
  ]);
}

function choppingBoard() {
  const grip = k.box(300, 8, 110, 60, 30);
  return [
    k.soft(k.taper(6, -16, 500, 550, 216, 40), k.palette.plum, 9, 0.3),
    k.erase(k.ellipse(324, 6, 14, 10), k.slab(grip, 14, k.lighten(wood, 0.2))),
    k.board(540, 210, k.lighten(wood, 0.2)),
  ];
}

function friesCarton() {
  const fries = [-20, 22, -10, 12, 0].map((turn, i) =>
    k.at(turn * 2.4, 62 - (i % 2) * 10, food.fry(130 + i), { rotate: turn * 0.6 - 90 }),
  );
  const carton = k.path(
    'M-76 44Q-80 56-66 52Q0 6 66 52Q80 56 76 44L58-66Q56-78 44-78H-44Q-56-78-58-66Z',
  );
  return [fries, k.glossy(carton, cherry), k.solid(k.star(0, -22, 32), k.mix(lemon, orange, 0.1))];
}

module.exports = {
  breadKnife,
  butterKnife,
  spatula,
  mayonnaiseBottle,
  ketchupBottle,
  dish,
  ketchupPot,
  choppingBoard,
  friesCarton,
};
