// Nineteen straws. The game gives each its own place in each glass and a point for its sticker, so
// every straw leans in its own way: from a foot that lands in all five bowls up through that point.
const k = require('../../../kit/draw');

const { berry, orange, lemon, lime, mint, grape, cherry, blue, pink, white } = k.palette;

const SIZE = [560, 900];
const FOOT_Y = -190;
const WIDTH = 33;

// What a straw does above its sticker, from the origin upwards.
// prettier-ignore
const TOPS = {
  bend: [[0, 0], [0, 50], [8, 92], [44, 122], [130, 152]],
  loop: [[0, 0], [4, 40], [44, 92], [34, 140], [-16, 150], [-46, 110], [-18, 68], [44, 62], [100, 96], [128, 150]],
  zigzag: [[0, 0], [-6, 22], [-44, 48], [0, 70], [44, 90], [0, 112], [-30, 130], [10, 160]],
  curl: [[0, 0], [-12, 60], [-2, 124], [50, 156], [104, 130], [106, 76], [66, 62], [50, 96]],
  heart: [[0, 0], [6, 34], [58, 84], [68, 132], [34, 152], [0, 116, 'corner'], [-34, 152], [-68, 132], [-58, 84], [0, 44], [70, 36], [130, 84]],
  wave: [[0, 0], [0, 60], [24, 112], [62, 104], [84, 76], [118, 90], [140, 150]],
  straight: [[0, 0], [0, 80], [0, 160]],
};

const stripes = (color, ground = white) => k.pattern.stripes(ground, color, 52, 55);
const dots = (color) => k.pattern.dots(color, white, 26);
const rainbow = k.downward(...k.rainbow, ...k.rainbow);

// foot x, sticker from the middle of the picture's top edge, top, paint, and a charm for a plain top
const STRAWS = [
  [-70, [-30, -240], 'bend', stripes(berry)],
  [-95, [-50, -240], 'loop', stripes(orange, lemon)],
  [-110, [-50, -240], 'heart', cherry],
  [-90, [-75, -260], 'curl', rainbow],
  [-70, [-30, -240], 'zigzag', stripes(lime, lemon)],
  [-70, [30, -220], 'bend', dots(grape)],
  [-110, [-45, -230], 'straight', stripes(orange), 'umbrella'],
  [-105, [30, -220], 'heart', stripes(grape, pink)],
  [-55, [-120, -260], 'wave', dots(orange)],
  [-70, [40, -230], 'curl', stripes(mint)],
  [-95, [40, -230], 'loop', berry],
  [-115, [40, -230], 'straight', stripes(blue), 'star'],
  [-70, [50, -190], 'bend', stripes(cherry, lemon)],
  [-85, [-70, -230], 'zigzag', dots(blue)],
  [-70, [-60, -240], 'curl', dots(cherry)],
  [-85, [-100, -240], 'loop', rainbow],
  [-90, [-40, -240], 'straight', stripes(lime), 'tulip'],
  [-105, [-40, -180], 'wave', stripes(grape, mint)],
  [-50, [-110, -180], 'heart', rainbow],
];

/** Straw n, from 1, about the middle of its picture. `footY` cuts it short for a thumbnail. */
function straw(n, footY = FOOT_Y) {
  const [footX, [stickerX, fromTop], top, paint, charm] = STRAWS[n - 1];
  const stickerY = SIZE[1] / 2 + fromTop;
  const onStem = (y) => [k.lerp(footX, stickerX, (y - FOOT_Y) / (stickerY - FOOT_Y)), y];
  const [neckX, neckY] = onStem(stickerY + 48);
  const room = Math.min(1, (SIZE[1] / 2 - neckY - 22) / 160);
  const slope = (stickerX - footX) / (stickerY - FOOT_Y);
  const above = TOPS[top].map(([x, y, corner]) => [
    neckX + (x + y * slope) * room,
    neckY + y * room,
    corner,
  ]);
  const stem = k.times(7, (i) => onStem(k.lerp(footY, neckY, i / 7)));
  const shape = k.curve([...stem, ...above], WIDTH);
  const tip = above.at(-1);
  return [
    k.solid(shape, paint, { depth: 6 }),
    k.soft(k.curve([...stem, ...above], 5).move(-6, 3), white, 1, 0.5),
    charm && k.stock(charm, tip[0] - 60 * slope, tip[1] - 58, 150, { rotate: slope * 50 }),
  ];
}

/** The upper part of straw n, about 100 high on the origin. */
function strawTop(n) {
  const [, [stickerX], top] = STRAWS[n - 1];
  const reach = TOPS[top].map(([x]) => x);
  const middle = stickerX + (Math.min(...reach) + Math.max(...reach)) / 2;
  return k.at(0, 0, k.at(-middle, -285, straw(n, 140)), { scale: 0.32 });
}

module.exports = { STRAW_SIZE: SIZE, STRAW_COUNT: STRAWS.length, straw, strawTop };
