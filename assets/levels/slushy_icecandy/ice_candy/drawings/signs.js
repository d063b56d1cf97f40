// The instruction banners, whose English words are part of the picture.
const k = require('../../../../kit/draw');

const { blue, white } = k.palette;

/** `raised` draws it that far above the middle of a taller picture. */
function banner(name, width, height, words, size, raised = 0) {
  const card = [
    k.panel(width, height, blue, { fill: white, radius: Math.min(40, height * 0.4), border: 7 }),
    k.flat(k.text(words, 0, 2, size, { width: width - 56 }), k.darken(blue, 0.3)),
  ];
  return k.picture(name, width, height + 2 * raised, k.at(0, raised, card));
}

module.exports = { banner };
