// The home screen. Positions are where each piece comes to rest on a 3:4 screen.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const { voices } = require('../../kit/sound');
const garden = require('./garden');
const treats = require('./treats');

const { berry, orange, lemon, lime, leaf, mint, sky, grape, cream, white, frost, plum } = k.palette;

// The screen carries the top colour on upwards, and the hedge hides all below the last.
const skyPaint = k.downward(
  sky,
  [sky, 1, 0.03],
  [k.mix(sky, frost, 0.75), 1, 0.36],
  [cream, 1, 0.52],
  cream,
);

/** The second cloud, far above the first, is for tall screens. */
function clouds(name, width, [x, y, highWidth]) {
  return k.picture(name, 420, 900, [garden.cloud(0, 0, width), garden.cloud(x, y, highWidth)]);
}

function poolside() {
  const standing = (who, x, pose, mood) => [
    k.shadow(x, 402, 130, 26),
    child(who, x, 400, { height: 262, pose, mood }),
  ];
  return [
    garden.terrace(384, 370, 462),
    garden.water(384, -440, 372),
    standing('boy', 76, 'wave', 'excited'),
    standing('girl', 694, 'waveLeft', 'happy'),
    k.at(366, 236, garden.duck(), { scale: 0.8, flip: true }),
    garden.ripples(96, 262, 40),
    garden.beachBall(96, 290, 38),
    garden.ripples(540, 46, 76),
    k.at(540, 56, garden.swimRing(76, grape), { scale: [1, 0.58] }),
  ];
}

function table() {
  const top = k.taper(385, 205, 900, 1060, 150, 40);
  const cloth = k.pattern.gingham(white, berry, 56);
  return [k.soft(top.move(0, 8), plum, 8, 0.25), k.solid(top, cloth, { depth: 6 })];
}

// The right of the table stays low, since the Play button is there on a 3:4 screen.
function spread() {
  return [
    treats.served(treats.popcornTub(), 98, 236, 0.56),
    treats.served(treats.slushy(), 232, 216, 0.7),
    treats.served(treats.burger(), 366, 208, 0.6),
    treats.served(treats.cupcake(), 708, 212, 0.56),
    k.shadow(48, 188, 100, 24),
    k.stock('watermelon', 46, 218, 86, { rotate: -40 }),
    k.shadow(146, 188, 60, 18),
    k.stock('strawberry', 144, 208, 52, { rotate: -14 }),
    k.shadow(520, 200, 200, 26),
    k.stock('tangerine', 484, 228, 66),
    k.stock('grapes', 590, 232, 74, { rotate: 40 }),
    k.stock('lemon', 536, 214, 56),
  ];
}

const plateShape = k.union(
  k.scallop(380, 812, 250, 108, { bumps: 14, depth: 0.07 }),
  k.scallop(380, 694, 206, 150, { bumps: 13, depth: 0.08 }),
);

function plate() {
  const rays = k.times(14, (i) => k.wedge(380, 740, 320, (i * 360) / 14, ((i + 0.5) * 360) / 14));
  return [
    k.lifted(k.edge(plateShape, white, 18), 5),
    k.flat(
      plateShape,
      k.downward(k.lighten(lemon, 0.5), k.lighten(lemon, 0.15), k.mix(lemon, orange, 0.45)),
    ),
    k.clip(plateShape, [
      k.flat(k.union(rays), white, 0.28),
      k.texture.sprinkles(plateShape, { count: 60, size: 11 }),
    ]),
  ];
}

/** A title line hangs from the middle of its top edge. */
function titleLine(name, top, size, drawing) {
  return k.cut(name, { at: top, size, anchor: [0.5, 1] }, drawing);
}

function playButton() {
  const green = k.mix(lime, leaf, 0.4);
  return [
    k.soft(k.circle(1, -3, 58), plum, 2, 0.35),
    k.glossy(k.circle(0, 1, 46), green),
    k.at(0, 1, garden.swimRing(61, orange, 19)),
    k.sign('play', 2, 1, 50, green),
  ];
}

module.exports = [
  k.picture('Sky.png', 800, 1024, k.flat(k.box(0, 0, 800, 1024), skyPaint)),
  clouds('Cloud (1).png', 210, [20, 190, 130]),
  clouds('Cloud (2).png', 190, [60, 330, 200]),
  clouds('Cloud (3).png', 200, [-40, 350, 200]),
  clouds('Cloud (4).png', 260, [40, 250, 230]),
  k.cut('sun.png', { at: [384, 512], size: [800, 1024] }, garden.sun(708, 950, 44)),
  k.cut('Leaf.png', { at: [384, 412], size: [1024, 520] }, [
    garden.hills(384, 480),
    garden.hedge(384, 478),
  ]),
  k.cut('tree (1).png', { at: [0, 0], size: [560, 480], anchor: [0.5, 0] }, garden.palm(300, 50)),
  k.cut(
    'tree (2).png',
    { at: [0, 0], size: [620, 480], anchor: [0.5, 0] },
    k.at(-40, 0, garden.palm(285, 56), { flip: true }),
  ),
  // The game shows it at 0.95 of its height.
  k.picture(
    'Swiming_Pool.png',
    1024,
    1640,
    k.at(0, 0, k.at(-383, -344, poolside()), { scale: [1, 1 / 0.95] }),
  ),
  k.cut('Chair.png', { at: [380, 696], size: [520, 620] }, [
    k.at(560, 424, garden.parasol(berry), { scale: 0.62 }),
    k.at(250, 408, garden.lounger(sky), { scale: 0.8 }),
    k.at(490, 408, garden.lounger(mint), { scale: 0.8, flip: true }),
  ]),
  k.cut('Tabel.png', { at: [385, 153], size: [1024, 310] }, table()),
  k.cut('Fruite.png', { at: [389, 450], size: [800, 580] }, spread()),

  k.cut(
    'Outer_Glow.png',
    { at: [393, 752], size: [680, 560] },
    k.soft(plateShape.scale(1.1), white, 18, 0.8),
  ),
  k.cut('Back.png', { at: [393, 778], size: [560, 490] }, plate()),
  titleLine(
    'Layer 5.png',
    [374, 890],
    [520, 140],
    k.lettering('Wembleton', 380, 824, 92, berry, { width: 440, arch: 20 }),
  ),
  titleLine(
    'Layer 6.png',
    [375, 772],
    [400, 140],
    k.lettering('Treat', 380, 712, 116, k.palette.blue),
  ),
  titleLine('Maker.png', [379, 650], [360, 110], k.lettering('Maker', 380, 606, 88, grape)),
  titleLine(
    'Cooking Game.png',
    [371, 558],
    [340, 66],
    [
      k.at(380, 526, k.banner(310, 58, berry)),
      k.lifted(k.flat(k.text('Cooking Game', 380, 527, 32), white), 2),
    ],
  ),
  k.picture('Play_Btn.png', 130, 130, playButton()),
  k.picture('MS_SettingBTN.png', 100, 100, k.button(100, grape, 'settings')),
  voices({ 'wembleton.mp3': { words: 'Wembleton Treat Maker!', maxSeconds: 2 } }),
];
