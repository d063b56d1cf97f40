// The hands, arrows and rings that show a child what to do, and the marks for having done it.
const k = require('../kit/draw');

const { berry, sky, grape, lemon, lime, orange, white } = k.palette;

/** The fingertip's place is a share of the picture, as the anchor that the game gives it. */
function hand(name, [width, height], [tipX, tipY], cuff) {
  const drawing = k.at((tipX - 0.5) * width, (tipY - 0.5) * height, k.hand(cuff));
  return k.picture(name, width, height, drawing);
}

function rewardStar() {
  const star = k.star(0, -5, 68);
  const gold = k.flat(star, k.downward([lemon, 0], [orange, 0.6]));
  return [k.soft(star, white, 5), k.edge(star, white, 6), k.glossy(star, lemon, { inside: gold })];
}

module.exports = [
  hand('Indication Hand.png', [100, 110], [0.07, 0.95], berry),
  hand('HandIndicaiton.png', [134, 116], [0.3, 0.9], grape),
  hand('Common_Indication_Hand.png', [104, 116], [0.1, 0.9], sky),
  k.picture('ArrowIndication.png', 100, 130, k.hintArrow(98, 128)),
  k.picture('Common_ArrowIndication.png', 84, 104, k.hintArrow(82, 102)),
  k.picture('RoundIndication.png', 100, 100, k.hintRing(100, lemon)),
  // White, because the game tints it.
  k.picture('Common_Indication_Round.png', 120, 120, k.hintRing(120, white)),
  k.picture('ViewCmplt_StarParticle.png', 150, 150, rewardStar()),
  k.picture('Img_Right_Mark.png', 56, 56, k.button(56, lime, 'tick', { rim: white })),
];
