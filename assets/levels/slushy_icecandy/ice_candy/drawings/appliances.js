// The juice machine and the freezer, in canvas coordinates.
const k = require('../../../../kit/draw');
const { snowflake } = require('./toppings');

const { berry, lemon, lime, mint, sky, cream, white, steel, frost, plum, grape } = k.palette;

const TANK = k.box(490, 543, 236, 246, 44);

/** The tank is a hole in it, with `tankBack` and the juice behind and `tankGlass` in front. */
function machine() {
  const body = k.box(488, 452, 304, 530, 62);
  const apron = k.flat(k.wave(488, 280, 320, 210, { waves: 4, swell: 7 }), cream);
  const pipe = k.curve(
    [
      [350, 664],
      [270, 666],
      [205, 660],
      [178, 632],
      [176, 590],
    ],
    38,
  );
  return [
    k.metal(pipe),
    k.glossy(k.box(330, 664, 34, 66, 12), lemon),
    k.metal(k.taper(176, 566, 44, 30, 26, 6)),
    k.glossy(k.box(176, 594, 76, 42, 16), berry),
    [392, 584].map((x) => k.solid(k.box(x, 186, 70, 28, 12), k.darken(berry, 0.3))),
    k.glossy(k.circle(488, 752, 22), lemon),
    k.glossy(k.box(488, 716, 230, 52, 26), cream),
    k.erase(TANK, [
      k.glossy(body, berry, { inside: apron }),
      k.edge(TANK, k.darken(berry, 0.3), 24),
      k.edge(TANK, cream, 18),
    ]),
    k.hollow(k.circle(491, 292, 72), k.darken(cream, 0.1)),
    k.lamp(382, 318, 12, lime, true),
    k.lamp(382, 280, 12, lemon, true),
    k.vents(597, 296, 36, 56, cream, 4),
  ];
}

const tankBack = k.hollow(TANK.scale(1.04), frost);

function tankGlass() {
  const marks = k.times(5, (i) => k.box(588 - (i % 2) * 5, 470 + i * 36, 14 + (i % 2) * 10, 4, 2));
  return [k.glass(TANK), k.flat(k.union(marks), white, 0.85)];
}

/** Juice with pieces of its fruit going round in it. */
function tankJuice(color, piece, phase) {
  const swell = (shift) =>
    k.wave(490, 515, 260, 210, { waves: 1.5, swell: 9, phase: phase + shift });
  const pieces = k.times(5, (i) => {
    const turn = (i + phase) * 72;
    const [dx, dy] = k.polar(1, turn);
    return k.at(490 + dx * 76, 516 + dy * 56, piece, { scale: 0.52, rotate: turn + 60 });
  });
  return k.clip(TANK.scale(1.03), [
    k.flat(swell(0.4).move(0, 8), k.lighten(color, 0.5)),
    k.flat(swell(0), k.downward(k.lighten(color, 0.15), color, k.darken(color, 0.15))),
    k.texture.bubbles(k.box(490, 510, 220, 170), { count: 16, seed: 1 + phase * 4 }),
    k.lifted(pieces, 2),
  ]);
}

const CAVITY = k.box(385, 592, 560, 450, 34);

/** Far enough to the left to stay clear of the candy that stands in front. */
const SWITCH = [259, 276];
const timerWindow = k.hollow(k.box(453, 264, 256, 96, 22), k.lighten(frost, 0.4), { depth: 6 });

function freezer() {
  const backWall = k.box(385, 620, 490, 350, 22);
  const icicles = k.times(15, (i) => {
    const [x, length] = [126 + i * 37, 30 + ((i * 23) % 34)];
    return k.polygon(
      [
        [x - 17, 822],
        [x + 17, 822],
        [x, 812 - length],
      ],
      4,
    );
  });
  const interior = [
    k.flat(backWall, k.downward(k.lighten(sky, 0.72), k.lighten(sky, 0.5))),
    k.flat(k.taper(385, 405, 490, 600, 84), k.downward(k.lighten(sky, 0.65), white)),
    k.times(9, (i) =>
      k.flat(
        k.line(
          [
            [185 + i * 50, 440],
            [157 + i * 57, 372],
          ],
          4,
        ),
        sky,
        0.25,
      ),
    ),
    k.shadow(396, 424, 220, 34, 0.15),
    [
      [165, 432, 56],
      [222, 420, 50],
      [190, 474, 46],
      [590, 426, 58],
      [540, 414, 42],
    ].map(([x, y, size]) => k.iceCube(x, y, size, frost)),
    k.solid(k.union(icicles, k.box(385, 815, 570, 22)), white, { depth: 3 }),
  ];
  return [
    k.shadow(390, 182, 720, 50),
    [170, 600].map((x) => k.solid(k.box(x, 188, 80, 28, 12), k.darken(mint, 0.35))),
    k.glossy(k.box(385, 528, 630, 672, 56), mint),
    k.edge(CAVITY, cream, 18),
    k.hollow(CAVITY, k.lighten(sky, 0.35), { inside: interior, depth: 10 }),
    k.hollow(k.circle(...SWITCH, 41), k.darken(mint, 0.2)),
    k.vents(155, 270, 80, 70, mint, 5),
    k.at(638, 266, snowflake(28)),
  ];
}

/** Hinged at the left. `reach` is how far its free edge lies from the hinge; negative is wide open. */
function freezerDoor(reach) {
  const [HINGE, WIDTH] = [88, 594];
  const flare = 1 - Math.abs(reach) / WIDTH;
  const swung = (shape) =>
    shape.warp((x, y) => [HINGE + (x / WIDTH) * reach, 592 + y * (1 + 0.07 * flare * (x / WIDTH))]);
  const leaf = swung(k.box(WIDTH / 2, 0, WIDTH, 484, 44));
  const pane = swung(k.box(280, 0, 430, 370, 40));
  const hinges = [450, 734].map((y) => k.metal(k.box(HINGE, y, 20, 56, 9)));
  if (reach < 0) {
    const rim = k.box(HINGE + reach + 6, 592, 24, 512, 12);
    const handle = k.glossy(k.box(HINGE + reach + 2, 580, 20, 170, 10), berry);
    return [
      k.solid(leaf, cream),
      k.hollow(pane, k.lighten(sky, 0.5)),
      k.solid(rim, mint),
      handle,
      hinges,
    ];
  }
  return [
    k.flat(pane, frost, 0.3),
    k.clip(pane, [
      k.soft(leaf.minus(pane.scale(0.94)), white, 14, 0.9),
      k.texture.crystals(pane, { count: 70 }),
    ]),
    k.glass(pane),
    k.erase(pane, [
      k.lifted(k.glossy(leaf, k.lighten(mint, 0.25), { depth: 9 }), 5),
      k.edge(pane, cream, 20),
    ]),
    k.lifted(k.glossy(swung(k.box(548, -12, 34, 190, 17)), berry), 4),
    hinges,
  ];
}

const flavourRack = k.at(701, 454, k.panel(126, 576, grape, { radius: 46, border: 7 }));
const powerButton = (size, color) => k.button(size, color, 'power', { rim: k.mix(steel, white) });
const machineShadow = k.flat(k.ellipse(540, 176, 250, 22), k.outward([plum, 0.35], [plum, 0]));

module.exports = {
  machine,
  machineShadow,
  tankBack,
  tankGlass,
  tankJuice,
  flavourRack,
  freezer,
  freezerDoor,
  powerButton,
  timerWindow,
  SWITCH,
};
