// Sudoku: sweet-coloured tiles in a wooden tray on a desk.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, leaf, mint, sky, blue, grape, cherry, cream, wood, white } =
  k.palette;

// A cell is a tap target, and the cells are 69 by 67 apart.
const [CELL_WIDTH, CELL_HEIGHT] = [66, 64];
const cellShape = k.box(0, 0, 64, 62, 13);
// Dark enough for the white and the red digits that the game writes: a night sky, not a hole.
const WELL = '#322b72';
const DIGIT_COLORS = [berry, orange, '#e8b400', leaf, '#22bfa8', sky, blue, grape, '#e06ad0'];

const well = () =>
  k.hollow(cellShape, WELL, {
    depth: 4,
    inside: [
      k.flat(cellShape, k.downward([WELL, 0], [k.lighten(WELL, 0.22), 0.9])),
      k.flat(k.twinkle(-20, 18, 5), k.lighten(lemon, 0.3), 0.55),
      k.flat(k.twinkle(21, -19, 3.5), white, 0.4),
    ],
  });

function digitTile(digit) {
  const color = DIGIT_COLORS[digit - 1];
  const numeral = k.text(String(digit), 0, 0, 46);
  return [
    k.solid(cellShape, color, { depth: 6 }),
    k.flat(k.box(-2, 21, 44, 8, 4), white, 0.3),
    k.edge(numeral.move(0, -1), k.darken(color, 0.45), 5),
    k.flat(numeral, cream),
  ];
}

const entry = (digit, color = white) => [well(), k.flat(k.text(String(digit), 0, 0, 48), color)];
const key = () => k.pill(60, 66, orange, { radius: 18 });

function keyMarker() {
  const outline = k.box(0, 2, 72, 84, 22);
  return [k.glow(k.solid(outline, leaf, { depth: 3 }), 3, white)];
}

function desk() {
  // The nine boxes, round the cells as the game places them.
  const boxes = k.times(9, (i) => {
    const [x, y] = [159.1 + (i % 3) * 225, 644.2 - Math.floor(i / 3) * 218];
    return k.hollow(k.box(x, y, 213, 207, 17), k.lighten(i % 2 ? sky : cream, 0.45), { depth: 2 });
  });
  const tray = k.box(384, 426, 690, 670, 30);
  return [
    k.wall(sky, { paper: 'stars' }),
    k.fade(0.6, [k.cloud(250, 1050, 170), k.cloud(530, 890, 130), k.cloud(440, 1200, 150)]),
    k.bunting(1380),
    k.counter(782, k.mix(grape, white, 0.6), { surface: 'dots' }),
    [
      ['potted-plant', 336, 78],
      ['owl', 432, 84],
    ].map(([name, x, size]) => [
      k.shadow(x, 776, 70, 14),
      k.stock(name, x, 774 + size * 0.43, size),
    ]),
    k.lifted(k.stock('pencil', 250, -34, 130, { rotate: 50 }), 4),
    k.lifted(k.stock('crayon', 520, -36, 110, { rotate: -128 }), 4),
    k.soft(tray.move(3, -8), k.palette.plum, 7, 0.35),
    k.solid(tray, wood, { depth: 6, inside: k.texture.grain(tray) }),
    boxes,
  ];
}

/** The game writes "erase" across the sleeve. */
function eraser(isOn) {
  const rubber = k.box(0, 1, 214, 66, 20);
  const sleeve = k.box(4, 1, 164, 72, 8);
  const body = [
    k.solid(rubber, k.palette.pink, { depth: 7 }),
    k.solid(sleeve, isOn ? leaf : blue, { depth: 5 }),
    k.flat(k.box(4, 29, 150, 5, 2), white, 0.4),
  ];
  return isOn ? k.sticker(body, 6, lemon) : k.lifted(body, 3);
}

function helpButton(color, drawing) {
  return [k.pill(110, 88, color, { radius: 28 }), k.lifted(drawing, 2)];
}

function magnifiedTick() {
  return [
    k.solid(k.box(0, 0, 10, 30, 5).rotate(45).move(-28, -15), k.palette.cocoa),
    k.flat(k.circle(-8, 8, 21), white),
    k.edge(k.circle(-8, 8, 21), lemon, 5),
    k.flat(k.symbol('tick', -8, 8, 25), leaf),
  ];
}

function winnerStar() {
  const rays = k.times(12, (i) => k.flat(k.wedge(0, 0, 165, i * 30, i * 30 + 14), white, 0.2));
  return [k.blur(3, rays), k.lifted(k.stock('glowing-star', 0, 0, 250), 5)];
}

/** A nine-slice, dark enough for white and yellow words. */
function resultCard() {
  const fill = k.darken(k.mix(grape, blue, 0.35), 0.25);
  // Only the corners keep their shape when it is stretched.
  const twinkles = (x, y) => [
    k.solid(k.star(x * 90, y * 88, 20), lemon, { depth: 3 }),
    k.flat(k.twinkle(x * 61, y * 106, 9), white, 0.8),
    k.flat(k.twinkle(x * 108, y * 60, 8), white, 0.8),
  ];
  return [
    k.panel(300, 300, lemon, { fill, radius: 64, border: 16 }),
    [-1, 1].map((x) => [-1, 1].map((y) => twinkles(x, y))),
  ];
}

/** Tap a key, then a cell, and the digit is written there. */
function howToWrite() {
  const arrow = (x) => k.solid(k.symbol('next', x, 0, 44), lime, { depth: 3 });
  const tap = (x) => k.at(x + 18, -16, k.hand(sky), { scale: 0.46 });
  const fiveKey = [key(), k.lettering('5', 0, 3, 38, k.darken(orange, 0.4))];
  return [
    k.at(-190, 0, fiveKey, { scale: 1.25 }),
    tap(-190),
    arrow(-95),
    k.at(0, 0, well(), { scale: 1.15 }),
    tap(0),
    arrow(95),
    k.at(190, 0, entry(5), { scale: 1.15 }),
  ];
}

/** Nine cells, `columns` wide, from the top left one at x, y. Wrong ones hold a 2 twice. */
function nineCells(x, y, columns, pitch, isRight) {
  const ringed = (drawing) => [drawing, k.edge(cellShape, cherry, 8)];
  const cell = (digit) => {
    if (digit === 5) return isRight ? entry(5) : ringed(entry(2, '#ff5050'));
    return digit === 2 && !isRight ? ringed(digitTile(2)) : digitTile(digit);
  };
  return k.times(9, (i) =>
    k.at(x + (i % columns) * pitch, y - Math.floor(i / columns) * pitch, cell(i + 1), {
      scale: pitch / 66,
    }),
  );
}

function help() {
  const verdict = (x, y, isRight) =>
    k.at(x, y, k.button(46, isRight ? leaf : cherry, isRight ? 'tick' : 'close'));
  const rowsBoxesAndColumns = [true, false].map((isRight, i) => [
    nineCells(-240, 70 - i * 62, 9, 37, isRight),
    verdict(102, 69 - i * 62, isRight),
    nineCells(-220 + i * 190, -70, 3, 46, isRight),
    verdict(-174 + i * 190, -216, isRight),
    nineCells(172 + i * 58, 80, 1, 32, isRight),
    verdict(172 + i * 58, -216, isRight),
  ]);
  return [
    k.panel(590, 540, grape),
    k.at(0, 194, howToWrite()),
    k.flat(k.box(0, 112, 500, 4, 2), grape, 0.25),
    rowsBoxesAndColumns,
  ];
}

// name, size, colour, symbol
const BUTTONS = [
  ['sudoku_btn_back.png', 96, orange, 'back'],
  ['sudoku_btn_hint2.png', 96, sky, 'help'],
  ['sudoku_NextBTN.png', 140, lime, 'next'],
  ['sudoku_LevelBTN.png', 140, orange, 'grid'],
];

module.exports = [
  k.backdrop('sudoku_BG_S1.png', desk()),
  // Never seen, but its size places every cell.
  k.picture('sudoku_bg.png', 667, 645, [], { blank: true }),
  k.picture('sudoku_box.png', CELL_WIDTH, CELL_HEIGHT, well()),
  k.frames('sudoku_%d.png', 1, 9, (name, _, digit) =>
    k.picture(name, CELL_WIDTH, CELL_HEIGHT, digitTile(digit)),
  ),
  k.picture('sudoku_Select_Box.png', 60, 66, key()),
  k.picture('sudoku_sel_1.png', 92, 100, keyMarker()),

  BUTTONS.map(([name, size, color, symbol]) =>
    k.picture(name, size, size, k.button(size, color, symbol)),
  ),
  k.picture('sudoku_BTN_Hint.png', 110, 88, helpButton(mint, k.stock('light-bulb', -12, 4, 58))),
  k.picture('sudoku_BTN_Check.png', 110, 88, helpButton(berry, magnifiedTick())),
  k.picture('CMN_WatchAdBtnIcon.png', 46, 40, [
    k.pill(46, 40, grape, { radius: 13, rim: lemon }),
    k.sign('play', 0, 1, 18, grape),
  ]),
  k.picture('sudoku_BTN_Erase1.png', 232, 88, eraser(false)),
  k.picture('sudoku_BTN_Erase2.png', 232, 88, eraser(true)),

  k.picture('sudoku_Time_Pnl.png', 236, 76, k.pill(236, 76, k.darken(grape, 0.15))),
  k.fitted('sudoku_Time_Icon.png', 88, 88, k.lifted(k.stock('alarm-clock', 0, 0, 88), 2)),
  k.picture('sudoku_Time_Pnl2.png', 290, 88, k.panel(290, 88, sky, { radius: 38, border: 7 })),
  k.fitted('sudoku_LC_Timer.png', 230, 230, k.stock('alarm-clock', 0, 0, 230)),
  k.picture('sudoku_LC_Card.png', 300, 300, resultCard()),
  k.picture('sudoku_LC_Star.png', 350, 350, winnerStar()),
  k.picture('sudoku_Hint.png', 590, 540, help()),
];
