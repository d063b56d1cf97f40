// Signs that a child who cannot read understands. Each is drawn within 50 of the origin.
const { times, polar } = require('./numbers');
const { text } = require('./lettering');
const {
  arc,
  band,
  box,
  circle,
  ellipse,
  heart,
  line,
  polygon,
  ring,
  star,
  taper,
  union,
  drop,
} = require('./shapes');

const ORIGIN = [0, 0];

const bow = (x, y, radius, from, to, width) =>
  band(arc(x, y, radius, radius, from, to), () => width);
const arrow = () =>
  polygon(
    [
      [-44, 16],
      [-2, 16],
      [-2, 46],
      [52, 0],
      [-2, -46],
      [-2, -16],
      [-44, -16],
    ],
    8,
  );
const chevron = () =>
  line(
    [
      [-14, 34],
      [20, 0],
      [-14, -34],
    ],
    22,
  );
const plus = () => union(box(0, 0, 84, 22, 11), box(0, 0, 22, 84, 11));
const speaker = () =>
  polygon(
    [
      [-48, 17],
      [-26, 17],
      [6, 44],
      [6, -44],
      [-26, -17],
      [-48, -17],
    ],
    7,
  );
const lockBody = () => box(0, -18, 74, 56, 12).minus(box(0, -18, 12, 26, 6));
const turn = () =>
  bow(0, -2, 34, 100, 385, 17).plus(
    polygon(
      [
        [22, 54],
        [50, 8],
        [-2, 8],
      ],
      6,
    ),
  );
const music = () =>
  union(
    ellipse(-26, -30, 18, 14),
    ellipse(24, -22, 18, 14),
    line(
      [
        [-14, -28],
        [-14, 32],
        [36, 42],
        [36, -20],
      ],
      11,
    ),
    line(
      [
        [-12, 24],
        [34, 33],
      ],
      14,
    ),
  );

const SYMBOLS = {
  next: arrow,
  back: () => arrow().mirror(),
  up: () => arrow().rotate(-90, ORIGIN),
  down: () => arrow().rotate(90, ORIGIN),
  right: chevron,
  left: () => chevron().mirror(),
  chevronUp: () => chevron().rotate(-90, ORIGIN),
  chevronDown: () => chevron().rotate(90, ORIGIN),
  play: () =>
    polygon(
      [
        [-28, 48],
        [52, 0],
        [-28, -48],
      ],
      14,
    ),
  tick: () =>
    line(
      [
        [-36, 0],
        [-11, -26],
        [37, 29],
      ],
      22,
    ),
  close: () => plus().scale(1.08).rotate(45),
  plus,
  minus: () => box(0, 0, 84, 22, 11),
  home: () =>
    polygon(
      [
        [0, 52],
        [56, 0],
        [36, 0],
        [36, -42],
        [11, -42],
        [11, -10],
        [-11, -10],
        [-11, -42],
        [-36, -42],
        [-36, 0],
        [-56, 0],
      ],
      6,
    ),
  replay: () => turn().mirror(),
  rotate: turn,
  resize: () =>
    polygon(
      [
        [-56, 0],
        [-18, 32],
        [-18, 10],
        [18, 10],
        [18, 32],
        [56, 0],
        [18, -32],
        [18, -10],
        [-18, -10],
        [-18, -32],
      ],
      5,
    ),
  menu: () => union([-30, 0, 30].map((y) => box(0, y, 82, 17, 9))),
  grid: () => union(times(4, (i) => box(...polar(32, 45 + i * 90), 36, 36, 9))),
  settings: () =>
    ring(0, 0, 36, 36, 20).plus(times(8, (i) => box(0, 37, 19, 22, 5).rotate(i * 45, ORIGIN))),
  sound: () => speaker().plus(bow(6, 0, 20, 50, 130, 9), bow(6, 0, 39, 45, 135, 9)),
  music,
  lock: () =>
    lockBody().plus(bow(0, 22, 21, -90, 90, 12), box(-21, 14, 12, 20), box(21, 14, 12, 20)),
  unlock: () => lockBody().plus(bow(0, 30, 21, -90, 70, 12), box(-21, 18, 12, 28)),
  camera: () =>
    box(0, -6, 96, 66, 14)
      .minus(ring(0, -6, 24, 24, 9))
      .plus(taper(0, 32, 30, 46, 18, 4)),
  bin: () =>
    taper(0, -15, 66, 54, 64, 9)
      .minus([-14, 0, 14].map((x) => box(x, -15, 6, 40, 3)))
      .plus(box(0, 29, 82, 13, 6), box(0, 39, 30, 14, 6)),
  pencil: () =>
    union(
      box(0, 6, 27, 58, 2),
      box(0, 48, 27, 18, 6),
      polygon(
        [
          [-13, -28],
          [13, -28],
          [0, -58],
        ],
        3,
      ),
    ).rotate(45),
  power: () => bow(0, -4, 35, 42, 318, 15).plus(box(0, 24, 15, 50, 8)),
  globe: () =>
    union(ring(0, 0, 46, 46, 8), ring(0, 0, 22, 45, 7), box(0, 15, 80, 7), box(0, -15, 80, 7)),
  wifi: () => union(circle(0, -30, 11), bow(0, -32, 34, -45, 45, 14), bow(0, -32, 62, -45, 45, 14)),
  help: () => text('?', 0, 0, 125),
  star: () => star(0, -3, 56),
  heart: () => heart(0, 0, 46),
  drop: () => drop(0, 0, 48),
};

const symbolNames = Object.keys(SYMBOLS);

/** The shape of a symbol, `size` across. */
function symbol(name, x, y, size) {
  if (!SYMBOLS[name])
    throw new Error(`there is no symbol "${name}"; try ${symbolNames.join(', ')}`);
  return SYMBOLS[name]().warp((u, v) => [x + (u * size) / 100, y + (v * size) / 100]);
}

module.exports = { symbol, symbolNames };
