// Rooms and their furniture, in canvas coordinates.
const { palette, rainbow, lighten, darken, mix } = require('./color');
const { at, clip, lifted } = require('./compose');
const { times, lerp, random } = require('./numbers');
const { flat, downward, outward, pattern } = require('./paint');
const { box, circle, curve, ellipse, line, polygon, smooth, union, wedge } = require('./shapes');
const { solid, hollow, ball, shadow } = require('./solids');
const { stock } = require('./stock');
const { texture } = require('./textures');
const { spoon, spatula, whisk } = require('./utensils');
const { cylinder, lathe } = require('./turned');
const { jar } = require('./vessels');

const { white, cream, plum, wood, sky, lime, lemon, berry, steel } = palette;

// Walls and counters reach well past the tallest and the widest screen.
const [MIDDLE, WIDTH, TOP, BOTTOM] = [384, 1440, 1750, -730];

const strip = (from, to) => box(MIDDLE, (from + to) / 2, WIDTH, Math.abs(to - from));
const shadeBelow = (y, height, opacity) =>
  flat(strip(y, y - height), downward([plum, opacity], [plum, 0]));

/** Wallpaper from `from` up. `paper` names a pattern, or is "plain". */
function wall(color, { paper = 'stripes', from = BOTTOM } = {}) {
  const [pale, paler] = [mix(color, white, 0.58), mix(color, white, 0.68)];
  return [
    flat(strip(from, TOP), paper === 'plain' ? pale : pattern[paper](pale, paler, 112)),
    flat(ellipse(260, 860, 700, 620), outward([cream, 0.45], [cream, 0])),
  ];
}

/** Glazed tiles from y up, under a rail. */
function tiles(color, y, rows = 3) {
  const [width, height] = [96, 52];
  const chance = random(rows);
  const top = y + rows * height;
  const pieces = times(rows, (row) =>
    times(WIDTH / width + 1, (column) => {
      const face = box(
        MIDDLE - WIDTH / 2 + (column + (row % 2) / 2) * width,
        y + (row + 0.5) * height,
        width - 5,
        height - 5,
        9,
      );
      const glaze = mix(color, white, chance.pick([0.72, 0.84, 0.88, 0.88]));
      return [
        flat(face.move(0.5, -1.5), darken(color, 0.1), 0.3),
        flat(face, glaze),
        flat(box(face.x - 18, face.top - 9, 38, 5, 3), white, 0.65),
      ];
    }),
  );
  return [
    flat(strip(y, top), mix(color, white, 0.55)),
    pieces,
    shadeBelow(top, 14, 0.14),
    flat(strip(top, top + 16), downward(white, cream, darken(cream, 0.12))),
  ];
}

/**
 * A worktop from y down. `surface` is "wood", "marble" or a pattern; `front` is where it ends, over
 * cupboards whose knobs sit at the `knobs` ("top" or "bottom") of their doors.
 */
function counter(y, color = wood, { surface = 'wood', front, doors = palette.mint, knobs } = {}) {
  const top = strip(front ?? BOTTOM, y);
  const base = lighten(color, 0.3);
  const planks = times(Math.floor(top.height / 170), (i) => {
    const seam = y - 110 - i * 170;
    return [
      flat(strip(seam, seam + 2.5), darken(color, 0.3), 0.25),
      flat(strip(seam - 2, seam), cream, 0.4),
    ];
  });
  const chance = random(y);
  const veins = times(14, (_, t) => {
    const [x, level] = [chance(-200, 700), lerp(top.bottom, y, t)];
    return flat(
      curve(
        times(5, (i) => [x + i * 110, level + i * 28 + chance(-22, 22)]),
        [0.5, 6, 2, 0.5],
      ),
      white,
      0.4,
    );
  });
  const finishes = { wood: [texture.grain(top, { color }), planks], marble: clip(top, veins) };
  return [
    flat(top, downward(lighten(color, 0.45), base, lighten(color, 0.12))),
    finishes[surface] ?? flat(top, pattern[surface](null, white, 96), 0.5),
    flat(ellipse(340, y - 240, 560, 230), outward([white, 0.25], [white, 0])),
    shadeBelow(y, 46, 0.2),
    front !== undefined && cupboards(front, doors, color, knobs),
  ];
}

function cupboards(y, color, topColor, knobs = 'top') {
  const pale = lighten(color, 0.3);
  const knobDrop = { top: 98, bottom: 462 }[knobs];
  const doors = times(6, (i) => {
    const x = MIDDLE + (i - 2.5) * 240;
    return [
      solid(box(x, y - 270, 222, 420, 20), pale, { depth: 5 }),
      hollow(box(x, y - 290, 160, 310, 14), lighten(color, 0.42), { depth: 4 }),
      ball(x, y - knobDrop, 14, cream),
    ];
  });
  return [
    flat(strip(BOTTOM, y), darken(pale, 0.1)),
    doors,
    shadeBelow(y - 34, 36, 0.3),
    flat(
      strip(y - 36, y),
      downward(lighten(topColor, 0.6), [topColor, 1, 0.2], darken(topColor, 0.22)),
    ),
  ];
}

function cloud(x, y, width) {
  const puffs = [
    [-0.28, 0, 0.17],
    [-0.05, 0.1, 0.24],
    [0.22, 0.03, 0.19],
  ].map(([u, v, r]) => circle(x + u * width, y + v * width, r * width));
  return flat(
    union(puffs, box(x, y - width * 0.06, width, width * 0.22, width)),
    downward(white, white, palette.frost),
  );
}

/** Sky, sun and hills that fill a box: a view for a window, or a whole background. */
function landscape(x, y, width, height) {
  const unit = Math.min(width, height);
  const hill = (u, v, color) =>
    flat(
      ellipse(x + u * width, y + (v - 0.5) * height, width * 0.62, height * 0.26),
      downward(lighten(color, 0.35), color),
    );
  const sun = [x + width * 0.2, y + height * 0.22];
  return clip(box(x, y, width, height), [
    flat(box(x, y, width, height), downward(lighten(sky, 0.1), palette.frost, cream)),
    flat(circle(...sun, unit * 0.3), outward([cream, 1], [cream, 0])),
    flat(circle(...sun, unit * 0.11), downward(lighten(lemon, 0.5), lemon)),
    cloud(x - width * 0.2, y + height * 0.16, unit * 0.38),
    cloud(x + width * 0.3, y - height * 0.04, unit * 0.26),
    hill(0.35, 0.04, mix(lime, palette.mint, 0.6)),
    hill(-0.3, -0.01, lime),
  ]);
}

function roomWindow(x, y, width, height, color = berry) {
  const [half, top] = [width / 2, height / 2];
  const pane = box(0, 0, width - 30, height - 30, 16);
  const drape = smooth([
    [half + 14, top + 8, 'corner'],
    [half * 0.42, top + 8, 'corner'],
    [half * 0.6, top * 0.3],
    [half - 4, -top * 0.3, 'corner'],
    [half - 20, -top * 0.88, 'corner'],
    [half + 16, -top * 0.88, 'corner'],
  ]);
  const cloth = lighten(color, 0.3);
  const curtains = [drape, drape.mirror()].map((shape) =>
    solid(shape, cloth, { inside: flat(shape, pattern.dots(null, white, 30), 0.7) }),
  );
  return at(x, y, [
    lifted(solid(box(0, 0, width, height, 26), white, { depth: 4 }), 6, 0.18),
    hollow(pane, sky, { inside: landscape(0, 0, width, height), depth: 3 }),
    flat(union(box(0, 0, 8, height - 28), box(0, -8, width - 28, 8)), white),
    lifted(solid(box(0, -top, width + 36, 20, 10), cream), 5, 0.2),
    lifted(curtains, 3, 0.2),
    [-1, 1].map((side) => solid(box(side * (half + 5), -top * 0.3, 28, 10, 5), cream)),
    solid(box(0, top + 10, width + 56, 12, 6), wood),
  ]);
}

/** A storage jar about 60 x 85, standing on the origin. */
function sweetJar(color) {
  const pot = jar(60, 66);
  const sweets = pot.liquid(lighten(color, 0.2), 0.72, {
    inside: (shape) => texture.pearls(shape, { color: [color, cream], spacing: 1.8 }),
  });
  return at(0, 5, [
    pot.holding(sweets),
    at(0, 63, cylinder(52, 10, color, { gloss: 0, tilt: 0.2 })),
    ball(0, 79, 6, cream),
  ]);
}

/** A shelf whose top is at y. Each item is a stock name, a colour (a jar of it) or a drawing. */
function shelf(x, y, width, items = []) {
  const things = items.map((item, i) => {
    const place = ((i + 0.5) / items.length - 0.5) * (width - 20);
    const name = typeof item === 'string' && /^[a-z]/.test(item);
    const drawing = name
      ? stock(item, 0, 39, 88)
      : String(item).startsWith('#')
        ? sweetJar(item)
        : item;
    return at(place, 0, [shadow(4, 0, 80, 12), drawing]);
  });
  const brackets = [-1, 1].map((side) => solid(box(side * width * 0.34, -24, 14, 38, 7), cream));
  return at(x, y, [
    lifted([brackets, solid(box(0, -8, width, 18, 9), lighten(wood, 0.2))], 7, 0.2),
    things,
  ]);
}

/** A string of flags across the room. */
function bunting(y, colors = rainbow) {
  const span = 480;
  const sag = (t) => -60 * Math.sin(Math.PI * t);
  return times(3, (swag) => {
    const left = MIDDLE + (swag - 1.5) * span;
    const flags = times(6, (i) => {
      const t = (i + 0.5) / 6;
      const flag = solid(
        polygon(
          [
            [-31, 2],
            [31, 2],
            [0, -66],
          ],
          7,
        ),
        lighten(colors[(swag * 6 + i) % colors.length], 0.25),
        { depth: 3 },
      );
      return at(left + t * span, y + sag(t), flag, { rotate: 21 * Math.cos(Math.PI * t) });
    });
    return lifted(
      [
        flags,
        flat(
          curve(
            times(9, (_, t) => [left + t * span, y + sag(t)]),
            4,
          ),
          white,
        ),
      ],
      5,
      0.15,
    );
  });
}

/** A striped shop awning whose scalloped hem is at y. */
function awning(y, color = berry) {
  const width = 96;
  const stripes = times(WIDTH / width, (i) => {
    const cloth = i % 2 ? lighten(color, 0.15) : cream;
    const x = MIDDLE - WIDTH / 2 + (i + 0.5) * width;
    return [
      flat(box(x, (y + 48 + TOP) / 2, width, TOP - y - 48), cloth),
      flat(wedge(x, y + 49, width / 2, 90, 270), downward(cloth, darken(cloth, 0.14))),
    ];
  });
  return [
    shadeBelow(y + 48, 100, 0.25),
    stripes,
    flat(strip(y + 70, y + 130), downward([white, 0], [white, 0.3], [white, 0])),
  ];
}

/** A rail of hanging tools. */
function toolRail(x, y, color = berry) {
  const tools = [spoon, whisk, spatula].map((tool, i) =>
    at((i - 1) * 68, -136, tool(150, lighten(color, 0.2))),
  );
  return at(x, y, lifted([solid(box(0, 0, 230, 11, 6), steel), tools], 5, 0.18));
}

function wallClock(x, y, radius, color = berry) {
  const dots = times(12, (i) => circle(0, radius * 0.64, radius * 0.04).rotate(i * 30, [0, 0]));
  const hands = line(
    [
      [-radius * 0.28, radius * 0.2],
      [0, 0],
      [radius * 0.36, radius * 0.38],
    ],
    radius * 0.08,
  );
  return at(x, y, [
    lifted(solid(circle(0, 0, radius), lighten(color, 0.2)), 5, 0.2),
    hollow(circle(0, 0, radius * 0.8), white, { depth: 3 }),
    flat(union(dots, hands), plum, 0.6),
  ]);
}

/** A lamp that hangs from the ceiling down to y. */
function pendant(x, y, color = lemon) {
  return at(x, y, [
    flat(circle(0, -20, 130), outward([cream, 0.8], [cream, 0])),
    flat(box(0, TOP / 2, 4, TOP), white),
    ball(0, -8, 20, cream),
    lathe(
      [
        [62, 0],
        [52, 30],
        [26, 54],
        [10, 62],
      ],
      lighten(color, 0.2),
      { tilt: 0.12 },
    ),
  ]);
}

const FURNISHINGS = {
  none: () => [],
  kitchen: (color, y, items) => [
    roomWindow(190, y + 135, 240, 200, color),
    shelf(570, y + 70, 300, items),
    wallClock(570, y + 290, 52, color),
    pendant(130, y + 470),
    pendant(640, y + 500),
  ],
  pantry: (color, y, items) => [
    shelf(190, y + 70, 300, items),
    toolRail(590, y + 200, color),
    shelf(520, y + 340, 340, [lemon, 'teacup-without-handle', sky]),
    wallClock(170, y + 360, 56, color),
    bunting(y + 600),
  ],
  party: (color, y, items) => [
    shelf(90, y + 60, 220, items.slice(0, 2)),
    shelf(678, y + 60, 220, items.slice(-2)),
    bunting(y + 290),
    bunting(y + 540, [...rainbow].reverse()),
  ],
  shop: (color, y, items) => [
    shelf(130, y + 50, 300, items),
    shelf(638, y + 50, 300, [lemon, 'shortcake', sky]),
    awning(y + 215, color),
  ],
};

/** A whole pale room in one colour, with a counter whose far edge is at `horizon`. */
function room(color, options = {}) {
  const {
    horizon = 560,
    paper,
    tileRows = 3,
    furnish = 'kitchen',
    accent = berry,
    top = wood,
  } = options;
  const { items = ['potted-plant', accent, 'teapot'], surface, front } = options;
  return [
    wall(color, { paper, from: horizon - 2 }),
    tileRows > 0 && tiles(color, horizon, tileRows),
    FURNISHINGS[furnish](accent, horizon + tileRows * 52 + 10, items),
    counter(horizon, top, { surface, front, doors: color }),
  ];
}

/** Rays from a point, for a celebration or a menu. */
function sunburst(x, y, color, rays = 18) {
  const beams = times(rays, (i) => wedge(x, y, 1400, (i * 360) / rays, ((i + 0.5) * 360) / rays));
  return [
    flat(strip(BOTTOM, TOP), lighten(color, 0.35)),
    flat(union(beams), white, 0.22),
    flat(circle(x, y, 620), outward([cream, 0.85], [cream, 0])),
  ];
}

module.exports = {
  room,
  wall,
  tiles,
  counter,
  landscape,
  cloud,
  roomWindow,
  shelf,
  bunting,
  awning,
  toolRail,
  wallClock,
  pendant,
  sunburst,
};
