// Food in the making, and what heat and cold do. `phase` runs 0..1 round a seamless loop.
const { palette, lighten, darken, mix } = require('./color');
const { at, soft, fade } = require('./compose');
const { times, lerp, random } = require('./numbers');
const { flat, edge, downward } = require('./paint');
const {
  band,
  circle,
  curve,
  drop,
  ellipse,
  mound,
  polygon,
  scallop,
  smooth,
  union,
} = require('./shapes');
const { solid, glossy, shine } = require('./solids');
const { texture } = require('./textures');

const { white, frost, cream, lemon, orange, sky } = palette;
const TURN = 2 * Math.PI;

/** Shaved ice or slush in any shape. */
function ice(shape, color = frost, { seed = 1, inside } = {}) {
  const grains = [
    texture.crystals(shape, { seed: seed + 1, color: darken(color, 0.14), size: 6, spacing: 3.5 }),
    texture.crystals(shape, { seed }),
    texture.sparkles(shape, { seed, size: 8, spacing: 9 }),
  ];
  return solid(shape, color, { inside: [inside, grains] });
}

function iceCube(x, y, size, color = frost) {
  const face = (points) =>
    polygon(
      points.map(([u, v]) => [u * size, v * size]),
      size * 0.1,
    );
  const body = face([
    [0, 0.55],
    [0.5, 0.32],
    [0.5, -0.3],
    [0, -0.56],
    [-0.5, -0.3],
    [-0.5, 0.32],
  ]);
  const top = face([
    [0, 0.5],
    [0.44, 0.3],
    [0, 0.08],
    [-0.44, 0.3],
  ]);
  const left = face([
    [-0.44, 0.22],
    [-0.03, 0.01],
    [-0.03, -0.48],
    [-0.44, -0.27],
  ]);
  const faces = [flat(top, white, 0.75), flat(left, downward([white, 0.55], [white, 0.05]))];
  return at(x, y, [fade(0.9, solid(body, mix(color, sky, 0.25), { inside: faces })), shine(left)]);
}

/** A heap of powder or grains, standing on (x, y). */
function heap(x, y, width, height, color, { seed = 1 } = {}) {
  const shape = mound(x, y, width, height, seed);
  return solid(shape, color, {
    inside: texture.specks(shape, { seed, size: 1.3, color: [white, darken(color, 0.25)] }),
  });
}

/** A piped swirl of cream or frosting, standing on (x, y). */
function swirl(x, y, width, height, color = cream, tiers = 3) {
  const thick = height / (tiers * 0.72 + 0.75);
  const coils = times(tiers, (i) => {
    const half = (width / 2) * (1 - i / (tiers + 0.5));
    const level = thick * (0.45 + i * 0.72);
    const coil = smooth(
      [
        [-half, -0.12],
        [-half * 0.6, 0.42],
        [half * 0.55, 0.6],
        [half, 0.1],
        [half * 0.55, -0.45],
        [-half * 0.5, -0.55],
      ].map(([u, v]) => [u, level + v * thick]),
    );
    const crease = curve(
      [
        [-half * 0.8, level - thick * 0.15],
        [0, level - thick * 0.2],
        [half * 0.85, level + thick * 0.25],
      ],
      [1, thick * 0.09, 1],
    );
    return solid(coil, color, { gloss: 0.6, inside: soft(crease, darken(color, 0.3), 1.5, 0.4) });
  });
  const base = height - thick * 0.95;
  const reach = (width * 0.4) / (tiers + 0.5);
  const tip = smooth([
    [-reach, base + thick * 0.12],
    [-reach * 0.3, base + thick * 0.6],
    [reach * 0.35, height, 'corner'],
    [reach, base + thick * 0.3],
    [0, base - thick * 0.08],
  ]);
  return at(x, y, [coils, solid(tip, color)]);
}

/** Candyfloss, foam or a cloud. */
function fluff(x, y, radiusX, radiusY, color, { seed = 1 } = {}) {
  const chance = random(seed);
  const shape = scallop(x, y, radiusX, radiusY, { bumps: 11, depth: 0.13, uneven: 0.4, seed });
  const tufts = times(9, () => {
    const tuft = ellipse(
      x + radiusX * chance(-0.6, 0.5),
      y + radiusY * chance(-0.5, 0.6),
      radiusX * 0.28,
      radiusY * 0.22,
    );
    const spread = shape.girth * 0.03;
    return [
      soft(tuft.move(spread, -spread * 2), darken(color, 0.15), spread, 0.4),
      soft(tuft, lighten(color, 0.4), spread, 0.75),
    ];
  });
  const wisps = texture.fibres(shape, { seed, size: shape.girth * 0.13 });
  return [
    soft(shape, lighten(color, 0.3), 3),
    solid(shape.scale(0.98), color, { inside: [tufts, wisps] }),
  ];
}

/** One popped kernel, cheap enough to scatter. */
function popcorn(x, y, radius, color = cream, seed = 1) {
  const chance = random(seed);
  const paint = downward(lighten(color, 0.7), color, mix(mix(color, lemon, 0.5), orange, 0.3));
  const lobes = [
    [0, 0.45],
    [-0.48, 0.05],
    [0.48, 0.1],
    [-0.15, -0.4],
    [0.28, -0.3],
  ].map(([u, v]) => {
    const lobe = circle(x + u * radius, y + v * radius, radius * chance(0.4, 0.56));
    return [edge(lobe, mix(color, palette.crust, 0.55), 1.2), flat(lobe, paint)];
  });
  return [
    lobes,
    flat(ellipse(x, y - radius * 0.02, radius * 0.17, radius * 0.11), palette.crust, 0.8),
  ];
}

/** A stream of liquid from one point to another, falling like water from a spout. */
function pour([fromX, fromY], [toX, toY], width, color, phase = 0) {
  const points = times(30, (_, t) => [
    lerp(fromX, toX, t),
    lerp(fromY, toY, 0.25 * t + 0.75 * t * t),
  ]);
  const widthAt = (t) => width * (1 - 0.3 * t + 0.1 * Math.sin(TURN * (t * 2.5 - phase)));
  const gleam = band(
    points.slice(3, 27),
    (t) => width * 0.2 * Math.sin(TURN * (t - phase / 2)) ** 2,
  );
  return solid(band(points, widthAt), color, {
    inside: flat(gleam.move(-width * 0.16, 0), white, 0.65),
  });
}

/** Drops thrown up where a stream lands. */
function splash(x, y, width, color, phase = 0.5) {
  const drops = times(6, (i, t) => {
    const flight = (phase + i * 0.37) % 1;
    const out = lerp(-0.5, 0.5, t) * width * (0.4 + 0.6 * flight);
    const size = width * 0.075 * (1.1 - 0.5 * flight);
    return glossy(
      drop(out, width * (0.1 + 0.3 * Math.sin(flight * 2.2)), size).rotate(180 + lerp(-55, 55, t)),
      color,
    );
  });
  return at(x, y, [
    glossy(scallop(0, 0, width * 0.34, width * 0.11, { bumps: 7, depth: 0.22 }), color),
    drops,
  ]);
}

/** Wisps rising from (x, y). */
function steam(x, y, width, height, { phase = 0, count = 3, color = white } = {}) {
  const wisps = times(count, (i) => {
    const lane = width / count;
    const points = times(24, (_, t) => [
      x + (i + 0.5) * lane - width / 2 + lane * 0.22 * Math.sin(TURN * (t * 1.2 - phase) + i),
      y + t * height * (i % 2 ? 1 : 0.85),
    ]);
    return band(points, (t) => lane * 0.36 * Math.sin(Math.PI * (0.05 + 0.9 * t)));
  });
  return soft(union(wisps), downward([color, 0.1], [color, 0.85], [color, 0.25]), width * 0.018);
}

/** One tongue of fire standing on (x, y); a gas flame is blue at its root. */
function flame(x, y, height, { phase = 0, gas = false } = {}) {
  const sway = Math.sin(TURN * phase);
  const tongue = (share) => {
    const points = [
      [0, 0],
      [0.31, 0.27],
      [0.21 + 0.04 * sway, 0.64],
      [0.12 * sway, 1 + 0.08 * Math.cos(TURN * phase), 'corner'],
      [-0.19 + 0.04 * sway, 0.64],
      [-0.31, 0.27],
    ];
    return smooth(points.map(([u, v]) => [x + u * height * share, y + v * height * share]));
  };
  return [
    soft(tongue(1.08), gas ? sky : orange, height * 0.08, 0.6),
    flat(
      tongue(1),
      gas
        ? downward(orange, [sky, 1, 0.55], palette.blue)
        : downward(palette.cherry, orange, orange),
    ),
    flat(tongue(0.62), downward(gas ? frost : lemon, gas ? sky : cream)),
  ];
}

/** Flames round the near side of a burner. */
function flameRing(
  x,
  y,
  radiusX,
  radiusY,
  { phase = 0, count = 11, height = 44, gas = true } = {},
) {
  return times(count, (i, t) => {
    const angle = Math.PI * t;
    return flame(x - radiusX * Math.cos(angle), y - radiusY * Math.sin(angle), height, {
      phase: phase + i * 0.37,
      gas,
    });
  });
}

module.exports = {
  ice,
  iceCube,
  heap,
  swirl,
  fluff,
  popcorn,
  pour,
  splash,
  steam,
  flame,
  flameRing,
};
