// What the puzzles' screens have in common: the tablecloth, level buttons and help cards.
const k = require('../../kit/draw');

const { white, cream, plum, lemon, lime, orange } = k.palette;

const LEVEL_BUTTON = 142;

/** A cloth seen from above, printed with `motifs`, and dark enough for white words. */
function tablecloth(color, paper, motifs) {
  const cloth = k.box(384, 512, 1024, 1900);
  const chance = k.random(motifs.length);
  const print = k.times(11, (row) =>
    k.times(6, (column) => {
      const [x, y] = [(column - 0.5 + (row % 2) / 2) * 192, row * 176 - 368];
      const motif = motifs[(column + row * 2) % motifs.length];
      return k.stock(motif, x, y, 84, { rotate: chance(-30, 30) });
    }),
  );
  return [
    k.flat(cloth, k.downward(k.darken(color, 0.14), color, k.darken(color, 0.1))),
    k.flat(cloth, k.pattern[paper](null, white, 96), 0.09),
    k.fade(0.3, k.tint(k.lighten(color, 0.55), 0.55, print)),
    k.flat(k.ellipse(384, 450, 520, 620), k.outward([color, 0.85], [color, 0.5, 0.6], [color, 0])),
  ];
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
  const well = k.box(0, 2, size - 16, size - 16, 34);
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
  headerLine,
  openLevel,
  lockedLevel,
  namePlate,
  helpCard,
  thenArrow,
  wellDone,
  tappingHand,
};
