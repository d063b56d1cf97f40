// Shapes. The first two arguments of a placed shape are its centre.
const svgpath = require('svgpath');
const { lerp, times, polar, random } = require('./numbers');
const { Shape, signedArea, distance, between, spline, bezier, normalAt } = require('./outline');

/** Points on part of an ellipse; degrees run clockwise from straight up. */
function arc(x, y, radiusX, radiusY, from, to) {
  const perTurn = 10 + 9 * Math.sqrt(Math.max(Math.abs(radiusX), Math.abs(radiusY)));
  return times(Math.ceil((perTurn * Math.abs(to - from)) / 360) + 2, (_, t) => {
    const [across, up] = polar(1, lerp(from, to, t));
    return [x + across * radiusX, y + up * radiusY];
  });
}

const ellipse = (x, y, radiusX, radiusY) => Shape.of(arc(x, y, radiusX, radiusY, 0, 360).slice(1));
const circle = (x, y, radius) => ellipse(x, y, radius, radius);
const union = (...shapes) => new Shape([]).plus(shapes);

function ring(x, y, radiusX, radiusY, width) {
  return ellipse(x, y, radiusX, radiusY).minus(ellipse(x, y, radiusX - width, radiusY - width));
}

function box(x, y, width, height, radius = 0) {
  const r = Math.min(radius, width / 2, height / 2);
  const corners = [
    [1, 1],
    [1, -1],
    [-1, -1],
    [-1, 1],
  ].flatMap(([sideX, sideY], i) =>
    arc(x + sideX * (width / 2 - r), y + sideY * (height / 2 - r), r, r, i * 90, i * 90 + 90),
  );
  return Shape.of(corners);
}

/** Straight sides through the points, with corners rounded over `radius`. */
function polygon(points, radius = 0) {
  if (radius === 0) return Shape.of(points);
  return Shape.of(
    points.flatMap((point, i) => {
      const toward = (other) =>
        between(point, other, Math.min(0.5, radius / (distance(point, other) || 1)));
      const [from, to] = [toward(points.at(i - 1)), toward(points[(i + 1) % points.length])];
      return [from, ...bezier([from, point, to])];
    }),
  );
}

/** A box whose top and bottom differ in width. */
function taper(x, y, topWidth, bottomWidth, height, radius = 0) {
  const [top, bottom] = [y + height / 2, y - height / 2];
  const corners = [
    [-topWidth / 2, top],
    [topWidth / 2, top],
    [bottomWidth / 2, bottom],
    [-bottomWidth / 2, bottom],
  ];
  return polygon(corners, radius).move(x, 0);
}

/** A smooth closed curve through the points. */
const smooth = (points) => Shape.of(spline(points, true).slice(1));

/** A smooth shape from the points of its right half, mirrored across x = 0. */
function symmetric(half) {
  const other = half.filter(([x]) => x !== 0).map(([x, ...rest]) => [-x, ...rest]);
  return smooth([...half, ...other.reverse()]);
}

/** An uneven ellipse: dough, a puddle, a stain. */
function blob(x, y, radiusX, radiusY, { wobble = 0.12, lumps = 9, seed = 1 } = {}) {
  const chance = random(seed);
  const points = times(lumps, (i) => polar(1 + chance(-wobble, wobble), (i * 360) / lumps));
  return smooth(points.map(([across, up]) => [x + across * radiusX, y + up * radiusY]));
}

/** An ellipse edged with round bumps: a cloud, a flower, a biscuit, a lettuce leaf. */
function scallop(x, y, radiusX, radiusY, { bumps = 10, depth = 0.14, uneven = 0, seed = 1 } = {}) {
  const chance = random(seed);
  const points = times(bumps, (bump) => {
    const swell = depth * (1 + chance(-uneven, uneven));
    return times(12, (i) =>
      polar(
        1 - depth + swell * Math.sin((Math.PI * i) / 12) ** 0.8,
        ((bump + i / 12) * 360) / bumps,
      ),
    );
  });
  return Shape.of(points.flat().map(([across, up]) => [x + across * radiusX, y + up * radiusY]));
}

function star(x, y, radius, { points = 5, inner = 0.52, round = 0.2 } = {}) {
  const corners = times(points * 2, (i) => polar(radius * (i % 2 ? inner : 1), (i * 180) / points));
  return polygon(corners, radius * round).move(x, y);
}

/** A shape from SVG path data. Its y runs up, like every y in the kit. */
function path(data) {
  const rings = [];
  svgpath(data)
    .abs()
    .unarc()
    .unshort()
    .iterate(([command, ...numbers], _, x, y) => {
      const points = times(Math.floor(numbers.length / 2), (i) => numbers.slice(2 * i, 2 * i + 2));
      if (command === 'M') rings.push(points);
      else if (command === 'L') rings.at(-1).push(...points);
      else if (command === 'H') rings.at(-1).push([numbers[0], y]);
      else if (command === 'V') rings.at(-1).push([x, numbers[0]]);
      else if (points.length > 0) rings.at(-1).push(...bezier([[x, y], ...points]));
    });
  const clockwise = rings.reduce((sum, points) => sum + signedArea(points), 0) < 0;
  return new Shape(clockwise ? rings.map((points) => points.reverse()) : rings);
}

/** Makes `(x, y, radius) => shape` from path data drawn within 100 of the origin. */
function emblem(data) {
  const model = path(data);
  return (x, y, radius) => model.warp((u, v) => [x + (u * radius) / 100, y + (v * radius) / 100]);
}

const heart = emblem(
  'M0 52C25 108 100 92 100 28C100-22 40-62 10-84Q0-91-10-84C-40-62-100-22-100 28C-100 92-25 108 0 52Z',
);
const drop = emblem('M-6 96Q0 104 6 96C30 58 68 14 68-32A68 68 0 0 0-68-32C-68 14-30 58-6 96Z');
const leaf = emblem('M0 100C60 55 78-50 0-100C-78-50-60 55 0 100Z');
const twinkle = emblem('M0 100Q12 12 100 0Q12-12 0-100Q-12-12-100 0Q-12 12 0 100Z');

/** A band with round ends along exactly these points; `widthAt(t)` gives its width. */
function band(points, widthAt) {
  const last = points.length - 1;
  const side = (sign) =>
    points.map(([x, y], i) => {
      const [normalX, normalY] = normalAt(points, i);
      const reach = (sign * widthAt(i / last)) / 2;
      return [x + normalX * reach, y + normalY * reach];
    });
  function cap(i, turn) {
    const [normalX, normalY] = normalAt(points, i);
    const from = (Math.atan2(normalX, normalY) * 180) / Math.PI + turn;
    const radius = widthAt(i / last) / 2;
    return arc(...points[i], radius, radius, from, from + 180);
  }
  return Shape.of([...side(1), ...cap(last, 0), ...side(-1).reverse(), ...cap(0, 180)]);
}

/** A smooth thick curve through the points. `width` is a number or a list from start to end. */
function curve(points, width) {
  const widths = [width].flat();
  const widthAt = (t) => {
    const place = t * (widths.length - 1);
    return lerp(widths[Math.floor(place)], widths[Math.ceil(place)], place % 1);
  };
  return band(spline(points), widthAt);
}

/** Straight thick strokes through the points, with round ends and joints. */
function line(points, width) {
  return union(points.slice(1).map((point, i) => band([points[i], point], () => width)));
}

/** A mound standing on (x, y) with a rounded foot: flour, sugar, shaved ice. */
function mound(x, y, width, height, seed = 1) {
  const chance = random(seed);
  const outline = [
    [-0.5, 0.04],
    [-0.37, 0.36],
    [-0.2, 0.78],
    [0, 1],
    [0.2, 0.8],
    [0.37, 0.38],
    [0.5, 0.04],
  ];
  const top = outline.map(([u, v]) => [
    (u + chance(-0.015, 0.015)) * width,
    v * height * chance(0.94, 1.04),
  ]);
  const foot = [
    [0.33, -0.08],
    [0, -0.12],
    [-0.33, -0.08],
  ].map(([u, v]) => [u * width, v * width]);
  return smooth([...top, ...foot]).move(x, y);
}

/** A coat that hangs from the line y and ends in drips: icing, syrup, melted cheese. */
function drips(x, y, width, height, { count = 6, seed = 1 } = {}) {
  const chance = random(seed);
  const step = width / count;
  const hem = times(count, (i) => {
    const left = -width / 2 + i * step;
    const radius = Math.min(step * 0.27, height * 0.2);
    const tip = -height * (i % 2 ? chance(0.62, 0.75) : chance(0.85, 1)) + radius;
    const notch = step / 2 - radius;
    const rise = Math.min(notch, height * 0.15);
    return [
      ...arc(left, -height * 0.42, notch, rise, 0, 90),
      ...arc(left + step / 2, tip, radius, radius, 270, 90),
      ...arc(left + step, -height * 0.42, notch, rise, 270, 360),
    ];
  });
  return Shape.of([[-width / 2, 0], ...hem.flat(), [width / 2, 0]]).move(x, y);
}

/** A box whose top edge ripples; `phase` 0..1 moves the ripples one wave along. */
function wave(x, y, width, height, { waves = 2, swell = 8, phase = 0 } = {}) {
  const crest = times(Math.ceil(waves * 20), (_, t) => [
    (t - 0.5) * width,
    height / 2 + swell * Math.sin(2 * Math.PI * (t * waves - phase)),
  ]);
  return Shape.of([...crest, [width / 2, -height / 2], [-width / 2, -height / 2]]).move(x, y);
}

/** A slice of a disc; degrees run clockwise from straight up. */
function wedge(x, y, radius, from, to) {
  return Shape.of([[x, y], ...arc(x, y, radius, radius, from, to)]);
}

module.exports = {
  arc,
  ellipse,
  circle,
  union,
  ring,
  box,
  polygon,
  taper,
  smooth,
  symmetric,
  blob,
  scallop,
  star,
  path,
  heart,
  drop,
  leaf,
  twinkle,
  band,
  curve,
  line,
  mound,
  drips,
  wave,
  wedge,
};
