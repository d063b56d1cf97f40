// The garnishes for the straw and the stickers for the glass, each about 130 across on the origin.
const k = require('../../../kit/draw');

const { berry, orange, lemon, lime, cream, white } = k.palette;

function citrusWheel(color) {
  const segments = k.times(8, (i) => {
    const corners = [k.polar(5, 0), k.polar(52, -20), k.polar(55, 0), k.polar(52, 20)];
    const segment = k.polygon(corners, 6).rotate(i * 45 + 10, [0, 0]);
    const pip = k.ellipse(0, 36, 2.5, 8).rotate(i * 45 + 4, [0, 0]);
    return [k.solid(segment, k.lighten(color, 0.12), { depth: 3 }), k.flat(pip, white, 0.6)];
  });
  return [
    k.solid(k.circle(0, 0, 65), color, { depth: 4 }),
    k.flat(k.circle(0, 0, 57), cream),
    segments,
  ];
}

const garnish = (name) => k.lifted(k.stock(name, 0, 0, 130), 2);
const dieCut = (name) => k.lifted(k.sticker(k.stock(name, 0, 0, 116), 6, white), 2);

const GARNISHES = [
  citrusWheel(orange),
  ...['strawberry', 'cherries', 'butterfly', 'watermelon'].map(garnish),
  citrusWheel(lemon),
  ...['hibiscus', 'ribbon', 'kiwi-fruit', 'pineapple'].map(garnish),
  citrusWheel(lime),
  ...['crown', 'sunflower', 'lady-beetle', 'cherry-blossom', 'doughnut'].map(garnish),
  citrusWheel(berry),
  ...['honeybee', 'glowing-star', 'heart-with-ribbon'].map(garnish),
];

const STICKERS = `sun-with-face unicorn rainbow dolphin cat-face tropical-fish sparkling-heart panda
  crab spouting-whale dog-face rocket turtle rabbit-face sailboat flamingo octopus penguin
  front-facing-baby-chick smiling-face-with-sunglasses`
  .split(/\s+/)
  .map(dieCut);

module.exports = { GARNISHES, STICKERS };
