// Round things seen from a little above. Each stands with the centre of its foot on the origin.
const { palette, lighten, darken, mix } = require('./color');
const { at, erase } = require('./compose');
const { edge } = require('./paint');
const { arc, band, circle, curve, ellipse, polygon, ring } = require('./shapes');
const { solid, glossy, hollow } = require('./solids');
const { lathe, cylinder, sized } = require('./turned');
const { vessel } = require('./vessel');

const { white, cream, frost, steel } = palette;

function bowl(width, height, color, options) {
  return vessel(
    sized(width, height, [
      [0.45, 0],
      [0.74, 0.24],
      [0.93, 0.62],
      [1, 1],
    ]),
    color,
    { tilt: 0.34, ...options },
  );
}

function cup(width, height, color, options) {
  return vessel(
    sized(width, height, [
      [0.7, 0],
      [1, 1],
    ]),
    color,
    options,
  );
}

const tumbler = (width, height, options) =>
  cup(width, height, frost, { clear: true, tilt: 0.22, ...options });

function jar(width, height, options) {
  const shares = [
    [0.88, 0],
    [0.99, 0.14],
    [1, 0.4],
    [0.99, 0.7],
    [0.78, 0.88],
    [0.76, 1],
  ];
  return vessel(sized(width, height, shares), frost, { clear: true, tilt: 0.22, ...options });
}

function sideHandle(width, height, color) {
  const loop = arc(width * 0.46, height * 0.48, width * 0.26, height * 0.28, -15, 200);
  return glossy(
    band(loop, () => width * 0.11),
    color,
    { gloss: 0.6 },
  );
}

function mug(width, height, color, options) {
  const shares = [
    [0.76, 0],
    [0.95, 0.16],
    [1, 0.5],
    [1, 1],
  ];
  return vessel(sized(width, height, shares), color, {
    behind: sideHandle(width, height, color),
    ...options,
  });
}

/** See-through unless a colour is given. It pours to the left. */
function jug(width, height, color, options) {
  const paint = color ?? frost;
  const beak = polygon(
    [
      [-width * 0.58, height * 1.04],
      [-width * 0.37, height],
      [-width * 0.39, height * 0.78],
    ],
    6,
  );
  const shares = [
    [0.86, 0],
    [1, 0.18],
    [0.93, 0.55],
    [0.8, 0.85],
    [0.82, 1],
  ];
  const grip = curve(
    [
      [width * 0.43, height * 0.85],
      [width * 0.7, height * 0.8],
      [width * 0.7, height * 0.45],
      [width * 0.52, height * 0.27],
    ],
    width * 0.1,
  );
  const behind = [solid(grip, paint), solid(beak, paint)];
  return vessel(sized(width, height, shares), paint, {
    clear: !color,
    tilt: 0.22,
    behind,
    ...options,
  });
}

function pot(width, height, color, options) {
  const ears = [-1, 1].map((side) =>
    solid(
      ring(side * width * 0.52, height * 0.74, width * 0.13, width * 0.075, width * 0.04),
      palette.slate,
    ),
  );
  const shares = [
    [0.86, 0],
    [0.98, 0.16],
    [1, 0.5],
    [1, 1],
  ];
  return vessel(sized(width, height, shares), color, {
    tilt: 0.32,
    lining: steel,
    rim: lighten(steel, 0.5),
    behind: ears,
    ...options,
  });
}

/** Its handle reaches 0.95 x width to the right. */
function pan(width, color, options) {
  const height = width * 0.13;
  const [from, to] = [
    [width * 0.46, height * 1.1],
    [width * 0.9, height + width * 0.15],
  ];
  const handle = erase(
    circle(...to, width * 0.018),
    glossy(curve([from, to], [width * 0.065, width * 0.1]), color),
  );
  const shares = [
    [0.8, 0],
    [0.94, 0.45],
    [1, 1],
  ];
  return vessel(sized(width, height, shares), color, {
    tilt: 0.52,
    lining: palette.slate,
    rim: lighten(steel, 0.4),
    behind: handle,
    ...options,
  });
}

/** Centred on the origin. A tilt of 1 shows it from straight above. */
function plate(width, color = white, { tilt = 0.5, trim = palette.sky } = {}) {
  const disc = (share, y = 0) => ellipse(0, y, (width / 2) * share, (width / 2) * share * tilt);
  return [
    solid(disc(0.98, -width * 0.025), darken(color, 0.2)),
    solid(disc(1), color, { depth: width * 0.012 }),
    edge(disc(0.89), trim, width * 0.014, { opacity: 0.85 }),
    hollow(disc(0.72, -width * 0.006), mix(color, steel, 0.12), { depth: width * 0.014 }),
  ];
}

/** A squeeze bottle, nozzle up. `label` is a drawing about 0.5 x width across. */
function bottle(width, height, color, { cap = cream, label } = {}) {
  const body = sized(width, height, [
    [0.9, 0],
    [1, 0.07],
    [1, 0.3],
    [0.98, 0.52],
    [0.76, 0.64],
    [0.5, 0.7],
  ]);
  const nozzle = sized(width, height, [
    [0.3, 0.78],
    [0.16, 0.9],
    [0.09, 1],
  ]);
  return [
    lathe(body, color),
    at(0, height * 0.69, cylinder(width * 0.62, height * 0.09, cap, { tilt: 0.2, gloss: 0 })),
    lathe(nozzle, cap, { tilt: 0.2, gloss: 0 }),
    label && at(0, height * 0.28, [solid(circle(0, 0, width * 0.36), cream, { depth: 2 }), label]),
  ];
}
module.exports = {
  bowl,
  cup,
  tumbler,
  jar,
  mug,
  jug,
  pot,
  pan,
  plate,
  bottle,
};
