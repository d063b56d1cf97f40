// Turns drawings into the pictures that a module exports.
const { svgPicture } = require('../svg_picture');
const { at } = require('./compose');
const { group, withDefinitions } = require('./svg');

const CANVAS_CENTRE = [384, 512];
const BACKDROP_SIZE = [1024, 1900];

/** A picture whose centre is the drawing's origin. This is the one place where y is flipped. */
function picture(name, width, height, drawing, options) {
  const upright = group(`transform="translate(${width / 2} ${height / 2}) scale(1 -1)"`, drawing);
  return svgPicture(name, width, height, withDefinitions(upright), options);
}

/** A picture of a drawing of any size and place, scaled and centred to fit within a margin. */
function fitted(name, width, height, drawing, { margin = 4, ...options } = {}) {
  return picture(name, width, height, drawing, { ...options, fitMargin: margin });
}

/**
 * Cuts a sprite out of a drawing made in canvas coordinates. Given the same position, anchor,
 * scale and rotation in the game, the sprite shows exactly where it was drawn.
 */
function cut(name, placement, drawing, options) {
  const {
    at: [x, y],
    size: [width, height],
    anchor = [0.5, 0.5],
    scale = 1,
    rotate = 0,
  } = placement;
  const unturned = at(0, 0, at(-x, -y, drawing), { rotate: -rotate, scale: 1 / scale });
  const centred = at((anchor[0] - 0.5) * width, (anchor[1] - 0.5) * height, unturned);
  const output = picture(name, width, height, centred, options);
  return { ...output, placement: { x, y, width, height, anchor, scale, rotate } };
}

/** A background that covers every screen shape, cut from a drawing in canvas coordinates. */
function backdrop(name, drawing, placement) {
  return cut(name, { at: CANVAS_CENTRE, size: BACKDROP_SIZE, ...placement }, drawing);
}

/** Calls `make(name, t, n)` for n from `first` to `last`; t runs from 0 to 1. "%d" becomes n. */
function frames(format, first, last, make) {
  return Array.from({ length: last - first + 1 }, (_, i) => {
    return make(format.replace('%d', first + i), i / Math.max(1, last - first), first + i);
  });
}

/** As `frames`, but t stops one step short of 1, so that the last frame leads into the first. */
function loop(format, first, last, make) {
  return frames(format, first, last, (name, _, n) =>
    make(name, (n - first) / (last - first + 1), n),
  );
}

/** Calls `make(name, variant, n)` for each variant, numbered from `first`. */
function family(format, variants, make, first = 1) {
  return variants.map((variant, i) => make(format.replace('%d', first + i), variant, first + i));
}

module.exports = { picture, fitted, cut, backdrop, frames, loop, family };
