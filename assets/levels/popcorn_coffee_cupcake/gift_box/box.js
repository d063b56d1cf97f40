// The gift box, in the space of its back picture, which is 429 x 450. A window shows the treat.
const k = require('../../../kit/draw');

const { berry, cherry, cream, grape, lemon, lime, mint, orange, sky, white } = k.palette;

const DESIGNS = [
  { color: berry, paper: 'dots', ribbon: lemon },
  { color: k.palette.blue, paper: 'stars', ribbon: lemon },
  { color: lime, paper: 'gingham', ribbon: cherry },
  { color: grape, paper: 'hearts', ribbon: mint },
  { color: orange, paper: 'waves', ribbon: sky },
  { color: mint, paper: 'checks', ribbon: berry },
  { color: cherry, paper: 'stripes', ribbon: lime },
  { color: lemon, paper: 'stars', ribbon: grape },
];

const MIDDLE = 214.5;
const [LEFT, RIGHT, FOOT, TOP] = [25, 404, 16, 388];
const [FAR_LEFT, FAR_RIGHT, FAR_TOP] = [58, 371, 440];
/** Where the game ties the bow. */
const RIBBON_X = 84;

const WALL = k.box(MIDDLE, (FOOT + TOP) / 2, RIGHT - LEFT, TOP - FOOT, 12);
/** Tall enough for a whole cupcake, from the floor to just under the lid. */
const WINDOW = k.box(240, 188, 244, 306, 44);
const MOUTH = k.taper(MIDDLE, 412, FAR_RIGHT - FAR_LEFT, RIGHT - LEFT, 56, 5);

const lining = ({ color }) => k.lighten(color, 0.62);

function wrapping(shape, { color, paper }) {
  const ink = k.lighten(color, paper === 'checks' ? 0.45 : 0.78);
  return k.flat(shape, k.pattern[paper](null, ink, 62, paper === 'stripes' ? 35 : 0), 0.9);
}

function satin(shape, color) {
  return k.lifted(k.flat(shape, k.roundPaint(color)), 2);
}

function back(design) {
  const glow = k.flat(k.circle(240, 220, 170), k.outward([white, 0.4], [white, 0]));
  return [
    k.soft(k.box(MIDDLE + 3, FOOT + 4, 396, 18, 9), k.palette.plum, 4, 0.45),
    // Deep enough for pale popcorn or cream to stand out.
    k.flat(WALL.scale(0.98), k.darken(design.color, 0.4)),
    k.clip(WINDOW, glow),
    k.hollow(MOUTH, k.darken(lining(design), 0.15)),
    k.edge(MOUTH, design.color, 6),
  ];
}

function front(design) {
  const ribbon = satin(k.box(RIBBON_X, 200, 42, 400), design.ribbon);
  const wall = k.solid(WALL, design.color, { depth: 10, inside: [wrapping(WALL, design), ribbon] });
  return [
    k.clip(WINDOW, k.soft(WINDOW.scale(1.2).minus(WINDOW.move(4, -8)), k.palette.plum, 6, 0.3)),
    k.fade(0.5, k.glass(WINDOW)),
    k.erase(WINDOW, wall),
    k.solid(WINDOW.scale(1.04).minus(WINDOW.scale(0.96)), cream, { depth: 2.5 }),
  ];
}

/** The lid as it sits on the box. */
function lid(design) {
  const top = k.taper(MIDDLE, 424, 338, 408, 60, 8);
  const skirt = k.box(MIDDLE, 373, 410, 54, 10);
  const overTop = k.polygon([
    [RIBBON_X - 26, 394],
    [RIBBON_X + 16, 394],
    [RIBBON_X + 36, 456],
    [RIBBON_X + 1, 456],
  ]);
  return [
    k.solid(top, k.lighten(design.color, 0.3), {
      depth: 4,
      inside: [
        k.at(0, 212, wrapping(WALL.scale(2), design), { scale: [1, 0.5] }),
        satin(overTop, design.ribbon),
      ],
    }),
    k.lifted(
      k.solid(skirt, design.color, {
        depth: 6,
        gloss: 0.5,
        inside: satin(k.box(RIBBON_X - 4, 373, 44, 60), design.ribbon),
      }),
      5,
    ),
  ];
}

/** The lid thrown back, showing its inside. */
function raisedLid(design) {
  const outside = k.taper(MIDDLE, FAR_TOP + 62, 350, 318, 128, 10);
  const inside = k.taper(MIDDLE, FAR_TOP + 60, 314, 288, 94, 8);
  const heart = k.solid(k.heart(MIDDLE, FAR_TOP + 58, 30), design.color);
  return [k.solid(outside, design.color), k.hollow(inside, lining(design), { inside: heart })];
}

/** The left flap, open or tucked in; the right one is its mirror image. */
function flap(design, isOpen) {
  const freeEdge = isOpen
    ? [
        [FAR_LEFT - 78, FAR_TOP + 62],
        [LEFT - 88, TOP + 62],
      ]
    : [
        [MIDDLE - 6, FAR_TOP - 8],
        [MIDDLE - 6, TOP],
      ];
  const card = k.polygon([[LEFT + 3, TOP - 3], [FAR_LEFT + 3, FAR_TOP], ...freeEdge], 7);
  return [k.solid(card, lining(design), { depth: 4 }), k.edge(card, design.color, 6)];
}

function openTop(design, flapsTucked) {
  return [
    raisedLid(design),
    flap(design, flapsTucked < 1),
    k.at(2 * MIDDLE, 0, flap(design, flapsTucked < 2), { flip: true }),
  ];
}

/** Bows are centred on the origin and about 160 across. */
function tiedBow(color, paper) {
  const loop = k.smooth([
    [4, 6, 'corner'],
    [36, 44],
    [70, 48],
    [76, 8],
    [58, -18],
  ]);
  const tail = k.polygon(
    [
      [-4, 4],
      [20, 6],
      [62, -54],
      [38, -52],
      [28, -74],
    ],
    4,
  );
  const print = (shape) => paper && k.flat(shape, k.pattern[paper](null, white, 26), 0.85);
  const shapes = { tail, loop, fold: k.leaf(28, 12, 19).rotate(70), knot: k.box(0, 7, 32, 38, 14) };
  return k.ribbonBow(shapes, color, { cloth: print, tailShade: 0.08, foldShade: [1.5, 0.75] });
}

function rosette(color, petals) {
  const round = (radius, turn, shade) =>
    k.times(petals, (i) => {
      const petal = k.ellipse(0, radius * 0.55, radius * 0.27, radius * 0.45);
      return k.solid(petal.rotate((i + turn) * (360 / petals), [0, 0]), shade, { gloss: 0.5 });
    });
  return [
    round(74, 0, k.darken(color, 0.08)),
    k.lifted(round(52, 0.5, k.lighten(color, 0.2)), 2),
    k.ball(0, 0, 15, cream),
  ];
}

const BOWS = [
  () => tiedBow(cherry),
  () => tiedBow(sky, 'dots'),
  () => rosette(lemon, 9),
  () => tiedBow(grape, 'stars'),
  () => tiedBow(berry, 'hearts'),
  () => rosette(mint, 7),
  () => tiedBow(orange, 'stripes'),
  () => rosette(berry, 11),
];

/** The shut box with a bow, standing on the origin. `treat` stands on the origin too. */
function wrappedGift(design, treat) {
  return k.at(-MIDDLE, -FOOT, [
    [back(design), k.at(240, 36, treat), front(design), lid(design)],
    k.at(RIBBON_X + 6, 250, BOWS[0]()),
  ]);
}

module.exports = { DESIGNS, BOWS, back, front, lid, openTop, wrappedGift };
