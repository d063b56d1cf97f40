// Light and shade. One light, from the upper left.
const { palette, lighten, darken } = require('./color');
const { clip, soft } = require('./compose');
const { clamp, times } = require('./numbers');
const { short, signedArea, along, normalAt } = require('./outline');
const { flat, edge, downward, across, outward } = require('./paint');
const { band, circle, ellipse, box } = require('./shapes');
const { define, filtered } = require('./svg');

const { white, plum, cream } = palette;

const isColor = (paint) => String(paint).startsWith('#');

/**
 * Filter steps that wash the inside of the edges that a slide by (dx, dy) uncovers. The renderer
 * takes these offsets on the screen, y down, so the light stays put when a drawing is turned.
 */
function rims(...washes) {
  const layers = washes.map(({ dx, dy, spread, color, opacity }, i) => [
    `<feGaussianBlur in="SourceAlpha" stdDeviation="${short(spread)}"/>`,
    `<feOffset dx="${short(dx)}" dy="${short(dy)}" result="slid"/>`,
    `<feFlood flood-color="${color}" flood-opacity="${opacity}"/>`,
    '<feComposite in2="slid" operator="out"/>',
    `<feComposite in2="${i ? `wash${i - 1}` : 'SourceGraphic'}" operator="atop" result="wash${i}"/>`,
  ]);
  return layers;
}

/** Rounds off a drawing whose outline is `shape`. */
function rounded(drawing, shape, paint, depth) {
  const [dark, light, strength] = isColor(paint)
    ? [darken(paint, 0.42), lighten(paint, 0.72), 1]
    : [plum, white, 0.5];
  const lip = clamp(depth * 0.22, 0.6, 2.2);
  const steps = rims(
    { dx: depth * 0.4, dy: depth * 0.65, spread: depth * 0.45, color: light, opacity: 0.8 },
    {
      dx: -depth * 0.55,
      dy: -depth * 0.9,
      spread: depth * 0.65,
      color: dark,
      opacity: 0.72 * strength,
    },
    { dx: 0, dy: -lip * 0.3, spread: lip, color: dark, opacity: 0.6 * strength },
  );
  return filtered(drawing, steps, shape, depth * 2 + 2);
}

/** A white glint that follows the inside of a shape's upper-left edge. */
function shine(shape, strength = 1) {
  const SAMPLES = 120;
  const outer = shape.rings.reduce((a, b) => (signedArea(b) > signedArea(a) ? b : a));
  const points = along([...outer, outer[0]], SAMPLES + 1).slice(1);
  const facing = points.map(([x, y]) => y / shape.height - (0.85 * x) / shape.width);
  const nearest = facing.indexOf(Math.max(...facing));
  const stretch = times(25, (i) => points[(nearest + i - 10 + SAMPLES) % SAMPLES]);
  const girth = shape.girth;
  const inset = Math.min(girth * 0.15, 20);
  // Wide steps between samples smooth the normals, so that a tight corner makes no knot.
  const track = times(19, (i) => {
    const [normalX, normalY] = normalAt([stretch[i], stretch[i + 6]], 0);
    return [stretch[i + 3][0] + normalX * inset, stretch[i + 3][1] + normalY * inset];
  });
  const width = Math.min(girth * 0.095, 13);
  const streak = band(track.slice(0, 14), (t) => width * (0.35 + 0.65 * Math.sin(Math.PI * t)));
  return clip(
    shape,
    soft(streak.plus(circle(...track[17], width * 0.36)), white, width * 0.1, 0.8 * strength),
  );
}

/**
 * The kit's staple: a soft toy-like solid. `gloss` adds a glint, `inside` is a drawing clipped to
 * the shape and shaded with it, and `depth` is how far the edges round in, in pixels.
 */
function solid(shape, paint, { gloss = 0, inside, depth = clamp(shape.girth * 0.13, 1, 24) } = {}) {
  const base = isColor(paint) ? downward(lighten(paint, 0.2), paint, darken(paint, 0.08)) : paint;
  const body = [flat(shape, base), inside && clip(shape, inside)];
  return [rounded(body, shape, paint, depth), gloss > 0 && shine(shape, Number(gloss))];
}

const glossy = (shape, paint, options) => solid(shape, paint, { gloss: 1, ...options });

/** A dent, a hole or a well: lit the opposite way to a solid. */
function hollow(shape, color, { inside, depth = clamp(shape.girth * 0.1, 1.5, 14) } = {}) {
  const steps = rims(
    { dx: depth * 0.4, dy: depth, spread: depth * 0.6, color: darken(color, 0.55), opacity: 0.65 },
    { dx: 0, dy: -depth * 0.3, spread: depth * 0.25, color: lighten(color, 0.7), opacity: 0.6 },
  );
  return filtered([flat(shape, color), inside && clip(shape, inside)], steps, shape, depth * 2 + 2);
}

/** A thick flat thing seen from above and in front: `shape` is its top, the side hangs below. */
function slab(shape, thickness, paint, { side, ...options } = {}) {
  const sideColor = side ?? darken(isColor(paint) ? paint : cream, 0.2);
  const depth = clamp(Math.min(shape.girth * 0.06, thickness * 0.4), 1, 8);
  return [
    rounded(
      flat(shape.extrude(thickness), roundPaint(sideColor)),
      shape.extrude(thickness),
      sideColor,
      depth,
    ),
    solid(shape, paint, { depth, ...options }),
  ];
}

/** The shading of an upright cylinder, with light bounced back onto its far edge. */
function roundPaint(color) {
  return across(
    darken(color, 0.06),
    [lighten(color, 0.38), 1, 0.22],
    [color, 1, 0.5],
    [darken(color, 0.2), 1, 0.86],
    darken(color, 0.1),
  );
}

/** Polished metal, with bands of reflection. */
function metal(shape, color = palette.steel, options = {}) {
  const [bright, dark] = [lighten(color, 0.85), darken(color, 0.24)];
  const bands = across(
    color,
    [bright, 1, 0.2],
    [color, 1, 0.42],
    [dark, 1, 0.68],
    [lighten(color, 0.35), 1, 0.87],
    color,
  );
  const depth = clamp(shape.girth * 0.08, 1, 7);
  return solid(shape, color, { depth, ...options, inside: [flat(shape, bands), options.inside] });
}

/** A sphere, cheap enough to scatter by the hundred. */
function ball(x, y, radius, color) {
  const stops = [
    [lighten(color, 0.55), 0],
    [color, 0.45],
    [darken(color, 0.3), 0.9],
    [darken(color, 0.2), 1],
  ];
  const paint = define(
    'radialGradient',
    'cx="0.38" cy="0.66" r="0.68"',
    stops.map(([stop, place]) => `<stop offset="${place}" stop-color="${stop}"/>`),
  );
  const glint = ellipse(x - radius * 0.36, y + radius * 0.44, radius * 0.24, radius * 0.15);
  return [flat(circle(x, y, radius), paint), flat(glint.rotate(-35), white, 0.8)];
}

/** A see-through pane of any shape. Draw it over what it holds. */
function glass(shape, color = palette.frost) {
  const depth = clamp(shape.girth * 0.06, 2, 10);
  const streak = (place, share) =>
    box(shape.left + shape.width * place, shape.y, shape.girth * share, shape.height * 2).rotate(
      20,
    );
  return [
    flat(shape, across([color, 0.42], [color, 0.14, 0.4], [color, 0.18, 0.7], [color, 0.45])),
    clip(shape, [
      flat(streak(0.26, 0.13).plus(streak(0.38, 0.04)), white, 0.28),
      edge(shape, white, depth * 2.4, { opacity: 0.22 }),
    ]),
    edge(shape, darken(color, 0.2), 3.5, { opacity: 0.45 }),
    edge(shape, white, 2, { opacity: 0.9 }),
  ];
}

/** The contact shadow of something that stands at (x, y). */
function shadow(x, y, width, height = width * 0.22, opacity = 0.38) {
  const stops = times(6, (_, t) => [plum, short(opacity * (1 - t * t) ** 2)]);
  return flat(ellipse(x, y, width / 2, height / 2), outward(...stops));
}

module.exports = { solid, glossy, hollow, slab, metal, ball, glass, shine, shadow, roundPaint };
