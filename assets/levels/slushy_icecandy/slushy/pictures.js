// The glasses, the machine and the decorations, cut to the places where the game shows them.
const k = require('../../../kit/draw');
const { FLAVOURS } = require('./flavours');
const { GLASSES } = require('./glasses');
const machine = require('./machine');
const { GARNISHES, STICKERS } = require('./stickers');
const { STRAW_SIZE, STRAW_COUNT, straw } = require('./straws');

const GLASS_PLACE = { at: [374, 392], size: [380, 580] };

function glassPictures(glass, n) {
  return [
    k.cut(`SM_G_Shadow${n}.png`, GLASS_PLACE, glass.shadow),
    k.cut(`SM_G_BackPart${n}.png`, GLASS_PLACE, glass.back),
    k.cut(`SM_G_UpPart${n}.png`, GLASS_PLACE, glass.front),
    // Never seen: its box is what the child holds to drink.
    k.picture(`SM_G_FillPart${n}.png`, ...GLASS_PLACE.size, [], { blank: true }),
    k.family(`SM_G${n}Filll%d.png`, FLAVOURS, (name, flavour) =>
      k.cut(name, glass.slushPlace, glass.filling(flavour)),
    ),
  ];
}

function flavourPictures(flavour, n) {
  return [
    k.loop(`SM_M${n}FillPart%d.png`, 1, 4, (name, phase) =>
      k.cut(name, { at: [470, 443], size: [356, 690] }, machine.tankContents(flavour, phase)),
    ),
    k.picture(`SM_Plate${n}.png`, 160, 160, machine.flavourPlate(flavour)),
  ];
}

module.exports = [
  GLASSES.map((glass, i) => glassPictures(glass, i + 1)),
  FLAVOURS.map((flavour, i) => flavourPictures(flavour, i + 1)),

  k.cut('Maker_Shadow.png', { at: [475, 54], size: [640, 200] }, machine.cloth()),
  k.cut('SM_mainmaker.png', { at: [471, 438], size: [440, 870] }, machine.body()),
  // Much higher than the lever, so that the hint's fingertip lies well within it.
  k.cut('SM_off.png', { at: machine.PIVOT, size: [190, 240], anchor: [0, 0.1] }, machine.handle()),
  k.cut('SM_tapuppart.png', { at: [471, 444], size: [110, 130] }, machine.tap()),

  k.frames('SM_StrawUse%d.png', 1, STRAW_COUNT, (name, _, n) =>
    k.picture(name, ...STRAW_SIZE, straw(n)),
  ),
  k.family('SM_StrawStickerUse%d.png', GARNISHES, (name, drawing) =>
    k.picture(name, 140, 140, drawing),
  ),
  k.family('SM_StickerUse%d.png', STICKERS, (name, drawing) => k.picture(name, 140, 140, drawing)),
];
