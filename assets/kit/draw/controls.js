// Buttons, panels and hints. Each is centred on the origin and fits its size, shadow included.
const { palette, lighten, darken } = require('./color');
const { at, clip, soft, lifted, sticker } = require('./compose');
const { clamp } = require('./numbers');
const { flat, edge, downward } = require('./paint');
const { box, circle, curve, polygon, ring, smooth, union } = require('./shapes');
const { solid, glossy, hollow } = require('./solids');
const { symbol } = require('./symbols');

const { white, cream, plum, berry, lemon } = palette;

/** A white symbol embossed on a colour. */
function sign(name, x, y, size, color) {
  const shape = symbol(name, x, y, size);
  return [
    soft(shape.move(size * 0.015, -size * 0.06), darken(color, 0.55), size * 0.02, 0.7),
    flat(shape, downward(white, white, lighten(color, 0.78))),
  ];
}

/** A blank sweet-like button, for a label that the game writes. */
function pill(width, height, color, { radius = height / 2, rim = cream } = {}) {
  const unit = Math.min(width, height, 140) / 100;
  const inset = (by, y) =>
    box(
      0,
      y * unit,
      width - 2 * by * unit,
      height - 2 * by * unit,
      Math.max(2, radius - by * unit),
    );
  const [outer, face] = [inset(5, 2), inset(11.5, 2.5)];
  const sheen = box(
    0,
    face.y + face.height * 0.24,
    face.width - 16 * unit,
    face.height * 0.42,
    radius,
  );
  const light = [
    soft(
      box(0, face.bottom + 11 * unit, face.width * 0.6, 9 * unit, 9),
      lighten(color, 0.5),
      4 * unit,
      0.8,
    ),
    clip(
      face.scale(1 - (8 * unit) / face.width, 1 - (7 * unit) / face.height),
      flat(sheen, downward([white, 0.5], [white, 0.02])),
    ),
  ];
  return [
    soft(outer.move(0, -3 * unit), plum, 1.6 * unit, 0.4),
    solid(outer, rim, { depth: 3 * unit }),
    flat(inset(10.3, 2), darken(color, 0.35)),
    solid(face, color, { inside: light, depth: 7 * unit, gloss: width === height ? 0.8 : 0 }),
  ];
}

/** A round button. `face` is the name of a symbol, or a drawing. */
function button(size, color, face, options) {
  const named = typeof face === 'string' && !face.startsWith('<');
  const y = size * 0.03;
  return [
    pill(size, size, color, options),
    named ? sign(face, 0, y, size * 0.46, color) : at(0, y, face),
  ];
}

/** A framed pale panel. Only its corners are uneven, so it also serves as a nine-slice. */
function panel(width, height, color, { fill = cream, radius, border } = {}) {
  const least = Math.min(width, height);
  const [corner, frame] = [
    radius ?? clamp(least * 0.2, 10, 52),
    border ?? clamp(least * 0.055, 5, 18),
  ];
  const outer = box(0, 2, width - 10, height - 12, corner);
  const inner = box(
    0,
    2.5,
    outer.width - frame * 2,
    outer.height - frame * 2,
    Math.max(3, corner - frame),
  );
  return [
    soft(outer.move(0, -3), plum, 2, 0.4),
    solid(outer, color, { depth: frame * 0.4 }),
    hollow(inner, fill, { depth: frame * 0.3 }),
  ];
}

/** A pale tile behind an item in a picker; a selected one has a golden frame. */
function tile(width, height, color, { selected = false } = {}) {
  const face = box(0, 2, width - 12, height - 12, Math.min(width, height) * 0.2);
  return [
    soft(face.move(0, -3), plum, 2, 0.3),
    solid(face, lighten(color, 0.5), {
      depth: 4,
      inside: soft(face.scale(0.6), white, face.girth * 0.12, 0.7),
    }),
    selected ? [edge(face, palette.orange, 8), edge(face, lemon, 5)] : edge(face, white, 3.5),
  ];
}

/** A ribbon with folded tails, for a heading. */
function banner(width, height, color) {
  const [end, half] = [width / 2 - 2, height / 2];
  const tail = polygon(
    [
      [end - height, half * 0.5],
      [end, half * 0.5],
      [end - height * 0.2, -half * 0.2],
      [end, -half * 0.94],
      [end - height, -half * 0.94],
    ],
    5,
  );
  const face = box(0, height * 0.05, width - height * 0.8, height * 0.86, height * 0.22);
  const stitches = edge(
    box(0, face.y, face.width - 12, face.height - 12, height * 0.16),
    lighten(color, 0.6),
    2,
    { dash: 7, opacity: 0.7 },
  );
  return [
    solid(tail.plus(tail.mirror()), darken(color, 0.25), { depth: 4 }),
    solid(face, color, { depth: 6, inside: stitches }),
  ];
}

/** A gloved hand about 90 x 100 that points up and left. Its fingertip is the origin. */
function hand(cuff = berry) {
  const finger = curve(
    [
      [0, -10],
      [0, -62],
    ],
    [20, 23],
  );
  const palm = smooth([
    [-11, -52],
    [20, -46],
    [51, -52],
    [52, -76],
    [40, -97],
    [2, -97],
    [-12, -78],
  ]);
  const knuckles = [
    [19, -42],
    [34, -45],
    [47, -52],
  ].map(([x, y]) =>
    curve(
      [
        [x, y],
        [x - 2, -68],
      ],
      17,
    ),
  );
  const thumb = curve(
    [
      [-24, -59],
      [-14, -75],
      [2, -87],
    ],
    [18, 22],
  );
  const creases = [
    [10.5, -41],
    [26.5, -42],
    [41, -48],
  ].map(([x, y]) =>
    curve(
      [
        [x, y],
        [x - 0.5, y - 15],
      ],
      [2.6, 1],
    ),
  );
  const glove = solid(union(finger, palm, knuckles, thumb), white, {
    depth: 4.5,
    inside: flat(union(creases), darken(white, 0.45), 0.7),
  });
  const drawing = sticker([glove, glossy(box(20, -100, 52, 17, 8), cuff)], 2.5, darken(cuff, 0.45));
  return lifted(at(0, 0, drawing, { rotate: -30, scale: 0.88 }), 2.5);
}

/** A fat arrow that points down. */
function hintArrow(width, height, color = lemon) {
  const outline = [
    [-0.2, 0.42],
    [0.2, 0.42],
    [0.2, 0.02],
    [0.47, 0.02],
    [0, -0.45],
    [-0.47, 0.02],
    [-0.2, 0.02],
  ];
  const shape = polygon(
    outline.map(([u, v]) => [u * width, v * height + 2]),
    width * 0.1,
  );
  return [
    lifted(edge(shape, white, width * 0.09), 2.5, 0.4),
    glossy(shape, color, { inside: flat(shape, downward([color, 0], [palette.orange, 0.7])) }),
  ];
}

/** Rings that mark where to touch. */
function hintRing(size, color = white) {
  const radius = size / 2 - 7;
  const rings = ring(0, 0, radius, radius, size * 0.075).plus(
    ring(0, 0, radius * 0.6, radius * 0.6, size * 0.045),
  );
  return [
    soft(rings, plum, 2.2, 0.5),
    flat(circle(0, 0, radius), color, 0.25),
    solid(rings, color, { depth: 1.5 }),
  ];
}

module.exports = { sign, pill, button, panel, tile, banner, hand, hintArrow, hintRing };
