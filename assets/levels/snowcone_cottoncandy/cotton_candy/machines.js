// The two floss machines, each in the coordinates of the game's machine layer.
const k = require('../../../kit/draw');

const { berry, orange, lemon, lime, mint, sky, cream, white, pink, steel, slate, plum, frost } =
  k.palette;

/** The drum that flings the sugar out, standing on (x, y). A quarter of `phase` is one frame. */
function spinningHead(x, y, height, color, phase) {
  const RADIUS = 58;
  const SLOTS = 10;
  const slots = k.times(SLOTS, (i) => {
    const [across, back] = k.polar(1, ((i + phase) * 360) / SLOTS);
    const slot = k.box(across * RADIUS * 0.94, 19 + back * RADIUS * 0.3, 2 - 8 * back, 20, 4);
    return back < -0.15 && k.flat(slot, slate, 0.75);
  });
  const vanes = k.times(4, (i) =>
    k.wedge(0, 0, RADIUS - 5, (i + phase) * 90, (i + phase) * 90 + 45),
  );
  const drum = [
    k.cylinder(RADIUS * 2, 38, steel, { tilt: 0.3, top: color, inside: slots }),
    k.at(0, 38, k.flat(k.union(vanes), white, 0.85), { scale: [1, 0.3] }),
    k.hollow(k.ellipse(0, 38, 26, 8), k.darken(steel, 0.25)),
  ];
  return k.at(x, y, [
    k.shadow(4, -2, 150, 40),
    k.cylinder(84, 8, steel, { tilt: 0.3 }),
    k.at(0, 8, k.cylinder(34, height - 8, k.darken(steel, 0.1), { tilt: 0.3 })),
    k.at(0, height, drum),
  ]);
}

function powerButton(x, y, isRunning) {
  const color = isRunning ? orange : lime;
  const cap = k.circle(x, y + (isRunning ? 0 : 3), isRunning ? 35 : 38);
  return [
    isRunning && k.soft(k.circle(x, y, 50), lemon, 4),
    k.lifted(k.solid(k.circle(x, y, 47), cream), 2),
    k.hollow(k.circle(x, y, 40), k.darken(color, 0.3)),
    k.glossy(cap, color),
    k.sign('power', cap.x, cap.y, 44, color),
  ];
}

function glassBowl(profile, tint, rim, tilt) {
  const bowl = k.vessel(profile, k.mix(frost, tint, 0.5), { clear: true, tilt, rim });
  // The far wall is frosted, so that the floss does not get lost in the fairground behind it.
  const frosting = k.across([k.lighten(tint, 0.4), 0.85], [white, 0.75, 0.55], [white, 0.85]);
  return { back: [k.flat(bowl.shape, frosting), bowl.back], front: bowl.front };
}

/** A plump table-top machine with a wide pan. */
function tableMachine() {
  const AXIS = 546;
  const onAxis = (y, drawing) => k.at(AXIS, y, drawing);
  const bowl = glassBowl(
    [
      [170, 0],
      [232, 34],
      [256, 105],
    ],
    sky,
    pink,
    0.3,
  );
  const trim = (wall) => [
    k.flat(wall.stripe(0, 0.1), cream),
    k.flat(wall.stripe(0.8, 0.86), lemon),
  ];
  const housing = k.lathe(
    [
      [196, 0],
      [212, 40],
      [200, 110],
      [178, 160],
    ],
    berry,
    { tilt: 0.22, top: steel, inside: trim },
  );
  const feet = [-150, 150].map((x) => k.at(AXIS + x, 92, k.cylinder(64, 30, slate)));
  return {
    body: [
      k.shadow(AXIS + 10, 104, 590, 140),
      feet,
      onAxis(132, housing),
      k.knob(AXIS - 122, 168, 29, lemon, -30),
      k.lamp(AXIS + 98, 176, 11, mint, true),
      k.lamp(AXIS + 130, 181, 11, lemon, true),
      k.lamp(AXIS + 160, 188, 10, sky, true),
      k.vents(AXIS + 126, 140, 70, 24, berry, 2),
    ],
    bowlBack: [
      onAxis(300, k.cylinder(346, 8, k.lighten(steel, 0.35), { tilt: 0.3 })),
      onAxis(310, bowl.back),
    ],
    head: (phase) => spinningHead(AXIS + 2, 322, 52, berry, phase),
    bowlFront: onAxis(310, bowl.front),
    button: (isRunning) => powerButton(544, 159, isRunning),
  };
}

function cartWheel(x, y, radius) {
  const spokes = k.times(6, (i) => k.box(x, y, radius * 1.8, 7, 3).rotate(i * 30));
  return k.lifted(
    [
      k.solid(k.union(spokes), cream),
      k.glossy(k.ring(x, y, radius, radius, 15), berry),
      k.ball(x, y, 14, lemon),
    ],
    4,
  );
}

/** A fairground cart with a deep glass tub. */
function cart() {
  const AXIS = 529;
  const onAxis = (y, drawing) => k.at(AXIS, y, drawing);
  const tub = glassBowl(
    [
      [150, 0],
      [200, 38],
      [216, 118],
    ],
    mint,
    lemon,
    0.26,
  );
  const chest = k.taper(AXIS, 212, 400, 356, 200, 30);
  const boards = k.flat(chest, k.pattern.stripes(sky, k.lighten(sky, 0.45), 64));
  const valance = k.times(8, (i) => {
    const x = AXIS + (i - 3.5) * 53;
    return k.solid(k.box(x, 280, 53, 62, 26), i % 2 ? cream : berry, { depth: 4 });
  });
  const handle = k.curve(
    [
      [AXIS + 190, 262],
      [AXIS + 245, 282],
      [AXIS + 268, 335],
    ],
    15,
  );
  const stars = [-78, 78].map((x) => k.glossy(k.star(AXIS + x, 196, 19), lemon));
  return {
    shadow: [
      k.shadow(AXIS + 8, 96, 560, 70),
      [-168, 168].map((x) => k.shadow(AXIS + x + 4, 85, 150, 30)),
    ],
    body: [
      k.metal(handle),
      k.ball(AXIS + 269, 340, 20, berry),
      k.solid(chest, sky, { inside: [boards, k.soft(k.box(AXIS, 262, 420, 50), plum, 8, 0.3)] }),
      stars,
      valance,
      k.slab(k.taper(AXIS, 338, 390, 446, 76, 22), 18, cream, { side: lemon }),
      cartWheel(AXIS - 168, 150, 66),
      cartWheel(AXIS + 168, 150, 66),
    ],
    bowlBack: [
      k.shadow(AXIS + 4, 334, 380, 70),
      onAxis(340, k.cylinder(300, 10, k.lighten(steel, 0.35), { tilt: 0.22 })),
      onAxis(352, tub.back),
    ],
    head: (phase) => spinningHead(AXIS, 358, 78, sky, phase),
    bowlFront: onAxis(352, tub.front),
    button: (isRunning) => powerButton(527, 175, isRunning),
  };
}

/** A whole machine, with `contents` in its bowl. */
function assembled(machine, contents) {
  const { shadow, body, bowlBack, head, bowlFront, button } = machine;
  return [shadow, body, bowlBack, head(0), contents, bowlFront, button(false)];
}

module.exports = { tableMachine, cart, assembled };
