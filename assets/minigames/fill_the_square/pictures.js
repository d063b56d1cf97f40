// The pictures and sounds of fill the square.
const k = require('../../kit/draw');
const { effects, fx, layers } = require('../../kit/sound');
const look = require('../shared/puzzle_look');
const { CLOTH, waffleSquare, icing, board } = require('./pieces');

const { berry, orange, lime, leaf, sky, blue, grape, white } = k.palette;

const MOTIFS = ['strawberry', 'waffle', 'cherries', 'honey-pot', 'blueberries'];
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
  const step = (x, y, iced) => k.at(x, y, board(route, iced), { scale: 0.5 });
  const trail = k.line(
    [
      [-55, 27],
      [55, 27],
      [55, -20],
    ],
    7,
  );
  return [
    step(-104, 112, 1),
    look.tappingHand(-159, 139, 0.75),
    step(104, 92, 4),
    k.at(104, 92, k.flat(trail, white)),
    look.tappingHand(159, 65, 0.6),
    look.thenArrow(0, 104, 40),
    look.thenArrow(62, 2, 44, 115),
    k.at(-30, -108, board(route, route.length), { scale: 0.72 }),
    look.wellDone(132, -132, 76),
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
  k.backdrop('FTS_bg.png', look.tablecloth(CLOTH, 'gingham', MOTIFS)),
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
