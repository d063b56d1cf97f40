// The pictures that particles show: each a row of shapes, drawn around the origin of a 64-point
// cell. All but "stars" and "party" are white, to take a particle's colour.
const {
  palette,
  at,
  blur,
  box,
  circle,
  curve,
  downward,
  drop,
  edge,
  ellipse,
  flat,
  glossy,
  heart,
  picture,
  polygon,
  blob,
  star,
  twinkle,
  union,
} = require('./draw');

const { white, berry, orange, lemon, lime, sky, grape } = palette;

const CELL = 64;
const STAR = star(0, -1, 30);
const HEART = heart(0, 0, 24);
const STRIP = box(0, 0, 44, 24, 4);
const CURL = curve(
  [
    [-22, -18],
    [-9, -16],
    [-8, -2],
    [7, 1],
    [8, 16],
    [22, 18],
  ],
  9,
);
const GLINT = twinkle(0, 0, 27);

/** The white edge keeps a sweet clear against a backdrop of its own colour. */
const sweet = (shape, color) => [edge(shape, white, 4.5), glossy(shape, color)];
const shaded = (shape) => flat(shape, downward(white, white, '#dcd4e2'));
const circles = (spots) => spots.map((spot) => circle(...spot));
const puff = (...spots) => blur(4, flat(union(circles(spots)), white, 0.9));
const grains = (...spots) => circles(spots).map(shaded);
const glint = (glow) => [
  blur(4, flat(circle(0, 0, 14), glow, 0.9)),
  edge(GLINT, glow, 3),
  flat(GLINT, white),
];

const SHAPES = {
  stars: [
    ...[lemon, lemon, lemon, berry, sky, lime].map((color) => sweet(STAR, color)),
    glint(lemon),
    glint(lemon),
  ],
  party: [
    ...[lemon, lemon, sky, grape].map((color) => sweet(STAR, color)),
    sweet(HEART, berry),
    ...[orange, lime].map((color) => sweet(circle(0, 0, 14), color)),
    ...[berry, lime, sky].map((color) => flat(CURL, color)),
    ...[berry, orange, grape, sky].map((color) => flat(STRIP, color)),
    glint(lemon),
  ],
  confetti: [STRIP, STRIP, circle(0, 0, 17), STAR, HEART, CURL].map(shaded),
  sparkle: [glint(white)],
  puff: [
    puff([-8, -4, 14], [8, -5, 13], [0, 7, 14]),
    puff([-9, 0, 12], [6, 6, 14], [5, -9, 12]),
    puff([2, 0, 18], [-8, 9, 10]),
  ],
  bubble: [
    [
      flat(circle(0, 0, 27), white, 0.22),
      edge(circle(0, 0, 27), white, 3.5, { opacity: 0.9 }),
      flat(
        curve(
          [
            [-18, 5],
            [-13, 13],
            [-5, 18],
          ],
          6,
        ),
        white,
      ),
    ],
  ],
  liquid: [
    [blur(1, flat(ellipse(0, 0, 22, 29), '#e6e2ec')), blur(2, flat(ellipse(7, 0, 7, 25), white))],
  ],
  // The round end leads.
  drop: [at(0, 0, shaded(drop(0, 0, 28)), { rotate: 180 })],
  grain: [
    grains([-12, 10, 9], [14, -4, 7], [-6, -18, 6]),
    grains([0, 0, 12]),
    grains([-16, -6, 7], [10, 14, 8], [12, -16, 5]),
  ],
  crumb: [
    blob(0, 0, 22, 20, { wobble: 0.2 }),
    polygon(
      [
        [-26, -18],
        [0, 26],
        [26, -16],
      ],
      10,
    ),
    blob(0, 0, 24, 15, { wobble: 0.2, seed: 2 }),
  ].map(shaded),
};

/** The keys that make a particle file show a look. */
function texture(look) {
  if (!(look in SHAPES)) throw new Error(`"${look}" is none of ${Object.keys(SHAPES).join(', ')}`);
  return { texture: `particle_${look}.png`, shapes: SHAPES[look].length };
}

function texturePictures() {
  return Object.entries(SHAPES).map(([look, shapes]) => {
    const row = shapes.map((shape, i) => at((i - (shapes.length - 1) / 2) * CELL, 0, shape));
    return picture(texture(look).texture, CELL * row.length, CELL, row, { exact: true });
  });
}

module.exports = { texture, texturePictures };
