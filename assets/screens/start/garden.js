// The poolside's plants and furniture, for the home screen and the story.
const k = require('../../kit/draw');

const { berry, orange, lemon, lime, leaf, mint, sky, cream, white, wood, cocoa, plum, frost } =
  k.palette;

/** One arching leaf from the origin, towards the right. */
function frond(length, color) {
  const spine = k.times(25, (_, t) => [length * t, length * (0.5 * t - 0.62 * t * t)]);
  const blade = k.band(spine, (t) => length * 0.3 * Math.sin(Math.PI * (0.04 + 0.95 * t)) ** 0.8);
  const veins = [5, 8, 11, 14, 17, 20].flatMap((i) => {
    const [x, y] = spine[i];
    return [1, -1].map((side) =>
      k.line(
        [
          [x, y],
          [x + length * 0.11, y + side * length * 0.16],
        ],
        2.5,
      ),
    );
  });
  const ribs = [
    k.flat(k.union(veins), k.darken(color, 0.25), 0.3),
    k.flat(
      k.band(spine, (t) => 6 - 4 * t),
      k.lighten(color, 0.45),
    ),
  ];
  return k.solid(blade, color, { inside: ribs });
}

/** A palm standing on the origin, leaning to the right. */
function palm(height, lean) {
  const joints = k.times(10, (_, t) => [lean * t * t, height * t]);
  const trunk = k.times(9, (i, t) => {
    const [[x, y], [nextX, nextY]] = joints.slice(i);
    const width = k.lerp(48, 32, t);
    const piece = k.taper(
      (x + nextX) / 2,
      (y + nextY) / 2,
      width + 8,
      width - 4,
      height / 9 + 10,
      9,
    );
    return k.solid(
      piece.rotate((Math.atan2(nextX - x, nextY - y) * 180) / Math.PI),
      k.mix(wood, cocoa, 0.2),
    );
  });
  const fronds = [
    [28, 150, leaf],
    [-48, 150, leaf],
    [-8, 185, k.mix(lime, leaf)],
    [-74, 120, lime],
  ].map(([rotate, length, color]) =>
    [false, true].map((flip) => k.at(0, 0, k.at(0, 0, frond(length, color), { rotate }), { flip })),
  );
  const nuts = [
    [-18, -14],
    [18, -12],
    [0, -28],
  ].map(([x, y]) => k.ball(x, y, 18, cocoa));
  return [trunk.reverse(), k.at(lean, height, [fronds, nuts])];
}

/** A row of flowering bushes, 1100 wide and centred on (x, y). */
function hedge(x, y) {
  const chance = k.random(5);
  const bush = (across, up, radius, color, seed) => {
    const shape = k.scallop(across, up, radius, radius * 0.72, {
      bumps: 11,
      depth: 0.09,
      uneven: 0.3,
      seed,
    });
    const leaves = k.scatter(shape, 12, () => k.flat(k.leaf(0, 0, 9), k.lighten(color, 0.3), 0.8), {
      seed,
      spin: 70,
    });
    return k.solid(shape, color, { inside: leaves });
  };
  return k.at(x, y, [
    k.times(8, (i, t) =>
      bush(k.lerp(-520, 520, t), chance(10, 34), 100, k.mix(leaf, mint, 0.25), i + 1),
    ),
    k.times(9, (i, t) => bush(k.lerp(-540, 540, t), chance(-26, -8), 84, lime, i + 20)),
    k.times(12, (i, t) =>
      k.stock(i % 2 ? 'hibiscus' : 'blossom', k.lerp(-500, 500, t), chance(0, 50), chance(32, 42), {
        rotate: chance(-30, 30),
      }),
    ),
  ]);
}

function hills(x, y) {
  const hill = (across, radius, height, color) =>
    k.flat(
      k.wedge(0, 0, radius, -90, 90).warp((u, v) => [x + across + u, y + (v * height) / radius]),
      k.downward(k.lighten(color, 0.25), k.lighten(color, 0.6)),
    );
  return [
    hill(40, 330, 130, k.mix(mint, sky, 0.6)),
    hill(-330, 330, 165, mint),
    hill(380, 320, 150, mint),
  ];
}

function cloud(x, y, width) {
  const puffs = [
    [-0.29, 0, 0.16],
    [-0.06, 0.1, 0.23],
    [0.2, 0.04, 0.18],
  ].map(([u, v, radius]) => k.circle(x + u * width, y + v * width, radius * width));
  const shape = k.union(puffs, k.box(x, y - width * 0.06, width, width * 0.22, width));
  const belly = k.soft(
    k.ellipse(x + width * 0.08, y - width * 0.2, width * 0.5, width * 0.12),
    k.mix(frost, sky, 0.3),
    width * 0.04,
  );
  return [k.flat(shape, white), k.clip(shape, belly)];
}

function sun(x, y, radius) {
  const eye = (side) =>
    k.curve(
      [
        [side * 20, 12],
        [side * 34, 26],
        [side * 48, 12],
      ],
      8,
    );
  const face = [
    k.flat(
      k.union(
        eye(-1),
        eye(1),
        k.curve(
          [
            [-28, -20],
            [0, -40],
            [28, -20],
          ],
          8,
        ),
      ),
      cocoa,
    ),
    [-56, 56].map((across) => k.soft(k.ellipse(across, -14, 17, 12), berry, 4, 0.55)),
  ];
  return k.at(
    x,
    y,
    [
      k.flat(k.circle(0, 0, 165), k.outward([cream, 0.9], [cream, 0.7, 0.6], [cream, 0])),
      k.solid(k.star(0, 0, 152, { points: 12, inner: 0.7, round: 9 }), k.mix(orange, lemon, 0.3), {
        depth: 5,
      }),
      k.glossy(k.circle(0, 0, 100), lemon, { inside: face }),
    ],
    { scale: radius / 100 },
  );
}

/** Sandy flagstones between two heights. */
function terrace(x, bottom, top) {
  const stone = k.mix(cream, orange, 0.2);
  const rows = Math.ceil((top - bottom) / 42);
  const joints = [
    k.times(19, (i) =>
      k.line(
        [
          [x + (i - 9) * 70, top],
          [x + (i - 9) * (70 + (top - bottom) * 0.3), bottom],
        ],
        2.5,
      ),
    ),
    k.times(rows, (i) => k.box(x, top - (top - bottom) * ((i + 1) / rows) ** 1.3, 1100, 2.5)),
  ];
  const ground = k.box(x, (top + bottom) / 2, 1100, top - bottom);
  return [
    k.flat(ground, k.downward(k.darken(stone, 0.06), k.lighten(stone, 0.4))),
    k.clip(ground, [
      k.flat(k.union(joints.flat()), wood, 0.4),
      k.soft(k.box(x, top, 1200, 22), plum, 7, 0.22),
    ]),
  ];
}

/** The pool below its far edge at `top`, with the sun's net of light on it. */
function water(x, bottom, top) {
  const chance = k.random(3);
  const body = k.box(x, (top + bottom) / 2, 1100, top - bottom);
  const net = k.times(Math.ceil((top - bottom) / 50), (row) =>
    k.times(8, (column) => {
      const across = x + (column - 3.75 + (row % 2) / 2) * 142 + chance(-16, 16);
      const cell = k.blob(
        across,
        top - 66 - row * 50 + chance(-6, 6),
        chance(52, 72),
        chance(15, 23),
        { wobble: 0.2, lumps: 7, seed: row * 8 + column },
      );
      return k.edge(cell, white, chance(2, 4.5), { opacity: chance(0.15, 0.4) });
    }),
  );
  const wall = k.box(x, top - 18, 1100, 36);
  return [
    k.flat(body, k.downward('#6fe3f0', '#38c3f2', '#2fa4ee')),
    k.clip(body, [net, k.texture.sparkles(body, { count: 34, size: 9 })]),
    k.flat(wall, k.pattern.checks('#3aa9e6', '#8fe0fa', 24)),
    k.flat(
      k.wave(x, top - 38, 1100, 20, { waves: 14, swell: 3 }),
      k.downward([white, 0.9], ['#6fe3f0', 1, 0.5], ['#6fe3f0', 0]),
    ),
    k.soft(k.box(x, top - 6, 1200, 12), plum, 3, 0.3),
    k.times(12, (i) => k.solid(k.box(x + (i - 5.5) * 94, top + 6, 93, 24, 9), white, { depth: 4 })),
  ];
}

function ripples(x, y, radius) {
  return [
    k.soft(k.ellipse(x + 6, y - 8, radius, radius * 0.42), k.palette.blue, 6, 0.4),
    [1.12, 1.34].map((size, i) =>
      k.edge(k.ellipse(x, y, radius * size, radius * size * 0.42), white, 4 - i, {
        opacity: 0.7 - i * 0.3,
      }),
    ),
  ];
}

/** A striped ring seen from above, centred on the origin. */
function swimRing(radius, color, thickness = radius * 0.5) {
  const stripes = k.times(4, (i) => k.wedge(0, 0, radius * 1.1, i * 90 + 25, i * 90 + 65));
  return k.glossy(k.ring(0, 0, radius, radius, thickness), color, {
    inside: k.flat(k.union(stripes), white),
    depth: thickness * 0.25,
  });
}

function beachBall(x, y, radius) {
  const gores = [berry, white, lemon, white, sky, white].map((color, i) =>
    k.flat(k.wedge(x - radius * 0.2, y + radius * 0.35, radius * 1.6, i * 60, i * 60 + 61), color),
  );
  const cap = k.flat(k.circle(x - radius * 0.2, y + radius * 0.35, radius * 0.18), white);
  return k.glossy(k.circle(x, y, radius), white, { inside: [gores, cap] });
}

/** A rubber duck afloat at the origin. */
function duck() {
  return [
    ripples(0, 6, 48),
    k.glossy(
      k.smooth([
        [-44, 22],
        [-20, 46],
        [20, 42],
        [52, 56, 'corner'],
        [42, 12],
        [0, -4],
        [-34, 2],
      ]),
      lemon,
    ),
    k.solid(k.ellipse(-52, 58, 16, 8), orange),
    k.glossy(k.circle(-22, 64, 26), lemon),
    k.solid(k.ellipse(10, 22, 22, 12).rotate(-15), k.mix(lemon, orange, 0.35)),
    k.ball(-31, 70, 4, plum),
  ];
}

/** Stands on the origin, 240 wide and 220 high. */
function parasol(color) {
  const gores = k.times(6, (i) => {
    const [left, right] = [i * 40 - 120, i * 40 - 80];
    const gore = k.smooth([
      [0, 215, 'corner'],
      [right * 0.68, 196],
      [right, 150, 'corner'],
      [left + 20, 138],
      [left, 150, 'corner'],
      [left * 0.68, 196],
    ]);
    return k.solid(gore, i % 2 ? white : color, { depth: 4 });
  });
  return [
    k.shadow(0, 0, 130, 26),
    k.solid(k.box(0, 90, 9, 180, 4), cream),
    k.solid(k.taper(0, 7, 26, 52, 16, 6), color),
    gores,
    k.ball(0, 219, 8, lemon),
  ];
}

/** A sunbed from the side, standing on the origin. */
function lounger(color) {
  const back = [
    [-92, 88],
    [-46, 34],
    [92, 34],
  ];
  return [
    k.shadow(0, 0, 230, 26),
    [
      [-44, 30, -58],
      [64, 30, 76],
      [-76, 64, -88],
    ].map(([x, y, foot]) =>
      k.solid(
        k.line(
          [
            [x, y],
            [foot, 2],
          ],
          9,
        ),
        wood,
      ),
    ),
    k.solid(k.line(back, 11).move(-3, -9), wood),
    k.solid(k.line(back, 20).move(2, 3), k.pattern.stripes(color, white, 28)),
    k.solid(k.box(-68, 84, 44, 22, 11).rotate(50), lemon),
  ];
}

module.exports = {
  palm,
  hedge,
  hills,
  cloud,
  sun,
  terrace,
  water,
  ripples,
  swimRing,
  beachBall,
  duck,
  parasol,
  lounger,
};
