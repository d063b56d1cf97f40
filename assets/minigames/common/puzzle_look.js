// What the puzzles' screens have in common: the table, level buttons and help cards.
const k = require('../../kit/draw');

const { white, cream, plum, lemon, lime, orange } = k.palette;

const LEVEL_BUTTON = 142;

/** A mat in the cloth's own tones, with a lace edge. */
function placemat(mat, color) {
  const outline = k.box(mat.x, mat.y, mat.width, mat.height, 56);
  const [corner, ...others] = outline.rings[0];
  const lacePoints = k.along(
    [corner, ...others, corner],
    Math.round((mat.width + mat.height) / 16),
  );
  const bumps = lacePoints.map((point) => k.circle(...point, 17));
  const eyelets = lacePoints.map((point) => k.circle(...point, 4));
  const face = k.box(mat.x, mat.y, mat.width - 16, mat.height - 16, 50);
  const stitches = k.box(mat.x, mat.y, mat.width - 38, mat.height - 38, 40);
  return [
    k.lifted(k.flat(k.union(outline, bumps), k.lighten(color, 0.42)), 5, 0.3),
    k.flat(k.union(eyelets), color),
    k.flat(face, k.outward(k.lighten(color, 0.08), k.darken(color, 0.1))),
    k.flat(face, k.pattern.dots(null, white, 44), 0.06),
    k.edge(stitches, k.lighten(color, 0.5), 3, { dash: 11, opacity: 0.7 }),
  ];
}

/** Seen from above, and dark enough for white words. */
function tablecloth(name, color, paper) {
  const cloth = k.box(384, 512, 1024, 1900);
  const crumbs = { count: 130, size: 12, color: [cream, lemon, k.palette.pink] };
  return k.backdrop(name, [
    k.flat(cloth, k.downward(k.darken(color, 0.16), color, k.darken(color, 0.08))),
    k.flat(cloth, k.pattern[paper](null, white, 96), 0.15),
    k.fade(0.8, k.texture.sprinkles(k.box(384, 200, 1024, 1260), crumbs)),
  ]);
}

/**
 * What lies on the cloth while a level is played: a mat for the board, in the box `mat`, and
 * `treats` round it, each as [stock name, x, y, size, rotation].
 */
function placeSetting(name, color, mat, treats) {
  const drawing = [
    placemat(mat, color),
    treats.map(([treat, x, y, size, rotate]) =>
      k.lifted(k.stock(treat, x, y, size, { rotate }), 5, 0.4),
    ),
  ];
  return k.backdrop(name, drawing, { size: [800, 1800] });
}

/** A strip of iced lace, under which a grid of levels scrolls. */
function headerLine(name, color) {
  const scallops = k.union(k.times(33, (i) => k.circle((i - 16) * 24, -2, 11)));
  return k.picture(name, 768, 36, [
    k.lifted(k.solid(scallops, cream, { depth: 2 }), 2),
    k.solid(k.box(0, 5, 800, 14), color, { depth: 3 }),
  ]);
}

/** The game writes the level's number on it. */
function openLevel(name, color) {
  const size = LEVEL_BUTTON;
  return k.picture(name, size, size, k.pill(size, size, color, { radius: 40 }));
}

function lockedLevel(name, clothColor) {
  const size = LEVEL_BUTTON;
  const well = k.box(0, 2, size - 21, size - 21, 34);
  return k.picture(name, size, size, [
    k.hollow(well, k.darken(clothColor, 0.24), { depth: 6 }),
    k.edge(well, k.lighten(clothColor, 0.45), 3),
    k.lifted(k.solid(k.symbol('lock', 0, 3, 62), k.lighten(clothColor, 0.55), { depth: 3 }), 3),
  ]);
}

/** A dark plate for white words. It serves as a nine-slice. */
function namePlate(name, width, height, color) {
  const plate = k.box(0, 0, width - 2, height - 2, 16);
  return k.picture(name, width, height, [
    k.solid(plate, cream, { depth: 2 }),
    k.solid(k.box(0, 0, width - 9, height - 9, 13), color, { depth: 3 }),
  ]);
}

function helpCard(name, width, height, color, drawing) {
  return k.picture(name, width, height, [k.panel(width, height, color, { border: 14 }), drawing]);
}

/** Leads from one step of a help card to the next. It points right. */
function thenArrow(x, y, size, rotate = 0) {
  return k.at(x, y, k.hintArrow(size, size, lemon), { rotate: rotate - 90 });
}

/** Marks the step that wins. */
function wellDone(x, y, size) {
  const twinkles = [
    [-0.72, 0.3, 0.16],
    [0.68, 0.45, 0.2],
  ].map(([u, v, r]) => k.solid(k.twinkle(u * size, v * size, r * size), orange));
  return k.at(x, y, [twinkles, k.button(size, lime, 'tick', { rim: white })]);
}

/** A hand whose fingertip presses on (x, y). */
function tappingHand(x, y, scale) {
  const ripple = k.ring(0, 0, 22, 22, 5);
  return k.at(x, y, [k.soft(ripple, plum, 2, 0.3), k.flat(ripple, white, 0.9), k.hand(orange)], {
    scale,
  });
}

module.exports = {
  tablecloth,
  placeSetting,
  headerLine,
  openLevel,
  lockedLevel,
  namePlate,
  helpCard,
  thenArrow,
  wellDone,
  tappingHand,
};
