// The mini-game picker: a striped tent, and for each game a tile that shows it being played.
const k = require('../../kit/draw');
const arrows = require('../arrow_box/pieces');
const fill = require('../fill_the_square/pieces');

const { berry, orange, lemon, lime, leaf, sky, blue, grape, mint, cream, white, plum } = k.palette;

// The game stretches a tile sideways, so it is drawn that much narrower than it is seen.
const TILE = { width: 242, height: 300, stretch: 1.2 };

/** `scene` is centred in the window above the Play plate, which is about 250 x 200. */
function tile(name, color, scene) {
  const width = TILE.width * TILE.stretch;
  const window = k.box(0, 32, width - 38, 204, 28);
  const light = k.flat(k.circle(0, 40, 150), k.outward([white, 0.45], [white, 0]));
  const card = k.box(0, 2, width - 10, TILE.height - 12, 42);
  const drawing = [
    k.soft(card.move(0, -3), plum, 2, 0.6),
    k.solid(card, cream, { depth: 6 }),
    k.hollow(window, color, { depth: 4, inside: [light, k.at(0, window.y, scene)] }),
  ];
  return k.picture(
    name,
    TILE.width,
    TILE.height,
    k.at(0, 0, drawing, { scale: [1 / TILE.stretch, 1] }),
  );
}

function fillTheSquare() {
  const route = ['00', '01', '02', '12', '11', '10', '20', '30', '31', '21', '22', '32'];
  const cells = route.map((cell) => [...cell].map(Number));
  return [
    k.at(0, 0, fill.board(cells, 9), { scale: 0.53 }),
    k.at(80, 0, k.hand(orange), { scale: 0.5 }),
  ];
}

function arrowBox() {
  const { arrowBox: box, star, COLORS } = arrows;
  const rows = [
    [box(COLORS[0], 'right'), null, star(COLORS[0])],
    [star(COLORS[1]), null, box(COLORS[1], 'left')],
  ];
  return k.at(0, 0, arrows.board(rows), { scale: 0.68 });
}

function dotsAndBoxes() {
  const place = ([column, row]) => [(column - 1.5) * 66, (1 - row) * 66];
  const stroke = (color, ...dots) => k.solid(k.line(dots.map(place), 11), color, { depth: 2.5 });
  const won = (color, shape, ...cell) => [
    k.flat(k.box(...place(cell), 66, 66), k.lighten(color, 0.65)),
    k.glossy(shape(...place(cell), 21), color),
  ];
  const dots = k.times(4, (column) =>
    k.times(3, (row) => k.ball(...place([column, row]), 10, lemon)),
  );
  return [
    k.lifted(k.solid(k.box(0, 0, 234, 176, 20), cream, { depth: 3 }), 3),
    won(berry, k.heart, 0.5, 0.5),
    won(blue, k.star, 1.5, 1.5),
    stroke(berry, [1, 1], [0, 1], [0, 0], [1, 0], [1, 1]),
    stroke(blue, [1, 1], [2, 1], [2, 2], [1, 2], [1, 1]),
    stroke(berry, [2, 0], [3, 0], [3, 1]),
    k.lifted(dots, 2),
  ];
}

function sudoku() {
  const digits = ['5 3', ' 71', '92 '];
  const cells = digits.map((row, r) =>
    [...row].map((digit, c) => {
      const cell = k.box((c - 1) * 58, (1 - r) * 58, 54, 54, 11);
      if (digit === ' ') return k.hollow(cell, k.lighten(orange, 0.7));
      const color = [berry, grape, blue, leaf][(r * 3 + c) % 4];
      return [
        k.solid(cell, color, { depth: 4 }),
        k.lifted(k.flat(k.text(digit, cell.x, cell.y, 44), white), 1.5),
      ];
    }),
  );
  return [
    k.at(-14, 0, [k.lifted(k.solid(k.box(0, 0, 188, 188, 18), cream, { depth: 3 }), 3), cells]),
    k.lifted(k.stock('pencil', 84, -20, 88), 3),
  ];
}

function memory() {
  const card = (x, y, rotate, color, face) =>
    k.at(
      x,
      y,
      k.lifted(
        [
          k.solid(k.box(0, 0, 88, 110, 14), white, { depth: 3 }),
          k.solid(k.box(0, 0, 76, 98, 9), color, { depth: 2 }),
          face,
        ],
        4,
      ),
      { rotate },
    );
  const question = k.lifted(k.flat(k.text('?', 0, 16, 56), white), 2);
  const cupcake = k.stock('cupcake', 0, 0, 70);
  return [
    card(-72, 32, -14, grape, question),
    card(72, 32, 14, grape, question),
    card(-42, -34, -6, cream, cupcake),
    card(42, -34, 6, cream, cupcake),
    k.solid(k.twinkle(0, 52, 22), lemon),
  ];
}

/** A nine-slice whose middle third is stretched upwards, so only the other two have confetti. */
function tent() {
  const [width, height] = [846, 2100];
  const canvas = '#4a55c8';
  const stripes = k.times(7, (i) => k.box((i - 3) * 128, 0, 64, height));
  const confetti = (side) =>
    k.scatter(
      k.box(0, side * 600, width, 460),
      46,
      (chance) =>
        k.flat(chance.pick([k.star, k.twinkle])(0, 0, 13), chance.pick([lemon, mint, white]), 0.3),
      { seed: 2 + side },
    );
  return k.picture('MG_BG.png', width, height, [
    k.flat(
      k.box(0, 0, width, height),
      k.downward(k.darken(canvas, 0.6), canvas, k.mix(canvas, grape, 0.9)),
    ),
    k.flat(k.union(stripes), white, 0.08),
    [-1, 1].map(confetti),
  ]);
}

module.exports = [
  tent(),
  tile('MG_LS_FillTheSquare.png', fill.CLOTH, fillTheSquare()),
  tile('MG_LS_ConnectTheDot.png', sky, dotsAndBoxes()),
  tile('MG_LS_SwipeSquiral.png', arrows.CLOTH, arrowBox()),
  tile('MG_LS_Sudoku.png', orange, sudoku()),
  tile('MG_LS_FlipTheCard.png', berry, memory()),
  k.picture(
    'NewSc9Pop_GreenBTN_Small.png',
    182,
    64,
    k.pill(182, 64, k.mix(lime, leaf), { radius: 26, rim: white }),
  ),
];
