// The pictures and sounds of fill the square.
const k = require('../../kit/draw');
const { effects, fx, layers } = require('../../kit/sound');
const look = require('../common/puzzle_look');
const { CLOTH, waffleSquare, icing, board } = require('./pieces');

const { berry, orange, lime, leaf, sky, blue, grape, white } = k.palette;

const MAT = k.box(384, 434, 716, 826);
// Those below 0 and above 1024 show only on tall screens.
const TREATS = [
  ['strawberry', 172, 905, 72, -20],
  ['blueberries', 606, 903, 70, 10],
  ['waffle', 110, -95, 170, -10],
  ['strawberry', 262, -70, 80, 25],
  ['cherries', 392, -100, 104, -8],
  ['blueberries', 515, -66, 78, 0],
  ['honey-pot', 660, -92, 150, 6],
  ['strawberry', 90, -270, 90, -30],
  ['pancakes', 300, -285, 170, 0],
  ['banana', 600, -270, 140, 20],
];
const BLUE = k.mix(sky, blue, 0.5);

/** Start on the iced square, drag, and leave no square bare. */
function help() {
  const route = [
    [0, 0],
    [1, 0],
    [2, 0],
    [2, 1],
    [1, 1],
    [0, 1],
  ];
  const trail = k.line(
    [
      [-110, 55],
      [110, 55],
      [110, -30],
    ],
    12,
  );
  const dragging = [board(route, 4), k.flat(trail, white), look.tappingHand(110, -55, 1.15)];
  const card = (y) => k.hollow(k.box(0, y, 380, 178, 30), k.lighten(CLOTH, 0.35), { depth: 4 });
  return [
    card(104),
    k.at(-52, 108, dragging, { scale: 0.66 }),
    card(-100),
    k.at(-52, -100, board(route, route.length), { scale: 0.66 }),
    look.wellDone(124, -100, 76),
    look.thenArrow(-52, 4, 50, 90),
  ];
}

/** The symbol is on the left; the game writes the caption beside it. */
function resultButton(name, color, symbol) {
  return k.picture(name, 420, 128, [
    k.pill(420, 128, color, { radius: 52 }),
    k.sign(symbol, -140, 4, 58, color),
  ]);
}

module.exports = [
  look.tablecloth('FTS_bg.png', CLOTH, 'gingham'),
  look.placeSetting('FTS_PlaceSetting.png', CLOTH, MAT, TREATS),
  look.headerLine('FTS_LSLine.png', berry),
  look.lockedLevel('FTS_LSLock.png', CLOTH),
  look.openLevel('FTS_Level_BTN.png', BLUE),
  look.namePlate('FTS_NameIMG.png', 180, 56, k.darken(berry, 0.1)),
  look.helpCard('FTS_HintIMG.png', 440, 440, berry, help()),

  k.picture('FTS_gameplay_area.png', 100, 100, waffleSquare()),
  k.picture('FTS_colored_box.png', 100, 100, icing(), { exact: true }),

  k.picture('FTS_btn_back.png', 100, 100, k.button(100, orange, 'back')),
  k.picture('FTS_HintBTN.png', 100, 100, k.button(100, grape, 'help')),
  resultButton('FTS_btn_next.png', k.mix(lime, leaf), 'next'),
  resultButton('FTS_btn_play_agin.png', BLUE, 'replay'),
  resultButton('FTS_btn_home_victory_screen.png', BLUE, 'grid'),

  effects({
    'FTS_fill.mp3': layers([fx.plop({ pitch: 5 }), fx.pop({ pitch: 7, volume: -6 })], {
      maxSeconds: 0.2,
    }),
    'level completed_final.mp3': layers([
      fx.fanfare({ notes: 'C5 E5 G5 E5 G5 C6', seconds: 1 }),
      fx.sparkle({ at: 0.6, seconds: 0.9, volume: -5 }),
    ]),
  }),
];
