// The fairground stall, in canvas coordinates, and the things on its sugar shelf.
const k = require('../../../kit/draw');

const { berry, lemon, lime, mint, sky, grape, orange, cream, white, pink, wood, plum } = k.palette;

const COUNTER = 540;
/** What lies beyond the stall is hazy, so that nothing there asks to be touched. */
const far = (color) => k.mix(color, white, 0.45);

function bigWheel(x, y, radius) {
  const CABINS = 10;
  const frame = far(grape);
  const rim = k.times(CABINS, (i) => k.polar(radius, (i * 360) / CABINS + 10));
  const legs = k.line(
    [
      [-radius * 0.5, -radius * 1.5],
      [0, 0],
      [radius * 0.5, -radius * 1.5],
    ],
    10,
  );
  const cabins = rim.map(([across, up], i) => {
    const color = far(k.rainbow[i % k.rainbow.length]);
    return k.at(across, up, [
      k.solid(k.box(0, -16, 40, 38, 14), color, { depth: 3 }),
      k.flat(k.box(0, -11, 28, 13, 5), white, 0.85),
    ]);
  });
  return k.at(x, y, [
    rim.map((end) => k.flat(k.line([[0, 0], end], 4), white)),
    k.flat(k.ring(0, 0, radius, radius, 7), frame),
    k.flat(k.ring(0, 0, radius * 0.6, radius * 0.6, 4), white),
    k.flat(legs, frame),
    k.ball(0, 0, 14, far(lemon)),
    cabins,
  ]);
}

function bigTop(x, y, width) {
  const STRIPES = 8;
  const [eaves, peak] = [width * 0.36, width * 0.74];
  const cloth = (i) => (i % 2 ? white : far(berry));
  const panels = k.times(STRIPES, (i) => {
    const [left, right] = [i, i + 1].map((edge) => (edge / STRIPES - 0.5) * width);
    const middle = (left + right) / 2;
    const roof = k.polygon([
      [left, eaves],
      [right, eaves],
      [0, peak],
    ]);
    return {
      wall: k.flat(
        k.box(middle * 0.9, eaves / 2, right - left, eaves),
        k.darken(cloth(i + 1), 0.06),
      ),
      roof: [k.flat(roof, cloth(i)), k.flat(k.circle(middle, eaves, (right - left) / 2), cloth(i))],
    };
  });
  const door = k.taper(0, eaves * 0.36, 6, width * 0.26, eaves * 0.72, 3);
  const pennant = k.polygon([
    [0, peak + 34],
    [34, peak + 24],
    [0, peak + 14],
  ]);
  return k.at(x, y, [
    k.flat(k.box(0, peak + 14, 3, 42), far(grape)),
    k.flat(pennant, far(orange)),
    panels.map(({ wall }) => wall),
    k.flat(door, far(grape)),
    k.lifted(
      panels.map(({ roof }) => roof),
      3,
      0.15,
    ),
  ]);
}

function fairground() {
  const skyPaint = k.downward(far(grape), k.mix(grape, white, 0.72), k.mix(pink, cream, 0.75));
  return [
    k.flat(k.box(384, 1000, 1100, 960), skyPaint),
    k.fade(0.85, [k.cloud(150, 850, 140), k.cloud(470, 900, 110), k.cloud(800, 980, 170)]),
    k.flat(k.ellipse(640, 540, 420, 105), k.mix(mint, white, 0.6)),
    bigWheel(610, 790, 125),
    k.flat(k.ellipse(110, 530, 440, 100), k.mix(lime, white, 0.58)),
    bigTop(135, 596, 200),
    k.flat(k.ellipse(620, 520, 380, 70), k.mix(lime, white, 0.5)),
  ];
}

/** A cup of them, standing on the origin. */
function lollipops() {
  const cup = k.cup(84, 70, far(mint), { inside: (wall) => k.flat(wall.stripe(0.4, 0.6), white) });
  const sweets = [berry, sky, lemon].map((color, i) => {
    const coil = k.times(40, (_, t) => k.polar(20 * t, 800 * t));
    const head = k.glossy(k.circle(0, 0, 23), far(color), {
      inside: k.flat(
        k.band(coil, () => 4),
        white,
      ),
    });
    const sweet = [k.solid(k.box(0, 50, 6, 90, 3), cream), k.at(0, i === 1 ? 116 : 98, head)];
    return k.at(0, 36, sweet, { rotate: (i - 1) * 17 });
  });
  return [cup.shadow, cup.holding(sweets)];
}

/** The counter's front: striped cloth under a scalloped edge with a row of lamps. */
function skirt() {
  const EDGE = 215;
  const cloth = k.box(384, EDGE - 340, 1100, 680);
  const folds = k.times(12, (i) => {
    const x = 384 + (i - 5.5) * 96;
    const stripe = i % 2 ? far(pink) : cream;
    return k.flat(
      k.box(x, cloth.y, 97, cloth.height),
      k.across(stripe, stripe, k.darken(stripe, 0.08)),
    );
  });
  const scallops = k.times(12, (i) => k.box(384 + (i - 5.5) * 96, EDGE - 48, 96, 96, 46));
  const lamps = k.times(12, (i) => {
    const [x, y] = [384 + (i - 5.5) * 96, EDGE - 60];
    return [k.soft(k.circle(x, y, 17), cream, 5), k.ball(x, y, 10, far(lemon))];
  });
  const rail = k.box(384, EDGE - 14, 1100, 32);
  return [
    folds,
    k.flat(k.box(384, EDGE - 90, 1100, 120), k.downward([plum, 0.25], [plum, 0])),
    k.flat(k.union(scallops).plus(k.box(384, EDGE - 25, 1100, 50)), k.mix(grape, white, 0.3)),
    lamps,
    k.solid(rail, far(grape), { depth: 6 }),
  ];
}

function stall() {
  const post = (x) => {
    const shape = k.box(x, 900, 44, 800, 8);
    return k.solid(shape, k.pattern.stripes(cream, far(grape), 64, 55));
  };
  return [
    fairground(),
    post(-4),
    post(772),
    k.bunting(1050),
    k.awning(1120, grape),
    k.counter(COUNTER, k.mix(grape, white, 0.5), { surface: 'dots' }),
    k.at(58, 452, lollipops()),
    skirt(),
  ];
}

/** Half of the shelf, 750 wide, with the top of its plank at the origin. Two halves meet unseen. */
function shelf() {
  const strip = (y, height) => k.box(0, y, 900, height);
  return [
    k.flat(strip(-36, 40), k.downward([plum, 0.25], [plum, 0])),
    k.flat(strip(72, 150), k.downward(k.darken(cream, 0.1), cream, cream)),
    k.flat(strip(72, 150), k.pattern.stripes(null, white, 50), 0.5),
    k.solid(strip(150, 14), berry, { depth: 3 }),
    k.flat(strip(4, 24), k.downward(k.darken(wood, 0.05), k.lighten(wood, 0.4))),
    k.solid(strip(-16, 20), wood, { depth: 4 }),
  ];
}

const glass = k.jar(140, 88, { tilt: 0.16 });

/** These stand on the origin. */
function sugarJar({ color }) {
  const crystals = (shape) =>
    k.texture.specks(shape, { count: 150, size: 1.5, color: [white, k.darken(color, 0.2)] });
  return [glass.liquid(color, 0.8, { inside: crystals }), glass.front];
}

const jarBack = () => [glass.shadow, glass.back];

function lid() {
  const top = k.cylinder(120, 13, pink, { tilt: 0.14, top: k.lighten(pink, 0.5), gloss: 0 });
  return [top, k.ball(0, 21, 9, berry)];
}

/** A tag that hangs from the shelf; its middle is the origin. */
function flavourTag({ color, fruit }) {
  return [
    k.flat(k.box(0, 56, 5, 30, 2), k.darken(wood, 0.25)),
    k.lifted(k.solid(k.scallop(0, 0, 58, 56, { bumps: 14, depth: 0.08 }), color), 3),
    k.hollow(k.circle(0, 0, 44), cream, { depth: 2 }),
    k.stock(fruit, 0, 0, 66),
  ];
}

/** The middle of its scoop is the origin. */
function spoon() {
  const handle = k.curve(
    [
      [36, 0],
      [110, 14],
      [206, 16],
    ],
    [13, 17, 28],
  );
  const scoop = k.bowl(98, 26, orange, { tilt: 0.3, lining: k.lighten(orange, 0.4) });
  return [
    k.glossy(handle, orange),
    k.flat(k.heart(198, 16, 8), white, 0.9),
    k.at(0, -26, scoop.holding()),
  ];
}

function spoonful({ color }) {
  return [k.flat(k.ellipse(0, 0, 42, 11), k.darken(color, 0.12)), k.heap(0, -3, 84, 30, color)];
}

module.exports = { stall, shelf, sugarJar, jarBack, lid, flavourTag, spoon, spoonful };
