// The story: a hot day, a wish, a treat stand, and an invitation. Panels are centred on the origin.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const { voices } = require('../../kit/sound');
const garden = require('./garden');
const treats = require('./treats');

const {
  berry,
  orange,
  lemon,
  lime,
  mint,
  sky,
  grape,
  cream,
  white,
  frost,
  cherry,
  plum,
  steel,
  wood,
} = k.palette;

const [WIDTH, HEIGHT] = [800, 950];
const FLOOR = -350;
const everything = k.box(0, 0, WIDTH, HEIGHT);

function outdoors(skyPaint, inTheSky, behindTheHedge) {
  return [
    k.flat(everything, skyPaint),
    inTheSky,
    garden.hills(0, -110),
    behindTheHedge,
    garden.hedge(0, -120),
    garden.terrace(0, -480, -150),
  ];
}

const fineDay = k.downward(sky, frost, cream);

function standing(who, x, options) {
  return [k.shadow(x, FLOOR + 4, 250, 48), child(who, x, FLOOR, { height: 480, ...options })];
}

function hotDay() {
  const rays = k.times(14, (i) => k.wedge(0, 290, 900, (i * 360) / 14, ((i + 0.5) * 360) / 14));
  const sweat = [
    [-262, 30, 40],
    [-286, -20, 70],
    [-44, 40, -40],
    [268, 44, -40],
    [292, -6, -70],
  ].map(([x, y, turn]) => k.glossy(k.drop(x, y, 14).rotate(turn + (turn > 0 ? 90 : -90)), sky));
  const thermometer = [
    k.solid(k.union(k.box(0, 70, 52, 190, 26), k.circle(0, -20, 44)), white),
    k.glossy(k.union(k.box(0, 66, 22, 166, 11), k.circle(0, -20, 29)), cherry),
    k.times(5, (i) => k.flat(k.box(18, 40 + i * 24, 9, 4, 2), plum, 0.5)),
  ];
  return [
    outdoors(
      k.downward(k.lighten(orange, 0.15), k.lighten(lemon, 0.5), cream),
      [k.flat(k.union(rays), white, 0.22), garden.sun(0, 290, 98)],
      k.at(-352, -120, garden.palm(360, 30)),
    ),
    k.at(280, 230, k.lifted(thermometer, 5), { rotate: 12 }),
    standing('boy', -150, { pose: 'tummy', mood: 'sad' }),
    standing('girl', 150, { pose: 'cheeks', mood: 'sad' }),
    sweat,
  ];
}

function wish() {
  const bubble = k.scallop(0, 268, 340, 160, { bumps: 13, depth: 0.09 });
  const trail = [
    [-62, 84, 20],
    [-76, 44, 12],
    [50, 84, 20],
    [62, 44, 12],
  ].map(([x, y, r]) => k.circle(x, y, r));
  return [
    outdoors(fineDay),
    k.lifted(
      [bubble, ...trail].map((shape) => k.solid(shape, white, { depth: 6 })),
      6,
      0.2,
    ),
    k.at(-196, 168, treats.lolly(), { scale: 0.68, rotate: -18 }),
    k.at(-66, 160, treats.slushy(), { scale: 0.6 }),
    k.at(76, 162, treats.snowCone(), { scale: 0.7, rotate: 5 }),
    k.at(200, 170, treats.candyfloss(), { scale: 0.58, rotate: 16 }),
    [
      [-164, 376],
      [132, 388],
      [-290, 250],
      [272, 206],
    ].map(([x, y]) => k.flat(k.twinkle(x, y, 17), lemon)),
    standing('boy', -190, { height: 420, pose: 'tummy', mood: 'yummy' }),
    standing('girl', 190, { height: 420, pose: 'clap', mood: 'dreaming' }),
  ];
}

function slushyMachine() {
  const tanks = [berry, lemon, sky].map((color, i) => {
    const tank = k.box((i - 1) * 66, 140, 60, 92, 16);
    return [
      k.glass(tank),
      k.ice(k.box(tank.x, 130, 52, 66, 12), color),
      k.shine(tank),
      k.metal(k.taper(tank.x, 70, 22, 12, 26, 4), steel),
    ];
  });
  return [
    k.shadow(0, 2, 250, 30),
    k.solid(k.box(0, 50, 196, 96, 14), k.darken(grape, 0.15)),
    tanks,
    [
      [10, 22],
      [90, 22],
      [192, 26],
    ].map(([y, height]) => k.glossy(k.box(0, y, 216, height, 11), grape)),
  ];
}

/** Stands on the origin, 440 wide and 660 high. */
function treatStand() {
  const awning = k.times(7, (i) => {
    const x = (i - 3) * 66;
    const cloth = k.smooth([
      [x * 0.8 - 27, 610, 'corner'],
      [x * 0.8 + 27, 610, 'corner'],
      [x + 33, 510, 'corner'],
      [x + 22, 482],
      [x - 22, 482],
      [x - 33, 510, 'corner'],
    ]);
    return k.solid(cloth, i % 2 ? cream : berry, { depth: 4 });
  });
  return [
    k.shadow(0, 4, 520, 60),
    [-192, 192].map((x) =>
      k.straw(
        [
          [x, 200],
          [x, 520],
        ],
        berry,
        18,
      ),
    ),
    k.solid(k.box(0, 104, 400, 204, 20), k.pattern.stripes(mint, k.lighten(mint, 0.5), 56)),
    k.slab(k.taper(0, 226, 410, 440, 44, 14), 16, k.lighten(wood, 0.3)),
    k.at(-62, 228, slushyMachine()),
    treats.served(treats.popcornTub(), 116, 228, 0.52),
    k.at(0, 100, k.panel(290, 116, orange)),
    ['strawberry', 'lemon', 'watermelon'].map((fruit, i) => k.stock(fruit, (i - 1) * 80, 102, 66)),
    awning,
    k.solid(k.box(0, 612, 392, 22, 11), lemon),
    k.glossy(k.star(0, 656, 52), lemon),
  ];
}

function discovery() {
  return [
    outdoors(fineDay, [garden.cloud(-230, 330, 220), garden.cloud(-130, 190, 130)]),
    k.at(126, -290, treatStand()),
    standing('boy', -270, { height: 420, pose: 'cheeks', mood: 'amazed' }),
    k.at(0, -36, standing('girl', -96, { height: 400, pose: 'pointRight', mood: 'excited' })),
  ];
}

function invitation() {
  const confetti = k.scatter(
    k.box(0, 250, 740, 300),
    36,
    (chance) =>
      k.flat(
        chance.pick([k.star(0, 0, 13), k.box(0, 0, 18, 9, 3), k.circle(0, 0, 7)]),
        chance.pick(k.rainbow),
      ),
    { spin: 180 },
  );
  const rainbow = [berry, orange, lemon, lime, sky, grape].map((color, i) =>
    k.flat(k.ring(0, -90, 450 - i * 26, 450 - i * 26, 27), k.lighten(color, 0.3)),
  );
  return [
    outdoors(fineDay, [rainbow, confetti]),
    k.at(-384, 0, k.bunting(450)),
    k.at(0, 50, [
      standing('boy', -208, { height: 470, pose: 'cheer', mood: 'laughing' }),
      standing('girl', 214, { height: 470, pose: 'wave', mood: 'excited' }),
    ]),
    k.soft(k.box(0, -172, 900, 14), plum, 5, 0.35),
    k.solid(k.taper(0, -335, 800, 960, 320, 30), k.pattern.gingham(white, berry, 56), { depth: 6 }),
    treats.served(treats.slushy(), 0, -350, 0.98),
    treats.served(treats.burger(), -226, -362, 0.86),
    treats.served(treats.cupcake(), 222, -362, 0.82),
  ];
}

function framed(scene, color) {
  const card = k.box(0, 4, WIDTH - 20, HEIGHT - 26, 60);
  const view = k.box(0, 4, WIDTH - 64, HEIGHT - 70, 40);
  return [
    k.soft(card.move(0, -6), plum, 4, 0.35),
    k.solid(card, white, { depth: 5 }),
    k.clip(view, scene()),
    k.edge(view, color, 7),
  ];
}

const PANELS = [
  [hotDay, orange, 'Oh my! What a hot, hot day!'],
  [wish, sky, 'We would love a cool, yummy treat!'],
  [discovery, mint, 'Look! We can make our own!'],
  [invitation, berry, "Come on! Let's make treats together!"],
];

module.exports = [
  k.backdrop('NEWStart_StoryBG.png', [
    k.flat(
      k.box(384, 512, 1024, 1900),
      k.pattern.stars(k.lighten(grape, 0.45), k.lighten(grape, 0.68), 90),
    ),
    k.bunting(1180),
  ]),
  k.family('NEWStart_Story%d.png', PANELS, (name, [scene, color]) =>
    k.picture(name, WIDTH, HEIGHT, framed(scene, color)),
  ),
  // The button that turns the page comes 2.7 s after a line begins.
  k.family('StartStorySound_%d.mp3', PANELS, (name, [, , words]) =>
    voices({ [name]: { words, maxSeconds: 2.7 } }),
  ),
  k.picture('StartScreen_StartButton.png', 270, 110, k.pill(270, 110, orange, { radius: 44 })),
];
