// Buttons that several areas share.
const k = require('../kit/draw');

const { berry, orange, lemon, lime, sky, grape, cherry, cream, white } = k.palette;

// name, size, colour, face
const ROUND = [
  ['Common_next.png', 104, lime, 'next'],
  ['Common_Replay.png', 104, sky, 'replay'],
  ['PlayareaDoneBTN.png', 104, lime, 'tick'],
  ['inner_next.png', 96, grape, 'right'],
  ['CommonPanel_Next.png', 64, orange, 'right'],
  ['CommonPanel_Previous.png', 64, orange, 'left'],
  ['Cmplt_LevelBTN.png', 140, orange, 'grid'],
  ['Cmplt_ReplayBTN.png', 140, sky, 'replay'],
  ['Cmplt_NextBTN.png', 140, lime, 'next'],
  ['setting_close1.png', 60, cherry, 'close'],
  ['setting_update.png', 60, sky, 'resize'],
  ['img_eat.png', 200, orange, k.lifted(k.stock('face-savoring-food', 0, 0, 120), 3)],
  ['img_gift.png', 200, sky, k.lifted(k.stock('wrapped-gift', 0, 2, 112), 3)],
];

// The game writes a white label on these, in a size taken from their height.
const LABELLED = [
  ['RateUsBTN.png', 340, 100, k.mix(lime, k.palette.leaf)],
  ['Exit_YesBTN.png', 260, 95, k.mix(lime, k.palette.leaf)],
  ['Exit_NoBTN.png', 260, 95, berry],
];

function videoBadge() {
  return [k.pill(70, 60, grape, { radius: 20, rim: lemon }), k.sign('play', 0, 1.5, 28, grape)];
}

/** A large disc that carries the picture of a choice. */
function choiceDisc(name, size, color) {
  const dots = k.times(20, (i) => k.ball(...k.polar(size * 0.44, i * 18), size * 0.014, cream));
  const frame = k.panel(size, size + 2, color, {
    radius: size,
    border: size * 0.085,
    fill: k.mix(color, white, 0.84),
  });
  return k.picture(name, size, size + 2, [frame, k.at(0, 2, dots)]);
}

module.exports = [
  ROUND.map(([name, size, color, face]) =>
    k.picture(name, size, size, k.button(size, color, face)),
  ),
  LABELLED.map(([name, width, height, color]) =>
    k.picture(name, width, height, k.pill(width, height, color, { radius: 36 })),
  ),
  // Smaller than its hit box: on the exit popup it sits at the very edge of the screen.
  k.picture('Shop_close.png', 80, 80, k.button(66, cherry, 'close')),
  k.picture('CMN_AdIconPanel.png', 70, 60, videoBadge()),
  choiceDisc('Common_KniefButton.png', 280, sky),
  choiceDisc('common_round_img.png', 320, berry),
];
