// The oven, in the view's coordinates. Its door is hinged along the bottom.
const k = require('../../../kit/draw');

const { cherry, cream, lemon, lime, orange, sky, slate, steel, white } = k.palette;

const MIDDLE = 540;
const HINGE = 252;
const ENAMEL = k.mix(cherry, k.palette.berry, 0.45);
const cavity = k.box(MIDDLE, 420, 464, 304, 26);
const backWall = k.box(MIDDLE, 452, 350, 176, 14);
const LAMP = [MIDDLE + 84, 654, 17];

const bar = (y, width, height) => k.box(MIDDLE, y, width, height, height / 2);

function heaters(color) {
  const zigzag = k.times(11, (i, t) => [MIDDLE + k.lerp(-150, 150, t), 496 + (i % 2) * 20]);
  return k.flat(k.curve(zigzag, 8), color);
}

function inside() {
  const floor = k.taper(MIDDLE, 316, 350, 470, 98);
  const rack = k.times(11, (_, t) =>
    k.line(
      [
        [MIDDLE + k.lerp(-214, 214, t), 278],
        [MIDDLE + k.lerp(-166, 166, t), 362],
      ],
      4,
    ),
  );
  return [
    k.flat(backWall, k.darken(slate, 0.25)),
    k.flat(floor, k.lighten(slate, 0.14)),
    k.flat(k.union(rack, bar(278, 436, 6), bar(362, 338, 5)), steel, 0.8),
    heaters(k.lighten(slate, 0.25)),
  ];
}

function body() {
  const dials = [-196, -112, 196].map((x, i) =>
    k.knob(MIDDLE + x, 654, 29, [sky, lemon, lime][i], i * 50 - 40),
  );
  return [
    k.shadow(MIDDLE + 8, 204, 720, 90, 0.5),
    [-216, 216].map((x) => k.solid(k.box(MIDDLE + x, 212, 64, 40, 14), slate)),
    k.solid(k.taper(MIDDLE, 722, 490, 560, 70, 24), k.lighten(ENAMEL, 0.35), { depth: 6 }),
    k.solid(k.box(MIDDLE, 468, 570, 500, 44), ENAMEL, { depth: 14 }),
    k.solid(k.box(MIDDLE, 654, 504, 82, 28), cream, { depth: 5 }),
    dials,
    k.hollow(k.box(MIDDLE - 4, 654, 96, 56, 14), k.lighten(sky, 0.5)),
    k.stock('pizza', MIDDLE - 4, 654, 44),
    k.lamp(...LAMP, orange, false),
    k.edge(cavity, k.darken(ENAMEL, 0.3), 10),
    k.hollow(cavity, slate, { inside: inside() }),
  ];
}

function heat() {
  return [
    k.clip(cavity, [
      k.flat(cavity, k.downward([orange, 0.85], ['#ff6a3c', 0.6])),
      k.soft(k.ellipse(MIDDLE, 420, 180, 90), lemon, 30, 0.7),
      k.glow(heaters(cream), 8, lemon),
    ]),
    k.lamp(...LAMP, orange, true),
  ];
}

const handle = (y, width) => [k.lifted(k.solid(bar(y, width, 35), lemon, { gloss: 1 }), 4)];

function pane(frame, glass) {
  return [
    k.solid(frame.minus(glass), k.lighten(ENAMEL, 0.14), { depth: 7 }),
    k.fade(0.6, k.glass(glass)),
    k.edge(glass, cream, 7),
  ];
}

/** The game feels for the handle at x 424 to 651, y 536 to 571. */
function closedDoor() {
  return [
    pane(k.box(MIDDLE, 424, 516, 348, 30), k.box(MIDDLE, 398, 430, 236, 26)),
    handle(553.5, 227),
  ];
}

/** Swung out, with its free edge at height `edge`. At 168 its handle is where the game feels for it. */
function swungDoor(edge) {
  const [near, far] = edge < HINGE ? [516, 600] : [580, 516];
  const [y, height] = [(HINGE + edge) / 2, Math.abs(HINGE - edge)];
  const frame = k.taper(MIDDLE, y, near, far, height, 12);
  if (edge > HINGE)
    return [pane(frame, frame.scale(0.8, 0.6).move(0, -14)), handle(edge - 26, 260)];

  const glass = frame.scale(0.82, 0.6);
  const posts = [-110, 102].map((x) => k.metal(k.box(MIDDLE + x, edge - 16, 18, 26)));
  return [
    k.shadow(MIDDLE + 6, 130, 720, 130, 0.4),
    posts,
    k.slab(frame, 12, k.lighten(ENAMEL, 0.25), { side: ENAMEL }),
    k.hollow(glass, k.lighten(sky, 0.4), {
      inside: k.flat(k.box(450, y, 40, 200).rotate(40), white, 0.5),
    }),
    k.at(-4, 0, handle(edge - 28.5, 280)),
  ];
}

module.exports = { body, heat, closedDoor, swungDoor };
