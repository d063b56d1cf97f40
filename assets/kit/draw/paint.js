// Paints (colours, gradients, patterns) and the two unshaded ways to apply them.
const { palette } = require('./color');
const { Shape, short } = require('./outline');
const { box, circle, heart, star, union, curve } = require('./shapes');
const { define } = require('./svg');

function pathOf(shape) {
  if (!(shape instanceof Shape)) throw new Error('expected a shape, such as box() or circle()');
  return `<path d="${shape.pathData}"`;
}

function flat(shape, paint, opacity = 1) {
  return `${pathOf(shape)} fill="${paint}"${opacity < 1 ? ` fill-opacity="${short(opacity)}"` : ''}/>`;
}

/** A line along the edge of a shape. `dash` is the length of each dash and gap. */
function edge(shape, paint, width = 3, { opacity = 1, dash = 0 } = {}) {
  return (
    `${pathOf(shape)} fill="none" stroke="${paint}" stroke-width="${short(width)}" ` +
    `stroke-opacity="${opacity}" stroke-linejoin="round" stroke-linecap="round"` +
    `${dash ? ` stroke-dasharray="${dash}"` : ''}/>`
  );
}

/** A stop is a colour, or [colour, opacity, place]; without places they are evenly spread. */
function stopsOf(stops) {
  return stops.map((stop, i) => {
    const [color, opacity = 1, place = i / (stops.length - 1)] = [stop].flat();
    return `<stop offset="${short(place)}" stop-color="${color}" stop-opacity="${opacity}"/>`;
  });
}

const downward = (...stops) =>
  define('linearGradient', 'x1="0" y1="1" x2="0" y2="0"', stopsOf(stops));
const across = (...stops) => define('linearGradient', '', stopsOf(stops));
const outward = (...stops) => define('radialGradient', '', stopsOf(stops));

function tiling(size, ground, motif, rotate = 0) {
  const frame = `patternUnits="userSpaceOnUse" width="${size}" height="${size}"`;
  const base = ground && flat(box(size / 2, size / 2, size * 2, size * 2), ground);
  return define('pattern', `${frame} patternTransform="rotate(${-rotate})"`, [base, motif]);
}

/** Two motifs to a tile, in staggered rows. */
function staggered(shapeAt, share) {
  return (ground, color, size = 40, rotate = 0) => {
    const motifs = [0.25, 0.75].map((place) => shapeAt(size * place, size * place, size * share));
    return tiling(size, ground, flat(union(motifs), color), rotate);
  };
}

/** Each is `(ground, color, size, rotate) => paint`; a null ground is clear. */
const pattern = {
  dots: staggered(circle, 0.12),
  hearts: staggered(heart, 0.17),
  stars: staggered(star, 0.2),
  stripes(ground, color, size = 40, rotate = 0) {
    return tiling(size, ground, flat(box(size / 2, size / 2, size / 2, size * 2), color), rotate);
  },
  checks(ground, color, size = 40, rotate = 0) {
    const squares = [0.25, 0.75].map((place) =>
      box(size * place, size * place, size / 2, size / 2),
    );
    return tiling(size, ground, flat(union(squares), color), rotate);
  },
  gingham(ground, color, size = 40, rotate = 0) {
    const threads = [
      box(size / 2, size / 2, size / 2, size),
      box(size / 2, size / 2, size, size / 2),
    ];
    return tiling(
      size,
      ground,
      threads.map((thread) => flat(thread, color, 0.5)),
      rotate,
    );
  },
  waves(ground, color, size = 40, rotate = 0) {
    const points = [-1, 0, 1, 2, 3].map((i) => [(i * size) / 2, size * (i % 2 ? 0.62 : 0.38)]);
    return tiling(size, ground, flat(curve(points, size * 0.22), color), rotate);
  },
  waffle(ground, color, size = 28, rotate = 45) {
    const pit = box(size / 2, size / 2, size * 0.7, size * 0.7, size * 0.14);
    return tiling(
      size,
      ground,
      [flat(pit.move(1, -1.5), palette.cream, 0.6), flat(pit, color)],
      rotate,
    );
  },
};

module.exports = { flat, edge, downward, across, outward, pattern };
