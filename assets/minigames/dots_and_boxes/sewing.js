// Dots and boxes is played in thread on a cloth. These are the pieces that its pictures share.
const k = require('../../kit/draw');

const { berry, lemon, orange, blue, sky, cream, white } = k.palette;

const SIDE_COLORS = [berry, k.mix(sky, blue, 0.5)];
const SIDE_SHAPES = [k.heart, k.star];

/** A length of twisted wool, lying level about the origin. */
function wool(length, color) {
  const strand = k.box(0, 0, length, 19, 9.5);
  const twists = k.times(Math.ceil(length / 13), (i) => {
    const twist = k.box(-length / 2 + 6 + i * 13, 0, 2.5, 30, 1).rotate(32);
    return [k.flat(twist, k.darken(color, 0.35), 0.6), k.flat(twist.move(4, 0), white, 0.3)];
  });
  return k.lifted(k.solid(strand, color, { depth: 4, inside: twists }), 2);
}

function dot(radius) {
  const holes = k.times(4, (i) =>
    k.flat(k.circle(...k.polar(radius * 0.3, 45 + i * 90), radius * 0.12), k.darken(orange, 0.6)),
  );
  return [
    k.lifted(k.solid(k.circle(0, 0, radius), orange, { depth: radius * 0.2 }), 2),
    k.hollow(k.circle(0, 0, radius * 0.7), lemon, { depth: radius * 0.1 }),
    holes,
  ];
}

/** The patch that a side sews on a box it has won. Shapes tell the sides apart, as well as colours. */
function patch(side) {
  const color = SIDE_COLORS[side];
  return [
    k.lifted(k.solid(k.box(0, 1, 108, 108, 24), color, { depth: 8 }), 2),
    k.edge(k.box(0, 1, 90, 90, 17), cream, 3, { dash: 7 }),
    k.lifted(k.solid(SIDE_SHAPES[side](0, 0, 31), cream, { depth: 4 }), 2),
  ];
}

/** A felt shape with a line of stitches inside its edge. */
function felt(width, height, radius, color, thread = cream) {
  const seam = Math.min(12, height * 0.11);
  return [
    k.soft(k.box(0, -2, width - 10, height - 10, radius), k.palette.plum, 2, 0.35),
    k.solid(k.box(0, 1, width - 10, height - 10, radius), color, { depth: seam * 0.6 }),
    k.edge(k.box(0, 1, width - 10 - 2 * seam, height - 10 - 2 * seam, radius - seam), thread, 2.5, {
      dash: 8,
    }),
  ];
}

module.exports = { SIDE_COLORS, dot, felt, patch, wool };
