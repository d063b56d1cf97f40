// The support bar. A button is a coloured tile, with room below it for the game's label.
const k = require('../kit/draw');

const { berry, lemon, lime, leaf, sky, cream, white, plum } = k.palette;

const GREEN = k.mix(lime, leaf);

function bar() {
  return [
    k.soft(k.box(0, 76, 900, 10), plum, 2, 0.3),
    k.flat(k.box(0, -4, 768, 164), k.downward(white, k.mix(cream, white, 0.5), cream)),
    k.fade(0.4, k.texture.sprinkles(k.box(0, -17, 768, 18), { count: 46, size: 7 })),
    k.solid(k.box(0, 79, 900, 10), k.pattern.stripes(white, berry, 24, 45), { depth: 2 }),
  ];
}

function speechBubble() {
  const tail = k.polygon(
    [
      [-14, -8],
      [2, -12],
      [-19, -24],
    ],
    2,
  );
  return [
    k.lifted(k.flat(k.union(k.box(0, 3, 48, 35, 14), tail), white), 2),
    [-12, 0, 12].map((x) => k.flat(k.circle(x, 3, 3.6), GREEN)),
  ];
}

const tile = (name, color) =>
  k.picture(name, 106, 116, k.at(0, 13, k.pill(92, 78, color, { radius: 26, rim: white })));
const icon = (name, drawing) => k.picture(name, 60, 56, drawing);

module.exports = [
  k.picture('SB_SidePanel.png', 768, 172, bar()),
  tile('SB_BTN1.png', GREEN),
  tile('SB_BTN2.png', sky),
  icon('SB_Home.png', k.sign('home', 0, 0, 42, sky)),
  icon('SB_YoutubeIcon.png', k.sign('play', 0, 0, 36, sky)),
  icon('SB_WhatsappIcon.png', speechBubble()),
  icon('SB_MoreGameIcon.png', k.stock('video-game', 0, 0, 54)),
  k.picture('SB_ADS.png', 56, 40, [
    k.solid(k.box(10, 7, 32, 20, 8), lemon, { depth: 2 }),
    k.flat(k.text('AD', 10, 7, 15), plum),
  ]),
  k.picture(
    'LocalAds_PrimaryAdBG.png',
    120,
    120,
    k.solid(k.box(0, 2, 114, 114, 24).minus(k.box(0, 2, 96, 96, 16)), lemon, { depth: 3 }),
  ),
];
