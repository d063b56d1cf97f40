// The splash screen and the cover over a change of scene.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const garden = require('./garden');
const treats = require('./treats');

const { berry, orange, lemon, lime, leaf, sky, grape, cream, white, plum, blue } = k.palette;

const BAR = { width: 500, height: 46, fillWidth: 478, fillHeight: 26 };

function icon() {
  return k.clip(k.box(0, 0, 480, 480, 104), [
    k.at(0, 0, k.at(-384, -512, k.sunburst(384, 512, berry, 12)), { scale: 0.4 }),
    k.at(-98, -186, treats.lolly(), { scale: 0.92, rotate: -15 }),
    k.at(88, -176, treats.snowCone(), { scale: 0.84, rotate: 15 }),
    k.at(0, -182, k.sticker(treats.slushy(), 7, white), { scale: 0.98 }),
    [
      [-150, 170, 26],
      [176, 150, 20],
      [-66, 200, 14],
    ].map(([x, y, size]) => k.flat(k.twinkle(x, y, size), white)),
  ]);
}

function iconFrame() {
  const frame = k.box(0, 0, 252, 252, 60).minus(k.box(0, 0, 230, 230, 49));
  return k.lifted(k.solid(frame, cream, { depth: 3 }), 2);
}

/** The game writes its name in black across the side, like chocolate piping. */
function cake() {
  const side = k.box(0, 4, 490, 160, 34);
  const icing = k.union(k.box(0, 82, 502, 36, 18), k.drips(0, 92, 470, 46, { count: 9, seed: 4 }));
  const toppings = [-160, -80, 0, 80, 160].map((x, i) =>
    i % 2
      ? k.swirl(x, 88, 58, 50, white)
      : k.stock('strawberry', x, 116, 64, { rotate: (i - 2) * 8 }),
  );
  return [
    k.lifted(k.solid(k.box(0, -84, 560, 26, 13), k.palette.mint, { depth: 4 }), 3),
    k.solid(side, k.downward(k.lighten(lemon, 0.75), k.lighten(lemon, 0.45))),
    k.times(17, (i) => k.ball((i - 8) * 29, -64, 14, i % 2 ? white : k.lighten(berry, 0.3))),
    k.lifted(toppings, 2),
    k.lifted(
      k.glossy(icing, k.lighten(berry, 0.12), {
        inside: k.texture.sprinkles(k.box(0, 82, 470, 22), { count: 30, size: 9 }),
      }),
      2,
    ),
  ];
}

function rainbow(footY) {
  const bands = [berry, orange, lemon, lime, sky, grape].map((color, i) => {
    const radius = 440 - i * 24;
    return k.flat(k.line(k.arc(0, footY, radius - 70, radius, -90, 90), 25), k.lighten(color, 0.2));
  });
  return k.glow(bands, 10, white);
}

function cloudBank() {
  const puffs = k.times(11, (i) => k.circle((i - 5) * 86, i % 2 ? -92 : -102, i % 2 ? 56 : 64));
  const crests = [-1, 1].map((side) => k.circle(side * 356, -56, 58));
  return k.flat(k.union(...puffs, ...crests), k.downward(white, white, k.lighten(sky, 0.6)));
}

/** The children cheer for a cake, on a bank of clouds under a rainbow. */
function titleBanner() {
  const cheering = (who, x, mood) => child(who, x, -122, { height: 320, pose: 'cheer', mood });
  const twinkles = [
    [-320, 330, 22],
    [-262, 440, 14],
    [-338, 520, 11],
    [316, 350, 15],
    [276, 470, 24],
    [344, 540, 12],
  ];
  return [
    twinkles.map(([x, y, size]) => k.flat(k.twinkle(x, y, size), k.lighten(lemon, 0.6))),
    rainbow(-90),
    cloudBank(),
    cake(),
    cheering('boy', -284, 'excited'),
    cheering('girl', 284, 'laughing'),
  ];
}

/** The game turns it by an eighth at a time. */
function spinner() {
  return k.times(8, (i, t) => {
    const [x, y] = k.polar(50, i * 45);
    const radius = k.lerp(7, 17, t);
    return [
      k.flat(k.circle(x, y, radius + 2.5), white),
      k.ball(x, y, radius, [...k.rainbow, berry][i]),
    ];
  });
}

function loadingScene() {
  return [
    k.sunburst(384, 600, sky),
    k.bunting(1010),
    k.bunting(1350),
    garden.cloud(130, 830, 190),
    garden.cloud(650, 860, 150),
    child('boy', 140, 330, { height: 430, pose: 'clap', mood: 'yummy' }),
    child('girl', 630, 330, { height: 430, pose: 'cheeks', mood: 'excited' }),
    k.soft(k.box(384, 410, 1100, 30), plum, 8, 0.2),
    k.flat(k.box(384, -50, 1100, 740), k.downward(k.mix(sky, blue, 0.5), blue)),
    k.flat(k.box(384, -50, 1100, 740), k.pattern.dots(null, white, 70), 0.12),
    k.lifted(
      k.times(15, (i) =>
        k.flat(k.circle(384 + (i - 7) * 76, 320, 39), i % 2 ? white : k.lighten(berry, 0.3)),
      ),
      4,
    ),
    k.solid(k.box(384, 362, 1100, 96), k.pattern.gingham(white, berry, 48), { depth: 4 }),
    treats.served(treats.slushy(), 384, 366, 1.05),
    treats.served(treats.burger(), 216, 342, 0.58),
    treats.served(treats.cupcake(), 546, 346, 0.54),
  ];
}

const fillShape = k.box(0, 0, BAR.fillWidth, BAR.fillHeight, 13);

function barFrame() {
  return [
    k.solid(k.box(0, 0, BAR.width - 2, BAR.height - 2, 22), cream, { depth: 3 }),
    k.hollow(k.box(0, 0, BAR.fillWidth + 4, BAR.fillHeight + 4, 15), k.darken(grape, 0.35), {
      depth: 3,
    }),
  ];
}

/** Candy stripes that run along the bar, which the game lays 1.5 lower than the fill. */
function barStripes(phase) {
  const pitch = 40;
  const stripes = k.times(14, (i) => k.box((i + phase - 7) * pitch, 0, 15, 60).rotate(30));
  return k.clip(fillShape.move(0, 1.5), k.flat(k.union(stripes), white, 0.5));
}

const barPicture = (name, drawing) => k.picture(name, BAR.fillWidth, BAR.fillHeight + 4, drawing);

module.exports = [
  // The game tints it blue and stretches its middle, which upright stripes survive.
  k.picture(
    'StartScreen_BG.png',
    1152,
    96,
    k.flat(k.box(0, 0, 1152, 96), k.pattern.stripes(white, '#ecf1f6', 128)),
  ),
  k.picture('StartScreen_Icon.png', 480, 480, icon()),
  // For the window and the desktop's menu.
  k.picture('wembleton.png', 256, 256, k.at(0, 0, icon(), { scale: 256 / 480 })),
  k.picture('StartScreen_IconFrame.png', 264, 264, iconFrame()),
  k.picture('StartScreen_TitleBanner.png', 1024, 1120, titleBanner()),
  k.picture('StartScreen_LoadingIMG.png', 144, 144, spinner()),
  k.picture(
    'StartScreen_StartButtonOLD.png',
    490,
    128,
    k.pill(490, 128, k.mix(lime, leaf), { radius: 50 }),
  ),

  k.backdrop('Loading_BG.png', loadingScene()),
  k.picture('DW_ProgressBack.png', BAR.width, BAR.height, barFrame()),
  barPicture('DW_ProgressFill.png', k.glossy(fillShape, k.mix(lemon, orange))),
  k.loop('LoadingScreen_ProgressAni%d.png', 1, 10, (name, t) => barPicture(name, barStripes(t))),
];
