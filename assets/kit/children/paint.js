// Strokes and fills for the children. Their pieces are drawn in SVG's own space (y down), each
// around the joint that carries it.
const { digest } = require('../../pipeline/cache');
const { palette, mix, lighten } = require('../draw/color');

const PLUM = palette.plum;

const idOf = (...parts) => `c${digest(parts.join()).slice(0, 10)}`;

const oval = (x, y, rx, ry = rx) =>
  `M${x - rx} ${y}a${rx} ${ry} 0 1 1 ${2 * rx} 0a${rx} ${ry} 0 1 1 ${-2 * rx} 0Z`;

/** A limb that hangs from the origin, with round ends. */
const limb = (length, top, bottom) =>
  `M${-top} 0A${top} ${top} 0 0 1 ${top} 0L${bottom} ${length}` +
  `A${bottom} ${bottom} 0 0 1 ${-bottom} ${length}Z`;

const fill = (path, color, opacity = 1) =>
  `<path d="${path}" fill="${color}" opacity="${opacity}"/>`;

const line = (path, color, width, opacity = 1) =>
  `<path d="${path}" fill="none" stroke="${color}" stroke-width="${width}" opacity="${opacity}"` +
  ' stroke-linecap="round" stroke-linejoin="round"/>';

const moved = (transform, ...art) => `<g transform="${transform}">${art.join('')}</g>`;

function blurred(radius, ...art) {
  const id = idOf('blur', radius);
  return (
    `<filter id="${id}" x="-1" y="-1.5" width="3" height="4" color-interpolation-filters="sRGB">` +
    `<feGaussianBlur stdDeviation="${radius}"/></filter><g filter="url(#${id})">${art.join('')}</g>`
  );
}

function within(path, ...art) {
  const id = idOf('clip', path);
  return `<clipPath id="${id}"><path d="${path}"/></clipPath><g clip-path="url(#${id})">${art.join('')}</g>`;
}

function graded(path, top, bottom) {
  const id = idOf('grade', top, bottom);
  const stops = `<stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/>`;
  return `<linearGradient id="${id}" x2="0" y2="1">${stops}</linearGradient>${fill(path, `url(#${id})`)}`;
}

/** A toy-like solid. Skin passes its own `shade`: darkened towards plum it would look grey. */
function plump(
  path,
  color,
  { depth = 7, shade = mix(color, PLUM, 0.4), light = 0.45, on = '' } = {},
) {
  const id = idOf('plump', color, depth, shade, light);
  const rim = (name, shift, tone) =>
    `<feOffset in="SourceAlpha" dx="${shift * 0.7}" dy="${shift}"/>` +
    `<feGaussianBlur stdDeviation="${depth * 0.75}" result="core"/>` +
    `<feFlood flood-color="${tone}" flood-opacity="0.8"/>` +
    `<feComposite operator="out" in2="core" result="${name}"/>`;
  const filter =
    `<filter id="${id}" x="-0.4" y="-0.4" width="1.8" height="1.8" color-interpolation-filters="sRGB">` +
    rim('lit', depth * 0.7, lighten(color, light)) +
    rim('dark', -depth, shade) +
    '<feComposite in="lit" operator="atop" in2="SourceGraphic" result="base"/>' +
    '<feComposite in="dark" operator="atop" in2="base"/></filter>';
  const body = graded(path, lighten(color, light / 5), mix(color, shade, 0.15));
  return `${filter}<g filter="url(#${id})">${body}${on && within(path, on)}</g>`;
}

module.exports = {
  PLUM,
  mix,
  oval,
  limb,
  fill,
  line,
  moved,
  blurred,
  within,
  graded,
  plump,
};
