// The tray, the paper molds, the piping bag and the cakes as they rise.
const k = require('../../../kit/draw');
const { BATTER } = require('./colors');

const { berry, cream, frost, grape, lemon, lime, mint, pink, sky, steel, white } = k.palette;

const MOLD_COLORS = [berry, sky, lime, grape, k.mix(lemon, k.palette.orange, 0.5)];
const PLEATS = 12;

/** Stands on the origin. The near rim must be high enough to hide a cake that is not yet filled. */
function mold(color) {
  const [foot, rim, height, tilt] = [64, 92, 94, 0.26];
  const crimped = (from, to) =>
    k.times(PLEATS * 2 + 1, (i, t) => {
      const [x, y] = k.polar(rim, k.lerp(from, to, t));
      return [x, height + y * tilt + (i % 2 ? 4 : -2)];
    });
  const pleats = (from, to, paint, opacity) =>
    k.times(PLEATS, (i) => {
      const ray = (step) => k.polar(1, k.lerp(from, to, (i + step) / PLEATS));
      const top = ([x, y]) => [x * rim, height + y * rim * tilt + 6];
      const bottom = ([x, y]) => [x * foot, y * foot * tilt - 2];
      const corners = [top(ray(0)), top(ray(0.5)), bottom(ray(0.5)), bottom(ray(0))];
      return k.flat(k.polygon(corners), paint, opacity);
    });

  const inner = k.polygon([...crimped(-90, 90), [foot, 10], [-foot, 10]], 2);
  const outer = k.polygon([...crimped(270, 90), ...k.arc(0, 0, foot, foot * tilt, 90, 270)], 2);
  const lining = k.downward(k.lighten(color, 0.5), k.darken(color, 0.35));
  return {
    back: [k.flat(inner, lining), k.clip(inner, pleats(-90, 90, k.darken(color, 0.3), 0.3))],
    front: k.solid(outer, color, {
      depth: 5,
      inside: [k.flat(outer, k.roundPaint(color)), pleats(270, 90, white, 0.34)],
    }),
  };
}

const wholeMold = (color) => Object.values(mold(color));

/** `baked` runs from 0, a pool of batter, to 1, a golden dome. */
function cake(baked) {
  const color = k.mix(BATTER, '#e9a04c', baked);
  const rise = 2 + 54 * baked;
  const top = k.symmetric([
    [0, rise],
    [52, rise * 0.68 - 6],
    [84 + 6 * baked, -25 + 10 * baked],
    [58, -46],
    [0, -54],
  ]);
  const curl = k.band(
    k.times(40, (_, t) => {
      const [x, y] = k.polar(8 + 56 * t, t * 620);
      return [x, y * 0.28 - 23];
    }),
    (t) => 1 + 4 * Math.sin(Math.PI * t),
  );
  const crust = [
    k.soft(k.ellipse(-10, rise * 0.4, 52, 22), k.lighten(BATTER, 0.2), 10, 0.7 * baked),
    k.texture.pores(top, { size: 3, count: Math.ceil(34 * baked) }),
  ];
  return [
    k.solid(k.taper(0, -52, 156, 132, 44, 12), k.mix(BATTER, color, 0.5)),
    k.solid(top, color, { gloss: 1 - 0.7 * baked, inside: baked ? crust : k.flat(curl, cream) }),
  ];
}

// The wells lie under the feet of the two molds.
const TRAY_SIZE = [926, 315];
const trayTop = k.taper(-5, 62, 470, 530, 168, 34);

/** A deep round well with a rolled lip, fluted walls and a shadowed floor. */
function well(x) {
  const [y, rx, ry] = [70, 84, 34];
  const metal = k.lighten(steel, 0.25);
  const mouth = k.ellipse(x, y, rx, ry);
  const flutes = k.times(16, (i) => {
    const [dx, dy] = k.polar(1, 90 + (i / 16) * 360);
    const foot = [x + dx * rx * 0.5, y - 14 + dy * ry * 0.45];
    return k.flat(k.line([foot, [x + dx * rx, y + dy * ry]], 5), white, i % 2 ? 0.16 : 0.06);
  });
  const inside = [
    k.flat(mouth, k.downward(k.darken(metal, 0.42), k.darken(metal, 0.12), k.lighten(metal, 0.2))),
    flutes,
    k.soft(k.ellipse(x, y - 14, rx * 0.52, ry * 0.46), k.darken(metal, 0.5), 6, 0.7),
    k.soft(k.ellipse(x, y + ry - 6, rx * 0.8, 9), k.darken(metal, 0.5), 5, 0.5),
    k.soft(k.ellipse(x + 26, y - 8, 26, 8), white, 5, 0.35),
  ];
  return [
    k.solid(k.ellipse(x, y + 1, rx + 13, ry + 10), k.lighten(metal, 0.35), {
      depth: 4,
      gloss: 0.7,
    }),
    k.hollow(mouth, k.darken(metal, 0.2), { inside, depth: 9 }),
    k.flat(k.curve(k.arc(x, y, rx + 6, ry + 5, 110, 250), 3), white, 0.7),
  ];
}

function tray() {
  const metal = k.lighten(steel, 0.25);
  const grip = (side) => {
    const handle = k.box(side * 256 - 5, 52, 48, 88, 22);
    return k.glossy(handle.minus(k.heart(side * 258 - 5, 50, 11)), berry);
  };
  const rim = k.edge(trayTop.scale(0.95, 0.86), white, 4, { opacity: 0.7 });
  const sheen = k.soft(k.ellipse(-150, 118, 120, 14), white, 8, 0.45);
  const rivets = [-1, 1].map((side) => k.ball(side * 228 - 5, 52, 6, k.lighten(metal, 0.5)));
  return [
    [-1, 1].map(grip),
    k.slab(trayTop, 24, metal, { inside: [rim, sheen], gloss: 0.6, side: k.darken(metal, 0.25) }),
    rivets,
    [-123.4, 113.2].map(well),
  ];
}

function servingPlate() {
  const doily = k.scallop(0, -4, 222, 84, { bumps: 26, depth: 0.06 });
  return k.at(0, -14, [
    k.shadow(4, -26, 600, 250),
    k.plate(540, white, { tilt: 0.42, trim: mint }),
    k.flat(doily, k.lighten(pink, 0.55)),
    k.edge(k.ellipse(0, -4, 198, 72), white, 5, { dash: '1 12' }),
  ]);
}

// The piping bag's layers, back to front. The plunger is as wide as the batter that it hides. At its
// home the bag leans out towards the screen's right edge, so it is short and its cap narrow; the nozzle's
// tip stays at the foot of the picture, where the code aims it.
const barrel = k.box(0, -43, 76, 86, 16);
const PIPING_BAG = [
  [0, [k.metal(k.taper(0, -110, 44, 14, 40, 4)), k.flat(barrel, frost, 0.7)]],
  [2, k.solid(k.box(0, -48, 66, 70, 12), BATTER)],
  [
    3,
    [
      k.solid(k.box(0, 20, 62, 68, 6), k.lighten(mint, 0.4)),
      k.solid(k.box(0, -7, 66, 12, 5), mint),
    ],
  ],
  [
    1,
    [
      k.glass(barrel),
      k.times(3, (i) => k.flat(k.box(22, -66 + i * 20, 20, 3, 1.5), berry, 0.7)),
      k.glossy(k.taper(0, -86, 82, 54, 22, 8), berry),
      k.glossy(k.box(0, 2, 104, 16, 8), berry),
    ],
  ],
  [4, k.glossy(k.box(0, 54, 70, 18, 9), mint)],
];

const moldHalf = (name, drawing) => k.picture(name, 200, 170, k.at(0, -60, drawing));

module.exports = [
  k.picture('Cupcake_Tray_1.png', ...TRAY_SIZE, tray()),
  k.picture(
    'Cupcake_Tray_0.png',
    ...TRAY_SIZE,
    k.soft(trayTop.move(8, -32), k.palette.plum, 10, 0.3),
  ),
  k.picture('Cupcake_Comman_white_Plate.png', 616, 330, servingPlate()),
  // Its box is where a mold can be dropped.
  k.picture('Cupcake_CupShadow.png', 263, 120, k.shadow(-44, -20, 172, 52, 0.5)),

  MOLD_COLORS.map((color, i) => [
    moldHalf(`Cupcake_CupPlate_${i + 1}_0.png`, mold(color).back),
    moldHalf(`Cupcake_CupPlate_${i + 1}_1.png`, mold(color).front),
    k.picture(
      `Cupcake_PanelCup_${i + 1}.png`,
      90,
      105,
      k.at(-6, -20, wholeMold(color), { scale: 0.4 }),
    ),
    k.fitted(`Cupcake_PanelCup_${i + 1}_move.png`, 160, 124, wholeMold(color)),
  ]),
  PIPING_BAG.map(([number, drawing]) =>
    k.picture(`Cupcake_Injection_${number}.png`, 110, 260, drawing),
  ),
  k.frames('Cupcake_CakeBaking_%d.png', 1, 5, (name, baked) =>
    k.picture(name, 190, 150, cake(baked)),
  ),
];
