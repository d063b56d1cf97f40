// Placing, clipping and tinting whole drawings.
const { palette } = require('./color');
const { Shape, short } = require('./outline');
const { flat } = require('./paint');
const { define, group, filtered } = require('./svg');

const EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"';

/** Puts a drawing's origin at (x, y). `rotate` is clockwise; `scale` a number or [across, up]. */
function at(x, y, drawing, { scale = 1, rotate = 0, flip = false, opacity = 1 } = {}) {
  const [across, up = across] = [scale].flat();
  const transform = `translate(${short(x)} ${short(y)}) rotate(${short(-rotate)}) scale(${flip ? -across : across} ${up})`;
  return group(`transform="${transform}"${opacity < 1 ? ` opacity="${opacity}"` : ''}`, drawing);
}

const fade = (opacity, drawing) => group(`opacity="${opacity}"`, drawing);

/** Only what lies inside the shape. */
function clip(shape, drawing) {
  return group(`clip-path="${define('clipPath', '', `<path d="${shape.pathData}"/>`)}"`, drawing);
}

/** Only what lies outside the shape. */
function erase(shape, drawing) {
  const stencil = [`<rect ${EVERYWHERE} fill="#fff"/>`, flat(shape, '#000')];
  return group(
    `mask="${define('mask', `maskUnits="userSpaceOnUse" ${EVERYWHERE}`, stencil)}"`,
    drawing,
  );
}

function blur(amount, drawing) {
  return filtered(drawing, `<feGaussianBlur stdDeviation="${amount}"/>`);
}

/** Washes a drawing with a colour; at amount 1 it is a silhouette, as masks need. */
function tint(color, amount, drawing) {
  const wash = `<feFlood flood-color="${color}" flood-opacity="${amount}"/>`;
  return filtered(drawing, `${wash}<feComposite in2="SourceGraphic" operator="atop"/>`);
}

function underlaid(drawing, steps, color, opacity) {
  return filtered(drawing, [
    `${steps}<feOffset result="spread"/>`,
    `<feFlood flood-color="${color}" flood-opacity="${opacity}"/>`,
    '<feComposite in2="spread" operator="in"/><feComposite in="SourceGraphic"/>',
  ]);
}

/** A soft shadow under any drawing, falling down and a little to the right. */
function lifted(drawing, height = 5, opacity = 0.3) {
  const spread = `<feGaussianBlur in="SourceAlpha" stdDeviation="${short(height * 0.7)}"/>`;
  const fall = `<feOffset dx="${short(height * 0.3)}" dy="${height}"/>`;
  return underlaid(drawing, spread + fall, palette.plum, opacity);
}

/** A die-cut border round any drawing. */
function sticker(drawing, width = 6, color = palette.white) {
  const spread = `<feGaussianBlur in="SourceAlpha" stdDeviation="${short(width * 0.62)}"/>`;
  const harden =
    '<feComponentTransfer><feFuncA type="linear" slope="22" intercept="-0.7"/></feComponentTransfer>';
  return underlaid(drawing, spread + harden, color, 1);
}

/** A halo round any drawing. */
function glow(drawing, width = 10, color = palette.lemon) {
  const spread = `<feGaussianBlur in="SourceAlpha" stdDeviation="${short(width * 0.6)}"/>`;
  const boost = '<feComponentTransfer><feFuncA type="linear" slope="2"/></feComponentTransfer>';
  return underlaid(drawing, spread + boost, color, 1);
}

/** A shape in one colour with blurred edges: a blush, a scorch, a highlight. */
function soft(shape, color, amount = 6, opacity = 1) {
  if (!(shape instanceof Shape)) throw new Error('soft() takes a shape; blur() takes a drawing');
  const steps = `<feGaussianBlur stdDeviation="${short(amount)}"/>`;
  return filtered(flat(shape, color, opacity), steps, shape, amount * 3);
}

module.exports = { at, fade, clip, erase, blur, tint, lifted, sticker, glow, soft };
