// The pictures of the freezer and the two crushers, cut where the game places them.
const k = require('../../kit/draw');
const drawings = require('./ice_machine_drawings');
const { SNOW, snow, frosted } = require('./snow');

const { freezer, handCrusher, automaticCrusher, cellContents, snowflake } = drawings;
const { lime, sky, blue, mint, cream, white } = k.palette;

const part = (name, at, size, drawing, placement) =>
  k.cut(name, { at, size, ...placement }, drawing);
const freezerPart = (name, ...rest) => part(`P1_FridgePart${name}.png`, ...rest, { scale: 0.9 });

/** A thermometer on a foot. Its green mark spans the share of the bar at which the ice is ready. */
function gauge() {
  return [
    k.shadow(4, -214, 120, 30),
    k.glossy(k.box(0, -204, 96, 28, 14), mint),
    k.glossy(k.box(0, 4, 84, 410, 42), cream),
    k.flat(k.box(0, 40, 76, 52, 6), lime),
    k.hollow(k.box(0, 0, 44, 310, 22), k.lighten(sky, 0.8)),
    k.times(9, (i) => k.flat(k.box(-30, i * 30 - 120, 9, 3, 1), blue, 0.6)),
    snowflake(0, 180, 16, blue),
  ];
}

const freezerPictures = [
  part('ph4_ownsadowshadow.png', [471, 347], [720, 100], k.shadow(356, 346, 620, 90), {
    scale: 1.2,
  }),
  freezerPart('1_0', [348, 576], [550, 560], freezer.cabinet),
  freezerPart('2_0', [340, 581], [464, 430], freezer.frost),
  freezerPart('3_0', [347, 578], [510, 440], freezer.door),
  freezerPart('4_0', [530, 418], [110, 110], freezer.powerSwitch(false)),
  freezerPart('4_1', [530, 418], [110, 110], freezer.powerSwitch(true)),
  k.picture('P1_FridgeProgressPanel.png', 130, 464, gauge()),
  k.picture('P1_FridgeProgressData.png', 36, 300, k.glossy(k.box(0, 0, 34, 300, 17), blue)),
  k.picture('P1_RightSign.png', 500, 500, k.button(500, lime, 'tick', { rim: white })),
];

const trayPictures = [
  part('P4_trea.png', [176, 70], [352, 140], drawings.tray),
  k.times(drawings.CELLS.length, (i) => {
    const n = i + 1;
    return [
      k.picture(`L4_Ice_${n}.png`, 48, 48, cellContents(0, n)),
      k.picture(`L4_Ice_${n}_${n}.png`, 48, 48, cellContents(0.5, n)),
      k.picture(`L4_Ice_${n}_${n}_${n}.png`, 48, 48, cellContents(1, n)),
    ];
  }),
  k.picture('p2_s1_ice_cube.png', 56, 56, k.iceCube(0, 0, 50, k.lighten(sky, 0.5))),
];

// The game places the ice, the flakes and the shadows from the corners of these, so their sizes matter.
const handCrusherPictures = [
  part('Mixer_Used_1_1.png', [207, 573], [350, 460], handCrusher.frame),
  part('Mixer_Used_1_2.png', [210, 475], [282, 336], handCrusher.jug.back),
  part('Mixer_Used_1_3.png', [210, 468], [230, 240], handCrusher.jug.front),
  part('Mixer_Used_1_4.png', [111, 696], [206, 124], handCrusher.lid, { anchor: [0, 0] }),
  part('Mixer_Used_1_5.png', [328, 624], [124, 180], handCrusher.crank, { anchor: [0, 0.9] }),
  part('Mixer_Used_1_6.png', [210, 660], [250, 130], handCrusher.hopperFront),
  part('Mixer_Used_1_7.png', [214, 649], [220, 180], handCrusher.hopperBack),
];

const automaticCrusherPictures = [
  part('Mixer_Used_2_1.png', [271, 576], [350, 340], automaticCrusher.frame),
  part('Mixer_Used_2_2.png', [272, 573], [286, 320], automaticCrusher.jug.front),
  part('Mixer_Used_2_3.png', [206, 701], [142, 64], automaticCrusher.lid, { anchor: [0, 0.2] }),
  part('Mixer_Used_2_4.png', [271, 632], [96, 90], automaticCrusher.button(false)),
  part('Mixer_Used_2_5.png', [271, 632], [96, 90], automaticCrusher.button(true)),
  part('Mixer_Used_2_6.png', [272, 582], [464, 350], automaticCrusher.jug.back),
  part('Mixer_Used_2_7.png', [272, 432], [350, 170], k.shadow(280, 428, 280, 80)),
];

/**
 * Shaved ice as it fills the jug: a block as wide as the jug with a knobbly, heaped top. The game
 * stacks two, so the upper one's foot hides behind the lower one's heap.
 */
function crushedIce() {
  const heap = k.smooth([
    [-60, -62],
    [60, -62],
    [76, -40],
    [74, 8],
    [60, 34],
    [42, 46],
    [24, 40],
    [8, 56],
    [-12, 46],
    [-30, 56],
    [-48, 42],
    [-64, 30],
    [-76, 4],
    [-76, -40],
  ]);
  const chips = [
    [-34, 46, 16, -14],
    [24, 44, 14, 16],
  ].map(([x, y, size, rotate]) =>
    k.at(x, y, k.iceCube(0, 0, size, k.lighten(sky, 0.6)), { rotate }),
  );
  return [snow(frosted(heap, 4, 3), SNOW, { seed: 4 }), chips];
}

module.exports = [
  freezerPictures,
  trayPictures,
  handCrusherPictures,
  automaticCrusherPictures,
  k.picture('Mixer_inner_ice4.png', 164, 130, crushedIce()),
  k.family('MixChar_%d.png', drawings.wholeCrushers, (name, crusher) =>
    k.fitted(name, 200, 196, crusher),
  ),
];
