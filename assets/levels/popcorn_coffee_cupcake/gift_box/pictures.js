// The gift box's pictures. Each lid frame is cut round its own place in the box.
const k = require('../../../kit/draw');
const { DESIGNS, BOWS, back, front, lid, openTop } = require('./box');

const CLIP_ART = [
  'teddy-bear',
  'butterfly',
  'rainbow',
  'unicorn',
  'sparkling-heart',
  'cat-face',
  'sunflower',
  'rocket',
];

function boxPictures(design, number) {
  const piece = (index, at, size, drawing) =>
    k.cut(`LV_box_${number}_${index}.png`, { at, size }, drawing);
  // The hint hand stays at (224, 378), so every frame that is tapped reaches over that point.
  return [
    piece(1, [214.5, 225], [429, 450], back(design)),
    piece(2, [214.5, 225], [429, 450], front(design)),
    piece(3, [224, 378], [600, 390], openTop(design, 0)),
    piece(4, [212, 447], [580, 256], openTop(design, 1)),
    piece(5, [200, 419], [430, 310], openTop(design, 2)),
    // It shuts the box on a tile; while folding, the game lays it on askew.
    piece(6, [214.5, 425.5], [430, 200], lid(design)),
    piece(7, [219, 474], [440, 290], lid(design)),
  ];
}

const decoration = (name, drawing) => k.picture(name, 170, 170, k.lifted(drawing, 3));

module.exports = [
  DESIGNS.map((design, i) => boxPictures(design, i + 1)),
  k.family('LV_bow_%d.png', BOWS, (name, bow) => decoration(name, k.at(0, 5, bow()))),
  // Small, because a sticker lands on the window and must leave the treat in sight.
  k.family('LV_clip_Art_%d.png', CLIP_ART, (name, subject) =>
    decoration(name, k.sticker(k.stock(subject, 0, 2, 96), 5)),
  ),
  k.picture('p2_s2_arrow.png', 96, 124, k.hintArrow(94, 122)),
];
