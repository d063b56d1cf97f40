// The cupcakes' kitchen and its furniture, in the coordinates of the view: x 512 is the middle.
const k = require('../../../kit/draw');

const { berry, cream, grape, lemon, mint, orange, white } = k.palette;

const VIEW_SHIFT = 128;

function kitchen() {
  const room = k.room(grape, {
    horizon: 540,
    tileRows: 2,
    paper: 'hearts',
    items: [lemon, 'birthday-cake', berry],
  });
  return k.at(VIEW_SHIFT, 0, room);
}

function ovenCorner() {
  return k.at(VIEW_SHIFT, 0, [
    k.room(grape, { horizon: 380, tileRows: 5, paper: 'hearts', furnish: 'none', front: -10 }),
    k.shelf(420, 860, 460, ['bread', mint, 'croissant', 'honey-pot']),
    k.bunting(1180),
  ]);
}

/** It hangs over the screen's left edge, so the items stand on its right half. */
function sidePanel() {
  return k.panel(146, 650, berry, { radius: 30, border: 5, fill: k.mix(mint, white, 0.72) });
}

/** A tab at the screen's left edge, which runs through the middle of the picture. */
function exitTab() {
  return [
    k.lifted(k.solid(k.box(0, 0, 220, 108, 54), cream, { depth: 4 }), 3),
    k.at(57, -1, k.button(94, orange, 'grid')),
  ];
}

module.exports = [
  k.cut('Cupcake_BG1.png', { at: [542.75, 282], size: [860, 1850], scale: 1.22 }, kitchen()),
  k.cut('Cupcake_bg_ovan.png', { at: [542.75, 382], size: [1040, 2052] }, ovenCorner()),
  k.picture('Cupcake_Common_BottomPanel.png', 140, 650, sidePanel()),
  k.picture('level_btn.png', 236, 124, exitTab()),
];
