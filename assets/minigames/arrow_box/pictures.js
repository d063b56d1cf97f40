// The pictures and sounds of the arrow box.
const k = require('../../kit/draw');
const { effects, fx, layers } = require('../../kit/sound');
const look = require('../common/puzzle_look');
const pieces = require('./pieces');

const { berry, orange, lemon, lime, mint, sky, blue, white } = k.palette;
const { CLOTH, COLORS, arrowBox, board, portal, sign, star, whirl } = pieces;

const MAT = k.box(393, 390, 650, 650);
// Those below 0 show only on tall screens.
const TREATS = [
  ['lollipop', 200, 790, 104, -25],
  ['candy', 330, 775, 70, 15],
  ['cookie', 462, 785, 88, 0],
  ['cupcake', 650, 795, 116, 8],
  ['candy', 36, -48, 66, -30],
  ['doughnut', 130, -90, 160, -10],
  ['chocolate-bar', 390, -60, 130, 50],
  ['cookie', 570, -120, 100, 30],
  ['lollipop', 690, -75, 130, 20],
  ['shortcake', 310, -270, 160, 0],
  ['candy', 620, -280, 90, 60],
];
const [ENTRANCE, EXIT] = [mint, lemon];

/** Three strips, each before and after a tap: to the star, turned by a sign, through a portal. */
function help() {
  const [red, blueBox] = COLORS;
  const [entrance, exit] = [ENTRANCE, EXIT].map((color) => [portal(color), whirl(0)]);
  const strip = (y, before, after) => {
    const side = (x, rows) => k.at(x, y, k.lifted(board(rows), 3), { scale: 0.62 });
    const tapped = [-140 - (before[0].length - 1) * 36 + 14, y + (before.length - 1) * 36 - 16];
    return [
      k.hollow(k.box(0, y, 504, before.length * 72 + 52, 26), k.lighten(CLOTH, 0.5), { depth: 4 }),
      side(-140, before),
      look.thenArrow(0, y, 52),
      side(140, after),
      look.tappingHand(...tapped, 0.55),
    ];
  };
  return [
    strip(176, [[arrowBox(red, 'right'), star(red)]], [[null, k.glow(arrowBox(red, 'right'), 14)]]),
    look.wellDone(204, 140, 54),
    strip(40, [[arrowBox(blueBox, 'right'), sign('up')]], [[null, arrowBox(blueBox, 'up')]]),
    strip(
      -134,
      [
        [arrowBox(red, 'right'), entrance],
        [exit, null],
      ],
      [
        [null, entrance],
        [exit, arrowBox(red, 'right')],
      ],
    ),
  ];
}

// The game stretches the result's frame and all that is on it; these are drawn to come out round.
const FRAME_STRETCH = [1.3, 1.5];
const unstretched = (drawing) => k.at(0, 0, drawing, { scale: FRAME_STRETCH.map((by) => 1 / by) });

function resultFrame() {
  const fill = k.mix(sky, blue, 0.3);
  const face = k.box(0, 2, 600, 398, 40);
  const rays = k.times(14, (i) => k.wedge(0, 100, 520, i * (360 / 14), (i + 0.5) * (360 / 14)));
  const stars = [-1, 0, 1].map((side) =>
    k.at(side * 62, 186 - Math.abs(side) * 8, star(lemon), {
      scale: side ? 0.5 : 0.7,
      rotate: side * 15,
    }),
  );
  return unstretched([
    k.panel(650, 450, lemon, { fill, radius: 60, border: 20 }),
    k.clip(face, k.flat(k.union(rays), white, 0.14)),
    k.hollow(k.box(0, -105, 570, 170, 60), k.lighten(fill, 0.6), { depth: 5 }),
    stars,
  ]);
}

const cornerButton = (name, color, symbol) => k.picture(name, 96, 96, k.button(96, color, symbol));
const resultButton = (name, color, symbol) =>
  k.picture(name, 120, 104, unstretched(k.button(154, color, symbol)));

module.exports = [
  look.tablecloth('Swipe_BG.png', CLOTH, 'checks'),
  look.placeSetting('Swipe_PlaceSetting.png', CLOTH, MAT, TREATS),
  look.headerLine('Swipe_LSLine.png', lemon),
  look.lockedLevel('Swipe_Level_Lock.png', CLOTH),
  look.openLevel('Swipe_Level_BTN.png', lemon),
  look.namePlate('Swipe_NamePanel.png', 180, 61, k.darken(berry, 0.1)),
  look.helpCard('Swipe_HintIMG.png', 570, 550, CLOTH, help()),

  k.picture('Swipe_Back_Square.png', 115, 115, pieces.floorTile()),
  k.family('Swipe_P_Box_%d.png', COLORS, (name, color) =>
    k.picture(name, 105, 105, pieces.box(color)),
  ),
  k.family('Swipe_P_Star_%d.png', COLORS, (name, color) => k.picture(name, 105, 105, star(color))),
  k.picture('Swipe_P_Sign.png', 76, 76, pieces.arrow()),
  k.picture('Swipe_Box_In.png', 110, 110, portal(ENTRANCE)),
  k.picture('Swipe_Box_Out.png', 110, 110, portal(EXIT)),
  k.loop('Swipe_Box_Anim_%d.png', 1, 4, (name, phase) => k.picture(name, 64, 64, whirl(phase))),

  cornerButton('Swipe_Back_BTN.png', orange, 'back'),
  cornerButton('Swipe_HintIcon.png', mint, 'help'),
  cornerButton('Swipe_Replay_BTN2.png', sky, 'replay'),
  k.picture('Swipe_LC_Frame.png', 500, 300, resultFrame()),
  resultButton('Swipe_Home_BTN.png', orange, 'grid'),
  resultButton('Swipe_Replay_BTN.png', berry, 'replay'),
  resultButton('Swipe_Next_BTN.png', lime, 'next'),

  effects({
    'Tap_7.mp3': layers([fx.knock({ pitch: 5 }), fx.whoosh({ seconds: 0.18, volume: -8 })]),
    'Sparkle_S_6.mp3': fx.chime({ notes: 'E6 A6', gap: 0.06, seconds: 0.35 }),
    'Sparkle_S_5.mp3': layers([
      fx.slide({ seconds: 0.25, from: 'G4', to: 'G6' }),
      fx.sparkle({ at: 0.1, seconds: 0.3, volume: -4 }),
    ]),
    'Sparkle_S_2.mp3': layers([
      fx.chime({ notes: 'C6 E6 G6', seconds: 0.6 }),
      fx.sparkle({ at: 0.15, seconds: 0.6, seed: 8, volume: -4 }),
    ]),
    'LEVEL COMPLETE SPARKLE_COMMON.mp3': layers([
      fx.fanfare({ notes: 'G4 C5 E5 G5 C6', seconds: 1 }),
      fx.sparkle({ at: 0.5, seconds: 1, falling: true, volume: -5 }),
    ]),
  }),
];
