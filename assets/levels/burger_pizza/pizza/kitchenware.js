// The pizza's packets, tools and boards. Those that stand do so on the origin.
const k = require('../../../kit/draw');
const food = require('./food');

const { berry, blue, cherry, cream, frost, grape, lemon, mint, orange, sky, steel, white, wood } =
  k.palette;
const { COLORS } = food;

/** 230 high and open at the top. */
function flourBag() {
  const paper = '#f6d39c';
  const sack = k.symmetric([
    [0, 196],
    [66, 196, 'corner'],
    [76, 120],
    [86, 36],
    [74, 6],
    [0, 2],
  ]);
  const print = [
    k.flat(k.box(0, 92, 200, 104), berry),
    [34, 150].map((y) => k.flat(k.box(0, y, 200, 5), berry)),
  ];
  return [
    k.heap(0, 188, 128, 42, COLORS.flour),
    k.solid(sack, paper, { inside: print }),
    k.lifted(k.solid(k.box(0, 186, 152, 30, 14), k.lighten(paper, 0.4)), 3),
    k.solid(k.circle(0, 92, 45), cream, { depth: 3 }),
    k.stock('sheaf-of-rice', 0, 92, 66),
  ];
}

const JUG_SPOUT = [-92, 196];

/** Turned by `tilt` about its spout, which stays at `JUG_SPOUT`; the water lies `below` that. */
function jug({ tilt = 0, below = 52 } = {}) {
  const body = k.smooth([
    [...JUG_SPOUT, 'corner'],
    [62, 196, 'corner'],
    [62, 140],
    [76, 56],
    [58, 6],
    [0, 2],
    [-58, 6],
    [-76, 56],
    [-62, 150],
  ]);
  const turned = (shape) => shape.rotate(tilt, JUG_SPOUT);
  const surface = JUG_SPOUT[1] - below;
  const inner = turned(body.scale(0.93));
  const water = k.clip(k.box(0, surface - 200, 800, 400), [
    k.flat(inner, k.downward(k.lighten(sky, 0.2), k.mix(sky, blue, 0.45)), 0.92),
    k.texture.bubbles(inner.scale(0.8), { count: 14 }),
    k.clip(inner, k.flat(k.box(0, surface, 800, 16), frost, 0.85)),
  ]);
  const marks = k.union([56, 86, 116, 146].map((y, i) => k.box(34, y, i % 2 ? 16 : 28, 4, 2)));
  return [
    k.glossy(turned(k.band(k.arc(66, 112, 52, 58, 0, 172), () => 20)), grape),
    k.flat(turned(body), frost, 0.6),
    water,
    k.glass(turned(body)),
    k.flat(turned(marks), white, 0.9),
    k.glossy(turned(k.box(-14, 196, 164, 14, 7)), grape),
  ];
}

/** 170 high. */
function saltShaker() {
  const body = k.taper(0, 66, 74, 100, 128, 22);
  const salt = k.taper(0, 52, 72, 90, 88, 17);
  const cap = k.polygon([...k.arc(0, 138, 41, 32, -90, 90), [41, 122], [-41, 122]], 4);
  const holes = k.union(
    [
      [-18, 152],
      [0, 159],
      [18, 152],
      [-9, 143],
      [9, 143],
    ].map(([x, y]) => k.circle(x, y, 3.2)),
  );
  return [
    k.flat(body, sky, 0.4),
    k.solid(salt, white, {
      depth: 4,
      inside: k.texture.specks(salt, { size: 1.4, color: steel, count: 70 }),
    }),
    k.clip(body, k.flat(k.box(0, 56, 110, 30), k.pattern.dots(blue, white, 20))),
    k.glass(body, sky),
    k.metal(cap),
    k.flat(holes, k.palette.slate),
  ];
}

/** 160 high, torn open at the top. */
function yeastPacket() {
  const tear = k.times(13, (i, t) => [k.lerp(-58, 58, t), 156 + (i % 2) * 7]);
  const packet = k.polygon([...tear, [54, 80], [60, 2], [-60, 2], [-54, 80]], 3);
  const crimp = k.flat(k.box(0, 10, 130, 16), k.pattern.stripes(orange, lemon, 8));
  return [
    k.glossy(packet, lemon, { inside: [crimp, k.flat(k.box(0, 146, 130, 36), cherry)] }),
    k.solid(k.circle(0, 72, 42), white, { depth: 3 }),
    k.stock('bread', 0, 72, 60),
  ];
}

/** Level and centred, 520 long. Its grain and flour show how far it has turned, from 0 to 1. */
function rollingPin(turn = 0) {
  const barrel = k.box(0, 0, 340, 78, 20);
  const chance = k.random(5);
  const marks = k.times(26, (i) => {
    const angle = 2 * Math.PI * (i / 26 - turn);
    const [x, length] = [chance(-140, 140), chance(40, 130)];
    const streak = k.ellipse(
      x,
      39 * Math.sin(angle),
      length / 2,
      0.6 + 2 * Math.abs(Math.cos(angle)),
    );
    return Math.cos(angle) > 0 && k.flat(streak, i % 3 ? '#b9733a' : white, 0.5);
  });
  const handles = [-1, 1].map((side) =>
    k.glossy(
      k.curve(
        [
          [side * 178, 0],
          [side * 236, 0],
        ],
        [26, 38, 42],
      ),
      berry,
    ),
  );
  return [
    handles,
    k.solid(barrel, k.lighten(wood, 0.05), { depth: 13, gloss: 0.5, inside: marks }),
  ];
}

/** Its scoop, full of sauce, is on the origin, and it leans to the right. */
function sauceSpoon() {
  const spoon = [
    k.solid(
      k.curve(
        [
          [0, 30],
          [0, 226],
        ],
        [18, 22, 30],
      ),
      wood,
    ),
    k.solid(k.ellipse(0, 0, 42, 48), wood),
    k.glossy(k.blob(0, 0, 35, 41, { wobble: 0.05 }), COLORS.sauce),
  ];
  return k.at(0, 0, spoon, { rotate: 37 });
}

function smallBowl(color, contents) {
  const bowl = k.bowl(224, 74, color, { tilt: 0.62, lining: cream });
  return k.at(0, -52, [k.shadow(6, -4, 230, 110, 0.55), bowl.holding(contents(bowl))]);
}

function saucePot({ withSpoon }) {
  const herbs = (shape) => k.texture.specks(shape, { count: 36, color: ['#2f7d3a', '#ffb36b'] });
  return smallBowl(mint, (bowl) => [
    bowl.liquid(COLORS.sauce, 0.86, { inside: herbs }),
    withSpoon && k.lifted(k.at(-14, 58, sauceSpoon(), { scale: 0.72 }), 3),
  ]);
}

function cheeseBowl() {
  const heap = k.blob(0, 78, 94, 64, { wobble: 0.05 });
  return smallBowl(sky, () => [k.solid(heap, '#ffcf4a'), food.grated(heap, 300)]);
}

/** A round board, centred on the origin, whose handle ends at `[x, y]`. */
function paddle(radiusX, radiusY, [x, y], color = wood) {
  const disc = k.ellipse(0, 0, radiusX, radiusY);
  const grip = Math.min(68, radiusY * 0.42);
  const handle = k.curve(
    [
      [x * 0.55, y * 0.55],
      [x, y],
    ],
    [grip * 0.85, grip * 0.8, grip],
  );
  const surface = [
    k.texture.grain(disc, { color }),
    k.edge(disc.scale(0.95), k.darken(color, 0.25), 3, { opacity: 0.4 }),
  ];
  return [
    k.slab(handle, 12, color),
    k.hollow(k.ellipse(x, y, grip * 0.2, grip * 0.16), k.darken(color, 0.4)),
    k.slab(disc, 12, color, { inside: surface }),
  ];
}

/** Centred in 260 x 360, its wheel touching down at (73, -155). */
function cutter(spin = 0) {
  const [x, y] = [68, -98];
  const wheel = k.circle(x, y, 58);
  const glints = k.union([20, 200].map((from) => k.wedge(x, y, 56, from + spin, from + spin + 34)));
  const guard = k.band(k.arc(x, y, 68, 68, -82, 16), () => 17);
  return [
    k.solid(wheel, k.lighten(steel, 0.15), {
      depth: 3,
      inside: [k.flat(glints, white, 0.75), k.edge(wheel, white, 15, { opacity: 0.7 })],
    }),
    k.edge(wheel, k.darken(steel, 0.3), 2),
    k.solid(
      k.line(
        [
          [x, y],
          [10, -10],
        ],
        22,
      ),
      k.darken(steel, 0.12),
    ),
    k.ball(x, y, 14, lemon),
    k.glossy(
      k.curve(
        [
          [16, -18],
          [-36, 62],
          [-88, 142],
        ],
        [36, 50, 56],
      ),
      blue,
    ),
    k.glossy(guard, lemon),
    k.ball(-86, 138, 8, cream),
  ];
}

module.exports = {
  JUG_SPOUT,
  flourBag,
  jug,
  saltShaker,
  yeastPacket,
  rollingPin,
  sauceSpoon,
  saucePot,
  cheeseBowl,
  paddle,
  cutter,
};
