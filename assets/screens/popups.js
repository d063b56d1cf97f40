// The control panel's buttons, and what the settings, rating, unlock and level-complete popups show.
const k = require('../kit/draw');
const { confetti } = require('../kit/particles');

const { berry, orange, lemon, lime, leaf, mint, sky, grape, cherry, cream, wood, white } =
  k.palette;

const SETTING_SIZE = 136;

// name, size, colour, symbol
const BUTTONS = [
  ['PlayareaLevelBTN.png', 104, orange, 'grid'],
  ['PlayareaSettingBTN.png', 104, sky, 'settings'],
  ['SettingSound.png', SETTING_SIZE, sky, 'sound'],
  ['SettingMusic.png', SETTING_SIZE, mint, 'music'],
  ['SettingLanguage.png', SETTING_SIZE, grape, 'globe'],
  ['SettingRateUs.png', SETTING_SIZE, orange, 'star'],
];

// The number in the file's name, and the look of its share of the confetti.
const CANNONS = [
  [1, { count: 45 }],
  [3, { count: 35, speed: [700, 350] }],
  [5, { count: 22, look: 'stars', colors: [], tumble: 0, startSize: [42, 12] }],
  [6, { count: 22, look: 'party', colors: [], tumble: 0.45, startSize: [48, 14] }],
];

function offLine() {
  const stroke = k.box(0, 4, 15, 116, 7).rotate(-45);
  return [
    k.flat(k.circle(0, 3.5, 52), white, 0.4),
    k.lifted(k.edge(stroke, white, 7), 2),
    k.solid(stroke, cherry, { depth: 3 }),
  ];
}

const starShape = (radius) =>
  k.star(0, -radius * 0.06, radius, { inner: 0.54, round: radius * 0.16 });

function goldStar(radius) {
  const shape = starShape(radius);
  return [
    k.lifted(k.edge(shape, orange, radius * 0.1), radius * 0.04),
    k.glossy(shape, lemon, { inside: k.flat(shape, k.downward([lemon, 0], [orange, 0.55])) }),
  ];
}

/** A star still to be given: a pale well with a stitched gold rim, so that it asks to be filled. */
function emptyStar(radius) {
  const shape = starShape(radius);
  return [
    k.hollow(shape, k.mix(cream, lemon, 0.3), { depth: radius * 0.1 }),
    k.edge(starShape(radius * 0.78), k.mix(orange, lemon, 0.4), radius * 0.07, {
      dash: radius * 0.18,
      opacity: 0.75,
    }),
    k.flat(k.twinkle(-radius * 0.22, radius * 0.24, radius * 0.13), white, 0.9),
  ];
}

function smile(radius) {
  const ink = k.darken(orange, 0.7);
  const unit = radius / 100;
  const face = [
    [-1, 1].map((side) => [
      k.soft(k.ellipse(side * 35, -17, 11, 7), berry, 3, 0.6),
      k.ball(side * 21, 1, 7.5, ink),
    ]),
    k.flat(k.wedge(0, -16, 14, 90, 270), ink),
    k.flat(k.ellipse(0, -25, 7, 4), berry),
  ];
  return k.at(0, 0, face, { scale: unit });
}

function threeStars() {
  const star = (x, y, radius, rotate) => k.at(x, y, [goldStar(radius), smile(radius)], { rotate });
  const twinkles = [
    [-250, 62, 18, berry],
    [-112, 96, 13, sky],
    [120, 98, 16, mint],
    [252, 56, 14, grape],
    [-86, -104, 11, lime],
    [92, -102, 12, berry],
  ];
  return [
    twinkles.map(([x, y, radius, color]) => k.flat(k.twinkle(x, y, radius), color)),
    star(-178, -30, 84, -16),
    star(178, -30, 84, 16),
    star(0, 10, 118, 0),
  ];
}

function treatsOnAShelf() {
  const shelfY = -78;
  // stock name, x, size, and the share of that size left clear beneath the drawing
  const treats = [
    ['cup-with-straw', -208, 140, 0.07],
    ['hamburger', 204, 132, 0.07],
    ['popcorn', 76, 160, 0.07],
    ['cupcake', -74, 160, 0.07],
  ];
  return [
    k.lifted(k.slab(k.box(0, shelfY, 570, 40, 18), 16, wood), 4),
    treats.map(([name, x, size, margin]) => [
      k.shadow(x, shelfY - 2, size * 0.8, 24),
      k.stock(name, x, shelfY - 6 + size * (0.5 - margin), size),
    ]),
  ];
}

module.exports = [
  BUTTONS.map(([name, size, color, symbol]) =>
    k.picture(name, size, size, k.button(size, color, symbol)),
  ),
  k.picture('SettingOffLine.png', SETTING_SIZE, SETTING_SIZE, offLine()),
  k.picture('SC9_SettingLink.png', 90, 60, k.panel(90, 60, grape, { radius: 18, border: 4 })),
  k.picture('SettingTreats.png', 600, 250, treatsOnAShelf()),
  k.picture('Cmplt_Stars.png', 580, 260, threeStars()),
  k.picture('RateUsStarBack.png', 96, 96, emptyStar(48)),
  k.picture('RateUsStarUP.png', 104, 104, [goldStar(48), smile(48)]),
  k.picture(
    'UnlockClaimBTN.png',
    310,
    100,
    k.pill(310, 100, k.mix(lime, leaf), { radius: 36, rim: lemon }),
  ),
  CANNONS.map(([number, look]) =>
    confetti(`ComParticle_Below${number}.plist`, {
      duration: 0.8,
      life: [2.6, 0.5],
      angle: [67, 27],
      speed: [1500, 750],
      drag: 1.5,
      gravity: [269, -292],
      ...look,
    }),
  ),
];
