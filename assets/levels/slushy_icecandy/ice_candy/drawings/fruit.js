// Pieces of fruit about 90 across, centred on the origin.
const k = require('../../../../kit/draw');

const { orange, lemon, lime, leaf, cream, white, cherry, plum, berry } = k.palette;

const around = (count, make) =>
  k.times(count, (i) => k.at(0, 0, make(i), { rotate: (i * 360) / count }));
const slice = (peel, flesh, inside) => [
  k.solid(k.circle(0, 0, 44), peel, { depth: 3 }),
  k.solid(k.circle(0, 0, 39), flesh, { depth: 2, inside, gloss: 0.6 }),
];

function citrus(color) {
  const segment = k.polygon(
    [
      [0, 4],
      [-12, 33],
      [0, 37],
      [12, 33],
    ],
    5,
  );
  const segments = around(8, () => [
    k.flat(segment, k.downward(color, k.lighten(color, 0.35))),
    k.flat(k.ellipse(-2, 25, 1.6, 6), white, 0.55),
  ]);
  return slice(color, cream, segments);
}

const kiwi = slice('#a5804a', '#86d13c', [
  around(18, () => k.flat(k.ellipse(0, 24, 1.6, 13), '#d5f59a', 0.7)),
  k.soft(k.ellipse(0, 0, 13, 12), cream, 2),
  around(13, (i) => k.flat(k.ellipse(0, 19 + (i % 2) * 3, 1.9, 3.2), '#40301e')),
]);

function strawberry() {
  const half = k.symmetric([
    [0, 35],
    [22, 40],
    [38, 18],
    [24, -22],
    [0, -44],
  ]);
  return k.glossy(half, cherry, {
    inside: [
      k.soft(half.scale(0.78), '#ff9aa5', 3),
      around(11, () => k.flat(k.ellipse(0, 20, 1.3, 10), white, 0.6)),
      k.soft(k.ellipse(0, 4, 8, 21), cream, 2.5),
    ],
  });
}

function watermelon() {
  const wedge = (radius) => k.wedge(0, 44, radius, 150, 210);
  const seeds = [
    [0, 10],
    [-12, -10],
    [12, -10],
    [0, -18],
  ].map(([x, y]) => k.flat(k.drop(x, y, 4.5), plum));
  return [
    k.solid(wedge(88), leaf),
    k.flat(wedge(80), '#e6f7c4'),
    k.solid(wedge(74), '#ff5765', { inside: seeds, depth: 3 }),
  ];
}

const banana = slice('#f7dc7a', '#fff2bd', [
  around(3, () => k.soft(k.ellipse(0, 12, 6, 14), '#e8c46c', 2)),
  around(6, () => k.flat(k.circle(0, 9, 1.8), '#96683a')),
]);

const pineapple = k.solid(
  k.scallop(0, 0, 45, 45, { bumps: 12, depth: 0.08 }).minus(k.circle(0, 0, 12)),
  lemon,
  {
    inside: around(20, (i) => k.flat(k.ellipse(0, 28, 1.2, 12), i % 2 ? orange : white, 0.55)),
  },
);

function raspberry() {
  const rows = [
    [-30, 2],
    [-16, 3],
    [0, 4],
    [16, 4],
    [29, 3],
  ];
  const beads = rows.map(([y, count]) =>
    k.times(count, (i) => k.ball((i - (count - 1) / 2) * 18, y, 11.5, '#e8356f')),
  );
  return [beads, [-50, 0, 50].map((turn) => k.solid(k.leaf(0, 38, 9).rotate(turn, [0, 28]), leaf))];
}

const starFruit = k.glossy(k.star(0, -3, 50), '#c8dc3c', {
  inside: [
    k.soft(k.star(0, -3, 39), '#fff08a', 1.5),
    k.at(
      0,
      -3,
      around(5, () => k.flat(k.drop(0, 12, 4.5), '#b9853a')),
    ),
  ],
});

const dragonFruit = slice(
  berry,
  white,
  k.texture.specks(k.circle(0, 0, 35), { color: plum, size: 1.7, count: 46 }),
);

const whole = (name) => k.stock(name, 0, 0, 92);

const named = {
  kiwi,
  strawberry: strawberry(),
  orange: citrus(orange),
  watermelon: watermelon(),
  banana,
  blueberries: whole('blueberries'),
  lemon: citrus(lemon),
  cherries: whole('cherries'),
  pineapple,
  raspberry: raspberry(),
  lime: citrus(lime),
  grapes: whole('grapes'),
  starFruit,
  dragonFruit,
  mango: whole('mango'),
};

module.exports = { fruit: named, FRUITS: Object.values(named) };
