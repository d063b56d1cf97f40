// The pictures that particles show: each a row of shapes, drawn around the origin of a 64-point
// cell with y down. All but "stars" and "party" are white, to take a particle's colour.
const { svgPicture } = require('./svg_picture');
const { oval, fill, line, moved, blurred, graded, plump } = require('./children/paint');

const CELL = 64;
const WHITE = '#ffffff';
const [BERRY, ORANGE, LEMON, LIME, SKY, GRAPE] = [
  '#ff5c8a',
  '#ff9f3c',
  '#ffd93d',
  '#7ed957',
  '#55bfff',
  '#a678f0',
];
const PARTY_COLOURS = [BERRY, ORANGE, LEMON, LIME, SKY, GRAPE];

const STAR =
  'M-4-24Q0-31 4-24L9-13L22-11Q29-9 24-3L15 6L18 19Q18 26 11 23L0 17L-11 23Q-18 26-18 19L-15 6' +
  'L-24-3Q-29-9-22-11L-9-13Z';
const HEART = 'M0 23C-42-4-22-36 0-14C22-36 42-4 0 23Z';
const GLINT = 'M0-29Q4-4 24 0Q4 4 0 29Q-4 4-24 0Q-4-4 0-29Z';
const CURL = 'M-22 18C-2 26-22-6-2 0S0-26 22-18';
const STRIP = 'M-18-12H18Q22-12 22-8V8Q22 12 18 12H-18Q-22 12-22 8V-8Q-22-12-18-12Z';

/** The white edge keeps a sweet clear against a backdrop of its own colour. */
const sweet = (path, colour) =>
  line(path, WHITE, 4.5) +
  plump(path, colour, { depth: 3, shade: colour === LEMON ? ORANGE : undefined }) +
  moved('rotate(-35 -6 -8)', fill(oval(-6, -8, 4.5, 2.5), WHITE, 0.8));
const glint = (glow) =>
  blurred(4, fill(oval(0, 0, 14), glow, 0.9)) + line(GLINT, glow, 3) + fill(GLINT, WHITE);
const puff = (...blobs) => blurred(4, ...blobs.map((blob) => fill(oval(...blob), WHITE, 0.8)));
const grains = (...spots) => spots.map((spot) => graded(oval(...spot), WHITE, '#e2dce6')).join('');
const chip = (path) => plump(path, WHITE, { depth: 4, shade: '#c4b8cc' });

const SHAPES = {
  stars: [
    ...[LEMON, LEMON, LEMON, BERRY, SKY, LIME].map((colour) => sweet(STAR, colour)),
    glint(LEMON),
    glint(LEMON),
  ],
  party: [
    ...[LEMON, LEMON, SKY, GRAPE].map((colour) => sweet(STAR, colour)),
    sweet(HEART, BERRY),
    ...[ORANGE, LIME].map((colour) => sweet(oval(0, 0, 14), colour)),
    ...[BERRY, LIME, SKY].map((colour) => line(CURL, colour, 9)),
    ...[BERRY, ORANGE, GRAPE, SKY].map((colour) => fill(STRIP, colour)),
    glint(LEMON),
  ],
  confetti: [
    ...[STRIP, STRIP, oval(0, 0, 17), STAR, HEART].map((path) => graded(path, WHITE, '#ece6f0')),
    line(CURL, WHITE, 10),
  ],
  sparkle: [glint(WHITE)],
  puff: [
    puff([-8, 4, 14], [8, 5, 13], [0, -7, 14]),
    puff([-9, 0, 12], [6, -6, 14], [5, 9, 12]),
    puff([0, 0, 21, 16], [-6, -9, 10]),
  ],
  bubble: [
    fill(oval(0, 0, 27), WHITE, 0.22) +
      line(oval(0, 0, 27), WHITE, 3.5, 0.9) +
      line('M-18-5A19 19 0 0 1-5-18', WHITE, 6) +
      line('M19 6A20 20 0 0 1 8 18', WHITE, 3, 0.6),
  ],
  liquid: [
    blurred(1, fill(oval(0, 0, 22, 29), '#f0edf3')) + blurred(2, fill(oval(7, 0, 7, 25), WHITE)),
  ],
  drop: [chip('M0 28C8 12 18 2 18-10A18 18 0 0 0-18-10C-18 2-8 12 0 28Z')],
  grain: [
    grains([-12, -10, 9], [14, 4, 7], [-6, 18, 6]),
    grains([0, 0, 12]),
    grains([-16, 6, 7], [10, -14, 8], [12, 16, 5]),
  ],
  crumb: [
    chip('M-22-8Q-18-24 2-22Q24-20 22 2Q20 22-2 20Q-26 16-22-8Z'),
    chip('M-22 12L-6-20Q0-26 6-20L24 10Q26 18 16 19L-16 20Q-24 19-22 12Z'),
    chip('M-24-6L-6-18L20-14L24 6L4 18L-18 12Z'),
  ],
};

/** The keys that make a particle file show a look. */
function texture(look) {
  if (!(look in SHAPES)) throw new Error(`"${look}" is none of ${Object.keys(SHAPES).join(', ')}`);
  return { texture: `particle_${look}.png`, shapes: SHAPES[look].length };
}

function texturePictures() {
  return Object.entries(SHAPES).map(([look, shapes]) => {
    const row = shapes.map((art, i) => moved(`translate(${(i + 0.5) * CELL} ${CELL / 2})`, art));
    return svgPicture(texture(look).texture, CELL * row.length, CELL, row.join(''), {
      exact: true,
    });
  });
}

module.exports = { PARTY_COLOURS, texture, texturePictures };
