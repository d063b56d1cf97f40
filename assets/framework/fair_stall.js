// The room of the snow cone, the popcorn and the gift box.
const k = require('../kit/draw');

const { berry, blue, cream, grape, lemon, mint, plum, sky, white, wood } = k.palette;

const PAINT = k.mix(sky, blue, 0.45);
const MIDDLE = 384;
const HORIZON = 650;
/** Just clear of the snow cone's shadow while the syrup is poured. */
const FRONT = -72;
/** The cloth and what stands on it stay below the machines, the bowls and the gift box. */
const CLOTH = { far: 232, farWidth: 670, nearWidth: 860, drop: 62 };

/** Paler than anything that a child may touch. */
const pastel = (color) => k.lighten(color, 0.5);

function shelf(x, y) {
  const things = k.shelf(0, 0, 540, ['potted-plant', berry, 'teddy-bear', lemon]);
  // Only the board of the kit's shelf, as wide as its things, without the brackets under it.
  const board = k.lifted(k.solid(k.box(0, -8, 380, 18, 9), k.lighten(wood, 0.2)), 5, 0.2);
  return k.at(x, y, [board, k.clip(k.box(0, 60, 600, 120), k.at(0, 0, things, { scale: 0.68 }))]);
}

/** Bare where the tools move, and dark enough for white ice and popcorn to stand out. */
function backWall() {
  return [
    k.wall(PAINT, { paper: 'dots', from: HORIZON - 2 }),
    k.flat(k.box(MIDDLE, 1050, 1400, 800), PAINT, 0.14),
    k.tiles(PAINT, HORIZON, 1),
    // Between the buttons in the top corners. The popcorn shows this room larger and lower, so the
    // shelf is small and has no brackets: on a 3:4 screen it is whole there, and wholly out of sight
    // where the room is shown at its own size.
    k.fade(0.75, shelf(432, 1049)),
    k.bunting(
      1010,
      k.rainbow.map((color) => k.lighten(color, 0.45)),
    ),
    k.awning(1190, k.lighten(berry, 0.3)),
  ];
}

/** A point of the cloth: `across` runs from 0 to 1, `near` from its far hem to the counter's edge. */
function onCloth(across, near) {
  const depth = near * (0.72 + 0.28 * near);
  const width = k.lerp(CLOTH.farWidth, CLOTH.nearWidth, depth);
  return [MIDDLE + (across - 0.5) * width, k.lerp(CLOTH.far, FRONT, depth)];
}

function patch(left, right, far, near) {
  return k.polygon([
    onCloth(left, far),
    onCloth(right, far),
    onCloth(right, near),
    onCloth(left, near),
  ]);
}

/** Gingham that lies on the counter and hangs over its edge. */
function cloth() {
  const [columns, rows] = [15, 7];
  const check = (shapes) => k.flat(k.union(shapes), PAINT, 0.2);
  const everyOther = (count, band) =>
    k.times(Math.ceil(count / 2), (i) => band((2 * i) / count, (2 * i + 1) / count));
  const hanging = (left, right) =>
    k.box(
      onCloth((left + right) / 2, 1)[0],
      FRONT - CLOTH.drop / 2,
      (right - left) * CLOTH.nearWidth,
      CLOTH.drop,
    );

  const [top, flap] = [patch(0, 1, 0, 1), hanging(0, 1)];
  const lace = [
    k.times(27, (_, t) => k.ellipse(...onCloth(k.lerp(0.015, 0.985, t), 0), 13, 10)),
    k.times(22, (_, t) => k.circle(onCloth(k.lerp(0.023, 0.977, t), 1)[0], flap.bottom, 20)),
  ];
  const linen = k.mix(white, PAINT, 0.06);
  return [
    k.lifted([k.flat(k.union(lace), white), k.flat(k.union(top, flap), linen)], 4, 0.22),
    check(everyOther(columns, (left, right) => patch(left, right, 0, 1))),
    check(everyOther(rows, (far, near) => patch(0, 1, far, near))),
    check(everyOther(columns, hanging)),
    k.flat(flap, k.downward([plum, 0.16], [plum, 0.05])),
    k.soft(k.box(MIDDLE, FRONT + 2, flap.width - 8, 6), white, 2, 0.8),
    k.flat(k.box(MIDDLE, flap.bottom + 7, flap.width, 10), pastel(berry)),
  ];
}

function strawCup() {
  const cup = k.cup(74, 72, pastel(mint), {
    inside: (wall) => k.flat(wall.shape, k.pattern.dots(null, white, 26), 0.9),
  });
  const straws = [
    [-34, 124, berry],
    [-6, 138, lemon],
    [28, 128, grape],
  ].map(([x, y, color]) =>
    k.straw(
      [
        [x * 0.2, 40],
        [x, y],
      ],
      pastel(color),
      10,
    ),
  );
  return cup.holding(straws);
}

function flowerVase() {
  const vase = k.vessel(
    [
      [22, 0],
      [35, 22],
      [30, 48],
      [18, 64],
      [22, 76],
    ],
    pastel(grape),
  );
  const flowers = [
    [-30, 112, berry],
    [30, 116, lemon],
    [0, 136, berry],
  ].map(([x, y, color]) => [
    k.flat(
      k.curve(
        [
          [0, 66],
          [x * 0.4, y - 24],
          [x, y],
        ],
        4,
      ),
      k.lighten(k.palette.leaf, 0.3),
    ),
    k.solid(k.scallop(x, y, 20, 19, { bumps: 6, depth: 0.3 }), pastel(color), { depth: 3 }),
    k.ball(x, y, 6, cream),
  ]);
  return vase.holding(flowers);
}

function napkins() {
  const napkin = (color, i) =>
    k.at(0, i * 9, k.slab(k.taper(0, 8, 92, 112, 52, 7), 7, pastel(color)), { rotate: 4 - 4 * i });
  return [
    k.shadow(5, -8, 150, 60),
    [mint, lemon, berry].map(napkin),
    k.flat(k.heart(0, 26, 15).scale(1.1, 0.7), white, 0.9),
  ];
}

function saucers() {
  const saucer = (color, i) =>
    k.at(0, i * 9, k.plate(120, white, { tilt: 0.46, trim: pastel(color) }));
  return [k.shadow(5, -10, 150, 64), [grape, mint, berry].map(saucer)];
}

module.exports = [
  k.backdrop('Bowl_view_Bg.png', [
    backWall(),
    k.counter(HORIZON, wood, { front: FRONT, doors: PAINT }),
    cloth(),
    k.at(132, 128, strawCup()),
    k.at(612, 114, flowerVase()),
    k.at(96, 30, napkins()),
    k.at(676, 36, saucers()),
  ]),
];
