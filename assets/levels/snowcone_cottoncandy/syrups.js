// The pieces of each syrup's dispenser, and its stream.
const k = require('../../kit/draw');
const { SYRUPS, dregs, liquid, glassWithLabel, lid, nozzle, valve } = require('./syrup_drawings');

/** Where the nozzle's tip lies in the dispenser's own picture, round which the game puts the rest. */
const TIP = [166, 0];
const STREAM_END = -296;

function stream(color, t) {
  const isLast = t === 1;
  return [
    k.splash(0, STREAM_END, isLast ? 90 : 130, color, t * 0.75),
    k.pour([0, 12], [0, STREAM_END + 4], isLast ? 12 : 21, color, t * 0.75),
  ];
}

function syrupPictures(syrup, i) {
  const { color } = syrup;
  const cut = (name, at, size, drawing) => k.cut(name, { at, size }, k.at(...TIP, drawing));
  const piece = (number, ...rest) => cut(`L4_Color_${i + 1}_${number}.png`, ...rest);
  return [
    piece(1, [167, 225], [216, 940], lid(color, 450)),
    // The strip scrolls as far as nine times this width.
    piece(2, [173, 115], [346, 230], glassWithLabel(syrup)),
    piece(3, [166, 67], [190, 90], dregs(color)),
    piece(4, [173, 149], [256, 196], liquid(color, 0)),
    piece(5, [173, 149], [256, 196], liquid(color, 0.5)),
    piece(6, [165, 23], [90, 84], nozzle(color)),
    piece(7, [165, 86], [250, 52], valve(color)),
    k.frames(`Pouring_${i + 1}_%d.png`, 1, 4, (name, t) =>
      cut(name, [168, -132], [160, 370], stream(color, t)),
    ),
  ];
}

module.exports = SYRUPS.map(syrupPictures);
