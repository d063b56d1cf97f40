// The cones, the loose ice that fills them, and the shaped ice with its colours and masks.
const k = require('../../kit/draw');
const { CONES, SHAPES, FOOT, shapedIce } = require('./cone_drawings');
const { lump } = require('./snow');
const { SYRUPS } = require('./syrup_drawings');

const { sky, white } = k.palette;

const CONE_HEIGHT = 430;
const ICE_SIZE = 340;

function conePictures({ back, lip, width }, i) {
  const place = { at: [0, CONE_HEIGHT / 2], size: [width, CONE_HEIGHT] };
  return [
    k.cut(`Choise_Cones_${i + 1}.png`, place, [k.shadow(10, FOOT - 8, 290, 66), back]),
    k.cut(`Choise_Part_${i + 1}_${i + 1}.png`, place, lip),
  ];
}

// Each spoonful: where the game centres it, and its drawing, both from the middle of the rim.
const SPOONFULS = [
  [[4, -66], lump(0, 4, 124, 46, 1)],
  [
    [-4, 31],
    [lump(-48, 52, 78, 54, 2), lump(52, 48, 76, 54, 3)],
  ],
  [
    [-2, 73],
    [lump(46, 112, 66, 52, 4), lump(-40, 108, 72, 54, 5)],
  ],
  [[-2, 122], lump(0, 164, 72, 54, 6)],
];

function shapePictures(shape, i) {
  const n = i + 1;
  const layer = (name, drawing, options) =>
    k.cut(name, { at: [0, shape.middleY], size: [ICE_SIZE, ICE_SIZE] }, drawing, options);
  const cover = shape.parts.map((part) => [k.flat(part, white), k.edge(part, white, 4)]);
  return [
    layer(`Make_ice_patten_${n}.png`, k.sticker(shapedIce(shape, k.lighten(sky, 0.35)), 3)),
    layer(`Choise_ice_${n}_1.png`, shapedIce(shape)),
    layer(`Choise_Ice_Masking_${n}.png`, cover, { exact: true }),
    k.family(`Choise_Ice_Color_${n}_%d.png`, SYRUPS, (name, { color }) =>
      layer(name, shapedIce(shape, color)),
    ),
  ];
}

// From the bottom up. Each band starts well inside the one below, whose blurred top it shows.
const BANDS = [
  [-220, -38],
  [-100, 50],
  [-10, 220],
];

function bandMask(name, [bottom, top], n) {
  const band = k.wave(0, (bottom + top) / 2, 420, top - bottom, {
    waves: 3,
    swell: 9,
    phase: n * 0.4,
  });
  return k.picture(name, ICE_SIZE, ICE_SIZE, k.soft(band, white, 7), { exact: true });
}

module.exports = [
  CONES.map(conePictures),
  k.family('corn_ice%d.png', SPOONFULS, (name, [at, drawing]) =>
    k.cut(name, { at, size: [280, 250] }, drawing),
  ),
  SHAPES.map(shapePictures),
  k.family('cut_shadow%d.png', BANDS, bandMask, 0),
];
