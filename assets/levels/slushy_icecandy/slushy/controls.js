// Bars, thumbnails and buttons, the speech bubble and the photo frame.
const k = require('../../../kit/draw');
const { FLAVOURS } = require('./flavours');
const { GLASSES, standingGlass } = require('./glasses');
const { miniTank } = require('./machine');
const { GARNISHES, STICKERS } = require('./stickers');
const { STRAW_COUNT, strawTop } = require('./straws');

const { berry, orange, lemon, lime, mint, sky, blue, grape, cherry, cream, white } = k.palette;

const onTile = (name, width, height, color, drawing, selected = false) =>
  k.picture(name, width, height, [k.tile(width, height, color, { selected }), drawing]);

function glassThumbnails(glass, n) {
  const drawing = k.at(0, -47, standingGlass(glass), { scale: n === 3 ? 0.25 : 0.21 });
  const ground = k.solid(k.box(0, 1, 102, 114, 20), blue, { depth: 3 });
  return [
    onTile(`SM_PanelGlass${n}.png`, 120, 132, sky, [ground, drawing]),
    onTile(`SM_GlassSelected${n}.png`, 120, 132, sky, [ground, drawing], true),
  ];
}

function flavourThumbnails(flavour, n) {
  return [
    onTile(`SM_PanelMaker${n}.png`, 144, 260, flavour.deep, miniTank(flavour)),
    onTile(`SM_SPanelMaker${n}.png`, 144, 260, flavour.deep, miniTank(flavour), true),
  ];
}

const trayThumbnail = (color) => (name, drawing) =>
  onTile(name, 136, 124, color, k.at(0, 1, drawing, { scale: 0.72 }));

const TABS = [
  [sky, [5, 3, 1].map((n, i) => k.at((i - 1) * 44 + 2, 0, strawTop(n), { scale: 0.85 }))],
  [lime, [k.at(10, 2, strawTop(1)), k.at(-12, -8, GARNISHES[0], { scale: 0.46 })]],
  [grape, [k.at(-30, 10, STICKERS[2], { scale: 0.6 }), k.at(28, -8, STICKERS[1], { scale: 0.64 })]],
];

function editButton(name, color, face) {
  return k.picture(name, 92, 52, [k.pill(92, 52, color, { radius: 20 }), k.at(0, 2, face)]);
}

const sign = (symbol, color) => k.sign(symbol, 0, 0, 30, color);

function mirrorSign() {
  const wing = k.polygon(
    [
      [5, -13],
      [26, -13],
      [5, 14],
    ],
    3,
  );
  return [k.flat(wing, white), k.flat(wing.mirror(), white, 0.65)];
}

function pourBar(fill) {
  const groove = k.box(0, 0, 440, 36, 18);
  if (fill) return k.glossy(groove, k.pattern.stripes(berry, k.lighten(berry, 0.35), 40, 40));
  return [k.panel(476, 72, sky, { radius: 34, border: 8 }), k.hollow(groove, k.lighten(sky, 0.6))];
}

/** The game writes in white on its right-hand part. */
function bubble() {
  const tail = k.polygon(
    [
      [-70, -60],
      [10, -60],
      [-36, -118],
    ],
    8,
  );
  const balloon = k.union(k.box(0, 0, 580, 170, 60), tail);
  return [
    k.lifted(k.edge(balloon, white, 12), 4),
    k.solid(balloon, k.darken(berry, 0.06), { depth: 8 }),
    k.stock('face-savoring-food', -205, 0, 124),
  ];
}

function photoFrame() {
  const opening = k.box(0, 0, 660, 916, 44);
  const border = k.box(0, 0, 768, 1024, 40).minus(opening);
  const charms = [
    ['hibiscus', 300, 428, 150],
    ['watermelon', -290, -424, 160],
    ['spiral-shell', 300, -432, 140],
  ];
  return [
    k.solid(border, k.pattern.stripes(white, k.lighten(mint, 0.1), 80, 45), { depth: 8 }),
    k.edge(opening, cream, 12),
    charms.map((charm) => k.lifted(k.sticker(k.stock(...charm), 6, white), 3)),
  ];
}

// name, size, colour, symbol
const ROUND_BUTTONS = [
  ['SM_next.png', 68, orange, 'right'],
  ['SM_back.png', 68, orange, 'left'],
  ['SM_makerup.png', 80, orange, 'up'],
  ['SM_makerdown.png', 80, orange, 'down'],
  ['Camera.png', 112, grape, 'camera'],
  ['Setting_Close.png', 90, cherry, 'close'],
];

module.exports = [
  k.picture('SM_panel.png', 764, 160, k.panel(764, 160, berry, { radius: 44, border: 8 })),
  k.picture('SM_makerpanel.png', 210, 750, k.at(-19, 0, k.panel(170, 750, berry, { border: 8 }))),
  k.picture(
    'SM_Spanel.png',
    124,
    486,
    k.at(2, 3, k.panel(118, 480, berry, { radius: 30, border: 6 })),
  ),
  ROUND_BUTTONS.map(([name, size, color, face]) =>
    k.picture(name, size, size, k.button(size, color, face)),
  ),

  GLASSES.map((glass, i) => glassThumbnails(glass, i + 1)),
  FLAVOURS.map((flavour, i) => flavourThumbnails(flavour, i + 1)),
  k.family('SM_ThDecorate%d.png', TABS, (name, [color, drawing]) =>
    onTile(name, 170, 126, color, drawing),
  ),
  k.frames('SM_StrawTH%d.png', 1, STRAW_COUNT, (name, _, n) =>
    onTile(name, 136, 124, sky, strawTop(n)),
  ),
  k.family('SM_StrawStickerTH%d.png', GARNISHES, trayThumbnail(lime)),
  k.family('SM_StickerTH%d.png', STICKERS, trayThumbnail(grape)),

  editButton('SM_SRotat2.png', sky, sign('rotate', sky)),
  editButton('SM_SRotat1.png', sky, k.at(0, 0, sign('rotate', sky), { flip: true })),
  editButton('SM_SFlip.png', grape, mirrorSign()),
  editButton('SM_SPlus.png', lime, sign('plus', lime)),
  editButton('SM_SMinus.png', lime, sign('minus', lime)),
  editButton('SM_SLockopen.png', orange, sign('unlock', orange)),
  editButton('SM_SLockclose.png', k.darken(lemon, 0.15), sign('lock', orange)),
  editButton('SM_Sdelete.png', cherry, sign('bin', cherry)),

  k.picture('Loading_ProgressBack.png', 476, 72, pourBar(false)),
  k.picture('Loading_Progress.png', 440, 36, pourBar(true)),
  k.picture('Drink_popup.png', 610, 260, bubble()),
  k.picture('PSV_Frame_1.png', 768, 1024, photoFrame()),
];
