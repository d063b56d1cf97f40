// The players' portraits and plaques, the panels and buttons, and the result's confetti.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const { confetti } = require('../../kit/particles');
const { SIDE_COLORS, dot, felt } = require('./sewing');

const { berry, orange, lemon, sky, grape, steel, cream, white } = k.palette;

// The frame's and the goal board's widths place the names.
const FRAME = 130;
const FACE_RADIUS = 54;

const head = (who, x, size) => child(who, x, -size * 1.36, { height: size * 1.9, mood: 'happy' });
const robot = (size) => k.stock('robot', 0, 0, size);

function portrait(radius, color, face) {
  const disc = k.circle(0, 0, radius);
  return [
    k.flat(disc, k.outward(k.lighten(color, 0.85), k.lighten(color, 0.4))),
    k.clip(disc, face),
  ];
}

function badge(color, face) {
  return [k.lifted(k.solid(k.circle(0, 0, 39), color, { depth: 3 }), 2), portrait(33, color, face)];
}

function twoChildren() {
  return [
    k.at(-17, 12, badge(SIDE_COLORS[1], head('boy', 0, 62)), { scale: 0.78 }),
    k.at(17, -10, badge(SIDE_COLORS[0], head('girl', 0, 62)), { scale: 0.78 }),
  ];
}

function frame(color) {
  return k.lifted(k.solid(k.ring(0, 0, 56, 56, 11), color, { depth: 3 }), 2);
}

/** Beads of light that run round the frame of the side to move. */
function runningLights(phase) {
  return k.times(12, (i) => {
    const place = k.polar(56, (i + phase * 4) * 30);
    return i % 4 === 0
      ? k.glow(k.flat(k.twinkle(...place, 13), white), 2, lemon)
      : k.flat(k.circle(...place, 2.6), white);
  });
}

function panel() {
  const corners = [-1, 1].map((x) => [-1, 1].map((y) => k.at(x * 288, y * 176 + 2, dot(13))));
  return [
    k.panel(640, 420, grape, { radius: 50 }),
    k.edge(k.box(0, 2, 578, 354, 24), berry, 3, { dash: 10, opacity: 0.6 }),
    corners,
  ];
}

// name, size, colour, symbol
const BUTTONS = [
  ['CTD_BACKBtn.png', 96, orange, 'back'],
  ['CTD_Help_Btn.png', 96, sky, 'help'],
  ['CTD_level_complete_Replay.png', 124, sky, 'replay'],
  ['CTDMenu.png', 124, orange, 'menu'],
];

module.exports = [
  BUTTONS.map(([name, size, color, symbol]) =>
    k.picture(name, size, size, k.button(size, color, symbol)),
  ),
  k.picture('CTD_Pause_pop_up.png', 640, 420, panel()),
  k.picture('CTD_LineBOX.png', 548, 120, felt(548, 120, 40, k.lighten(lemon, 0.3), orange)),
  k.picture('CTD_LS_Icon1.png', 88, 88, badge(SIDE_COLORS[0], head('girl', 0, 62))),
  k.picture('CTD_LS_Icon2.png', 104, 96, twoChildren()),
  k.picture('CTD_LS_Icon3.png', 88, 88, badge(SIDE_COLORS[1], robot(52))),

  k.picture('CTD_Goal_Board.png', 256, 92, felt(256, 92, 28, k.darken(grape, 0.15))),
  k.picture('CTD_PlayerBack.png', 176, 72, k.panel(176, 72, orange, { radius: 28, fill: cream })),
  k.picture('CTD_TurnGLow.png', 260, 120, k.soft(k.box(0, 0, 216, 76, 38), lemon, 8)),
  k.picture('CTD_FrameSelected.png', FRAME, FRAME, frame(orange)),
  k.picture('CTD_FrameUnSelected.png', FRAME, FRAME, frame(k.lighten(steel, 0.5))),
  k.loop('CTD_SelectedEffect%d.png', 1, 31, (name, phase) =>
    k.picture(name, 148, 148, runningLights(phase)),
  ),
  k.picture('FB_AvtarPIC0.png', 124, 124, portrait(62, berry, head('girl', 0, 112))),
  // Both the second side's face and the stencil of the first side's, so it is opaque throughout.
  k.picture('CTD_ForMask.png', 112, 112, portrait(FACE_RADIUS, sky, robot(82))),

  // Set off at the right of the panel, so it leans to the left.
  confetti('PressView_Finish1Par.plist', { count: 120, angle: [108, 36], speed: [1200, 600] }),
];
