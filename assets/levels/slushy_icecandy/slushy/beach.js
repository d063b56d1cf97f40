// The bar by the sea, in layers from the sky to the counter. The children stand behind the last.
// Each layer ends where the next one hides it, because software GL pays for every pixel drawn.
const k = require('../../../kit/draw');
const garden = require('../../../screens/start/garden');

const { berry, orange, lemon, mint, sky, blue, cream, wood, plum, white } = k.palette;

const [HORIZON, SHORE, COUNTER] = [730, 575, 399];

const strip = (from, to) => k.box(384, (from + to) / 2, 1100, Math.abs(to - from));
/** The game centres every layer on the canvas; this one is just high enough to reach `y`. */
const layerUpTo = (name, y, drawing) =>
  k.cut(name, { at: [384, 512], size: [1024, 2 * (y - 512)] }, drawing);

function heavens() {
  const air = k.downward(k.lighten(sky, 0.12), [k.lighten(sky, 0.5), 1, 0.6], '#fff4e4');
  return [k.flat(strip(HORIZON - 8, 1470), air), k.awning(1120, k.lighten(berry, 0.15))];
}

function sea() {
  const chance = k.random(3);
  const glints = k.times(34, () =>
    k.box(chance(-120, 890), chance(SHORE + 20, HORIZON - 10), chance(18, 60), 3.5, 2),
  );
  return [
    k.at(600, HORIZON + 20, garden.palm(300, 50), { scale: 0.2, flip: true, opacity: 0.8 }),
    k.solid(k.mound(560, HORIZON - 4, 190, 38, 2), k.lighten(k.palette.lime, 0.4), { depth: 4 }),
    k.flat(strip(SHORE - 24, HORIZON), k.downward(k.lighten(blue, 0.45), k.lighten(mint, 0.4))),
    k.flat(k.union(glints), white, 0.5),
    k.stock('sailboat', 250, HORIZON + 16, 70, { opacity: 0.85 }),
  ];
}

function sand() {
  const shore = k.wave(384, SHORE - 96, 1100, 192, { waves: 4, swell: 9 });
  return [
    k.flat(shore.move(-14, 13), white, 0.85),
    k.flat(shore, k.downward('#fbe2b4', '#fff1d2')),
    k.texture.specks(shore, { count: 200, color: [wood, white] }),
    k.at(-10, SHORE - 50, garden.palm(430, 60)),
  ];
}

const parasol = k.at(690, SHORE - 52, [k.shadow(0, 0, 180, 32), garden.parasol(berry)], {
  scale: 0.6,
});

function fence() {
  const pickets = k.times(19, (i) => k.box(384 + (i - 9) * 58, COUNTER + 30, 40, 150, 20));
  return [
    k.solid(strip(COUNTER + 44, COUNTER + 62), k.darken(white, 0.06), { depth: 2 }),
    k.lifted(k.solid(k.union(pickets), white, { depth: 4 }), 2, 0.15),
  ];
}

/** The plate is flat, so that the machine's cloth can cover it. */
function counter() {
  const lace = k.scallop(374, 176, 190, 56, { bumps: 26, depth: 0.06, uneven: 0 });
  return [
    k.clip(strip(-450, COUNTER), k.counter(COUNTER, wood, { front: -190, doors: mint })),
    k.solid(strip(COUNTER - 14, COUNTER + 4), k.lighten(wood, 0.45), { depth: 3 }),
    k.soft(lace.move(1, -3), plum, 2, 0.25),
    k.flat(lace, white),
    k.flat(k.ellipse(374, 176, 158, 44), k.lighten(mint, 0.55)),
    k.edge(k.ellipse(374, 176, 146, 39), white, 3, { dash: 8 }),
    k.shadow(70, 24, 80, 18),
    k.stock('spiral-shell', 66, 48, 70),
    k.shadow(700, 36, 90, 20),
    k.solid(k.star(696, 48, 42, { inner: 0.45, round: 7 }).scale(1, 0.7).rotate(10), orange, {
      inside: k.texture.pearls(k.circle(696, 48, 26), {
        color: [lemon, cream],
        size: 3,
        count: 9,
      }),
    }),
  ];
}

module.exports = [
  k.backdrop('SM_bg.png', heavens()),
  layerUpTo('SM_bg11.png', 850, sea()),
  layerUpTo('SM_Bg2.png', 1110, sand()),
  layerUpTo('SM_Bg3.png', 680, parasol),
  layerUpTo('white-part.png', 660, fence()),
  // The counter's shade on the fence.
  layerUpTo(
    'SM_Black.png',
    650,
    k.flat(strip(COUNTER, COUNTER + 50), k.downward([plum, 0], [plum, 0.18])),
  ),
  k.backdrop('SM_Bg4.png', counter()),
  k.backdrop('SM_BlackBg.png', k.flat(strip(-450, 1470), '#000000')),
  k.picture('SM_Cloud.png', 256, 256, k.cloud(0, 0, 240)),
];
