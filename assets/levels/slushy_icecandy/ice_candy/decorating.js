// The editor's tray, toppings and edit panel, and the eating step's bite.
const k = require('../../../kit/draw');
const { banner } = require('./drawings/signs');
const { DECORATIONS, SWEETS, FACES } = require('./drawings/toppings');

const { berry, orange, lemon, lime, mint, sky, grape, cherry, white, plum, blue } = k.palette;

const trayTile = (color, scale) => (name, drawing) =>
  k.picture(name, 134, 134, [k.tile(134, 134, color), k.at(0, 2, k.lifted(drawing, 2), { scale })]);

const TAB_ICONS = [
  k.at(0, 0, DECORATIONS[0], { scale: 1.05 }),
  k.at(0, 0, SWEETS[3], { scale: 0.64 }),
  k.at(0, 0, FACES[0], { scale: 0.42 }),
  [k.landscape(0, 0, 92, 66), k.edge(k.box(0, 0, 92, 66, 6), white, 6)],
];
const TAB_COLORS = [grape, mint, orange, berry];

const tab = (selected) => (name, icon, n) =>
  k.picture(name, 164, 124, [
    k.pill(164, 124, k.lighten(TAB_COLORS[n - 1], selected ? 0.45 : 0.05), {
      radius: 40,
      rim: selected ? lemon : white,
    }),
    k.at(0, 3, k.lifted(icon, 2)),
  ]);

function tabBar() {
  const bar = k.box(0, -10, 1100, 516);
  return [
    k.flat(bar, k.lighten(blue, 0.25)),
    k.flat(bar, k.pattern.dots(null, white, 48), 0.25),
    k.solid(k.box(0, 242, 1100, 14), white),
  ];
}

function waterDrop(size) {
  const shape = k.drop(0, 0, size).scale(0.8, 1);
  return [
    k.soft(shape.move(1, -2), plum, 1.5, 0.2),
    k.flat(shape, k.downward([white, 0.3], [white, 0.75])),
    k.flat(k.ellipse(-size * 0.2, -size * 0.2, 2, 4), white),
  ];
}

const TOOLS = [
  ['rotate right.png', sky, 'rotate'],
  ['rotate left.png', sky, k.at(0, 0, k.sign('rotate', 0, 0, 23, sky), { flip: true })],
  [
    'flip.png',
    grape,
    k.flat(
      k.union(
        [-1, 1].map((side) =>
          k.polygon(
            [
              [side * 2, 10],
              [side * 14, 0],
              [side * 2, -10],
            ],
            2,
          ),
        ),
      ),
      white,
    ),
  ],
  ['plus.png', lime, 'plus'],
  ['minus.png', orange, 'minus'],
  ['delete.png', cherry, 'bin'],
  ['unlock.png', mint, 'unlock'],
  ['lock.png', berry, 'lock'],
];

/** Drawn at the foot of a taller picture, which keeps the top button from under the reset button. */
const editPanel = k.at(0, -42, [
  k.panel(110, 490, grape, { radius: 40, border: 6 }),
  k.hollow(k.box(0, 27, 82, 84, 18), k.lighten(sky, 0.4)),
]);

module.exports = [
  k.picture('v6_bottom_panel.png', 1024, 500, tabBar()),
  // Its clear margin lies under the close button, so that a tap there places no sticker.
  k.picture('v6_upper_panel.png', 768, 260, k.at(0, -12, k.panel(768, 206, berry))),
  k.family('bottom_panel_%d.png', TAB_ICONS, tab(false)),
  k.family('bottom_panel_s%d.png', TAB_ICONS, tab(true)),
  k.picture('Closer.png', 60, 60, k.button(60, cherry, 'close')),

  k.family('Decoration_%d.png', DECORATIONS, trayTile(blue, 1.25)),
  k.family('Decoration_use_%d.png', DECORATIONS, (name, drawing) =>
    k.picture(name, 92, 92, k.lifted(drawing, 1.5)),
  ),
  k.family('candy_%d.png', SWEETS, (name, drawing, n) =>
    trayTile(mint, n === 1 ? 0.45 : 0.74)(name, drawing),
  ),
  k.family('candy_use_%d.png', SWEETS, (name, drawing, n) =>
    k.picture(name, n === 1 ? 256 : 152, 152, k.lifted(drawing, 3)),
  ),
  k.family('face_%d.png', FACES, trayTile(orange, 0.42)),
  k.family('face_use_%d.png', FACES, (name, drawing) =>
    k.picture(name, 290, 210, k.lifted(drawing, 2)),
  ),
  // The game puts some of them right on the candy's edge, so they are drawn a little towards its middle.
  k.family(
    'water_Drops_%d.png',
    [
      [0, 0, 15],
      [8, -16, 11],
      [-18, 0, 14],
      [-22, -22, 11],
    ],
    (name, [x, y, size]) => k.picture(name, 80, 80, k.at(x, y, waterDrop(size))),
  ),

  k.picture('v6_side_panel.png', 110, 600, editPanel),
  TOOLS.map(([name, color, face]) => k.picture(name, 70, 50, k.button(54, color, face))),
  k.picture('PopUp_Bg copy.png', 1100, 1100, k.flat(k.box(0, 0, 1100, 1100), plum, 0.55)),

  k.picture(
    'Shape-1.png',
    180,
    180,
    k.flat(k.scallop(0, 0, 88, 88, { bumps: 9, depth: 0.17 }), white),
    { exact: true },
  ),
  banner('tap to eat.png', 380, 84, 'Tap to eat your candy!', 36, 48),
];
