// The in-house ads and the More Games screen.
const k = require('../kit/draw');

const { cherry, lemon, lime, leaf, sky, grape, cream, white, plum } = k.palette;

const GREEN = k.mix(lime, leaf, 0.7);
// The code continues these two beyond the pictures: see ad_form.cpp and more_games.cpp.
const BORDER = '#90d5ff';
const BACKDROP = '#8f62dc';

// Stretched from a strip to a whole screen, so all that is not plain keeps to the corners. The edge
// stays square and opaque: the full-screen form covers the game to its very corners.
function adGround() {
  const corners = [-1, 1].flatMap((side) => [-1, 1].map((end) => [side, end]));
  const face = k.box(0, 0, 102, 102, 18);
  const sparkle = ([sx, sy]) => [
    k.flat(k.twinkle(sx * 38, sy * 38, 8), lemon),
    k.flat(k.circle(sx * 27, sy * 42, 2.6), k.lighten(cherry, 0.25)),
    k.flat(k.circle(sx * 43, sy * 26, 2.2), k.lighten(sky, 0.1)),
  ];
  return [
    k.flat(k.box(0, 0, 120, 120), BORDER),
    k.edge(k.box(0, 0, 112, 112, 24), k.lighten(BORDER, 0.55), 2.5, { opacity: 0.8 }),
    k.hollow(face, k.mix(white, cream, 0.55), {
      depth: 3,
      inside: k.flat(face, k.downward(white, [cream, 0.6])),
    }),
    corners.map(sparkle),
  ];
}

function downloadArrow() {
  return k.lifted(k.flat(k.symbol('down', 0, 0, 52), white), 2);
}

// Square, like the icons that come from the web.
function standInIcon() {
  const face = k.box(0, 0, 512, 512, 96);
  const rays = k.times(12, (i) => k.flat(k.wedge(0, 0, 400, i * 30, i * 30 + 15), white, 0.18));
  const stars = [
    [-160, 160, 46],
    [10, 186, 30],
    [166, 150, 52],
    [-40, -196, 24],
    [44, -190, 30],
  ];
  return k.solid(face, k.downward(sky, k.mix(sky, grape, 0.5)), {
    depth: 12,
    inside: [
      rays,
      stars.map(([x, y, r]) => k.glossy(k.star(x, y, r), lemon)),
      k.sticker(k.stock('video-game', 0, -10, 370, { rotate: -8 }), 10, white),
    ],
  });
}

const downloadButton = (name, w, h) => k.picture(name, w, h, k.pill(w, h, GREEN, { radius: 18 }));
const closeButton = (name, size) => k.picture(name, size, size, k.button(size, cherry, 'close'));

module.exports = [
  k.picture('LocalAds_BannerBG.png', 120, 120, adGround()),
  k.picture('LocalAds_AD.png', 60, 44, [
    k.solid(k.box(0, 0, 58, 42, 12), lemon, { depth: 3 }),
    k.flat(k.text('AD', 0, 0, 32), plum),
  ]),
  downloadButton('LocalAds_DownloadBTN.png', 120, 70),
  downloadButton('LocalAds_DownloadBTN2.png', 120, 96),
  k.picture('LocalAds_DownloadIcon.png', 72, 72, downloadArrow()),
  closeButton('LocalAds_Close.png', 84),
  k.picture('MoreGamesIconButton1515.png', 512, 512, standInIcon()),
  k.picture('MoreGamesIconButton5.png', 128, 128, k.at(0, 0, standInIcon(), { scale: 0.25 })),

  k.picture('MoreAppsBG.png', 60, 60, k.flat(k.box(0, 0, 60, 60), BACKDROP)),
  k.picture('MoreAppScrollBarBack.png', 60, 10, k.flat(k.box(0, 0, 58, 6, 3), white)),
  k.picture('MoreAppThumbClip.png', 130, 130, k.flat(k.box(0, 0, 130, 130, 26), white), {
    exact: true,
  }),
  closeButton('CloseMoreApps.png', 66),
];
