// The boy and the girl of the slushy level. They stand on either side of the glass, behind the
// counter, whose far edge should lie between y 360 and 400: the drinking scene raises them by 150.
const { childSkeleton } = require('../kit/children/skeleton');

const SIZE = 0.84;
const FLOOR = 195;

/** The root that brings the soles to `x` on the canvas, given how the level places the node. */
function standingAt(x, [nodeX, nodeY], [scaleX, scaleY]) {
  return {
    position: [(x - nodeX) / scaleX, (FLOOR - nodeY) / scaleY],
    scale: [SIZE / scaleX, SIZE / scaleY],
  };
}

module.exports = [
  childSkeleton('Boy_1', 'boy', standingAt(136, [454, -216], [-0.71, 0.71])),
  childSkeleton('Girl', 'girl', standingAt(626, [640, -425], [1, 1])),
];
