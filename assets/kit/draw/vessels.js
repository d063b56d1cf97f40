// Round things seen from a little above. Each stands with the centre of its foot on the origin.
const { palette, lighten, darken, mix } = require('./color');
const { at, clip, erase, soft } = require('./compose');
const { clamp, lerp, times } = require('./numbers');
const { Shape, along, spline } = require('./outline');
const { flat, edge, downward, across } = require('./paint');
const { arc, band, box, circle, curve, ellipse, polygon, ring } = require('./shapes');
const { solid, glossy, hollow, shadow, roundPaint } = require('./solids');
const { markup } = require('./svg');

const { white, cream, frost, steel, plum } = palette;

/** How flat a level circle looks: its height over its width. */
const TILT = 0.28;

/** The outline of a stack of level circles, each [radius, y]. */
function silhouette(circles, tilt) {
  const bottom = Math.min(...circles.map(([radius, y]) => y - radius * tilt));
  const top = Math.max(...circles.map(([radius, y]) => y + radius * tilt));
  const side = times(90, (_, t) => {
    const y = lerp(bottom, top, (1 - Math.cos(Math.PI * t)) / 2);
    let widest = 0;
    for (const circle of circles) {
      const depth = (y - circle[1]) / tilt;
      widest = Math.max(widest, circle[0] * circle[0] - depth * depth);
    }
    return [Math.sqrt(widest), y];
  });
  return Shape.of([...side, ...side.map(([x, y]) => [-x, y]).reverse()]);
}

/** A profile, [radius, y] points from the foot up, turned about the y axis. */
class Turned {
  constructor(profile, tilt) {
    this.tilt = tilt;
    this.circles = along(spline(profile), 140);
    [this.footRadius, this.foot] = profile[0];
    [this.radius, this.height] = profile.at(-1);
    this.shape = silhouette(this.circles, tilt);
  }

  circleAt(level) {
    const y = lerp(this.foot, this.height, level);
    return [(this.circles.find(([, height]) => height >= y) ?? this.circles.at(-1))[0], y];
  }

  /** A stripe round the front, between two levels (0 at the foot, 1 at the top). */
  stripe(from, to) {
    const hoop = (level, start, end) => {
      const [radius, y] = this.circleAt(level);
      return arc(0, y, radius, radius * this.tilt, start, end);
    };
    const side = times(12, (_, t) => this.circleAt(lerp(from, to, t)));
    const otherSide = side.map(([radius, y]) => [-radius, y]).reverse();
    return Shape.of([...hoop(from, 270, 90), ...side, ...hoop(to, 90, 270), ...otherSide]);
  }

  /** A streak of light up the wall; `place` runs from -1 (left edge) to 1 (right edge). */
  glint(place, share, opacity) {
    const points = times(16, (_, t) => {
      const [radius, y] = this.circleAt(lerp(0.2, 0.84, t));
      return [radius * place, y - radius * this.tilt * Math.sqrt(1 - place ** 2)];
    });
    const width = Math.min(this.shape.width, this.height - this.foot) * share;
    return soft(
      band(points, (t) => width * (0.3 + 0.7 * Math.sin(2.2 * t))),
      white,
      width * 0.12,
      opacity,
    );
  }

  wall(color, { inside, gloss = 1 } = {}) {
    const shade = across(
      [white, 0],
      [white, 0.2, 0.22],
      [white, 0, 0.5],
      [plum, 0, 0.5],
      [plum, 0.16, 0.88],
      [plum, 0.06],
    );
    const coat = [flat(this.shape, roundPaint(color)), inside && [inside, flat(this.shape, shade)]];
    const depth = clamp(this.shape.girth * 0.07, 1, 12);
    return [
      solid(this.shape, color, { inside: coat, depth }),
      gloss > 0 && this.glint(-0.7, 0.08, 0.65 * gloss),
    ];
  }
}

/** A closed turned solid. `inside(turned)` decorates its wall; `top` colours its flat top. */
function lathe(profile, color, { tilt = TILT, top = lighten(color, 0.22), inside, gloss } = {}) {
  const turned = new Turned(profile, tilt);
  const lid = turned.radius > 2 && ellipse(0, turned.height, turned.radius, turned.radius * tilt);
  return [
    turned.wall(color, { inside: typeof inside === 'function' ? inside(turned) : inside, gloss }),
    lid && solid(lid, top, { depth: clamp(turned.radius * 0.04, 1, 4) }),
  ];
}

function cylinder(width, height, color, options) {
  return lathe(
    [
      [width / 2, 0],
      [width / 2, height],
    ],
    color,
    options,
  );
}

/** An open container in two layers, `back` and `front`, between which its contents go. */
class Vessel extends Turned {
  constructor(profile, color, { tilt = TILT, clear = false, lining, rim, inside, behind } = {}) {
    super(profile, tilt);
    this.clear = clear;
    this.lip = clamp(this.radius * 0.07, 4, 12);
    this.mouth = ellipse(
      0,
      this.height,
      this.radius - this.lip / 2,
      (this.radius - this.lip / 2) * tilt,
    );
    const spread = lerp(this.footRadius, this.shape.width / 2, 0.5);
    this.shadow = shadow(
      spread * 0.08,
      this.foot - spread * tilt * 0.3,
      spread * 2.9,
      spread * tilt * 3,
    );

    const decoration = typeof inside === 'function' ? inside(this) : inside;
    const rimColor = rim ?? lighten(color, clear ? 0.7 : 0.4);
    const hoop = ring(
      0,
      this.height,
      this.radius + this.lip * 0.4,
      this.radius * tilt + this.lip * 0.4,
      this.lip * (clear ? 0.7 : 1),
    );
    const rimDrawing = solid(hoop, rimColor, { depth: this.lip * 0.28 });
    const nearHalf = box(0, this.height - this.radius, this.radius * 3, this.radius * 2);
    const [far, near] = clear
      ? this.glassWalls(color, decoration)
      : this.opaqueWalls(color, lining, decoration);
    // The mouth is cut a little wide, so that no seam of wall shows along the far rim.
    const opening = this.mouth.plus(
      box(0, this.height + this.radius, this.radius * 2 + 4, this.radius * 2),
    );
    this.back = [behind, far, rimDrawing];
    this.front = [clear ? near : erase(opening, near), clip(nearHalf, rimDrawing)];
  }

  opaqueWalls(color, lining = lighten(color, 0.45), inside = null) {
    const floor = ellipse(
      0,
      this.foot + this.lip,
      this.footRadius * 0.95,
      this.footRadius * this.tilt * 0.95,
    );
    const well = [
      flat(this.mouth, across(darken(lining, 0.3), [lining, 1, 0.6], lighten(lining, 0.25))),
      soft(floor, darken(lining, 0.3), 3, 0.45),
    ];
    const underRim = soft(this.stripe(0.9, 1), darken(color, 0.5), this.lip * 0.4, 0.4);
    return [
      [flat(this.shape.scale(0.98), color), hollow(this.mouth, lining, { inside: well })],
      [this.wall(color, { inside }), clip(this.shape, underRim)],
    ];
  }

  glassWalls(color, decoration) {
    const floor = ellipse(
      0,
      this.foot + 3,
      this.footRadius * 0.94,
      this.footRadius * this.tilt * 0.94,
    );
    const sheen = across(
      [white, 0.5],
      [color, 0.12, 0.16],
      [color, 0.02, 0.55],
      [color, 0.14, 0.86],
      [white, 0.45],
    );
    return [
      [
        flat(this.shape, color, 0.3),
        flat(floor, white, 0.4),
        edge(floor, darken(color, 0.15), 2, { opacity: 0.4 }),
      ],
      [
        decoration && clip(this.shape, decoration),
        flat(this.shape, sheen),
        edge(this.stripe(0, 1), darken(color, 0.3), 4.5, { opacity: 0.35 }),
        edge(this.stripe(0, 1), white, 2.5, { opacity: 0.9 }),
        this.glint(-0.68, 0.09, 0.75),
        this.glint(0.78, 0.035, 0.5),
      ],
    ];
  }

  /** The surface of contents that reach a level from 0 to 1. */
  surface(level) {
    const [radius, y] = this.circleAt(level);
    const inner = Math.max(1, radius - this.lip * 0.7);
    return ellipse(0, y, inner, inner * this.tilt);
  }

  /** The outline of contents between two levels. */
  volume(level, from = 0) {
    const start = Math.max(from, this.lip / (this.height - this.foot));
    const circles = times(90, (_, t) => this.circleAt(lerp(Math.min(start, level), level, t)));
    return silhouette(
      circles.map(([radius, y]) => [Math.max(1, radius - this.lip * 0.7), y]),
      this.tilt,
    );
  }

  /** A filling. `inside(shape)` gives it a texture; `from` stacks it on an earlier one. */
  liquid(color, level = 0.75, { from = 0, inside } = {}) {
    if (level <= from) return '';
    const [surface, volume] = [this.surface(level), this.volume(level, from)];
    const gleam = arc(0, surface.y, surface.width * 0.4, surface.height * 0.36, 285, 340);
    const top = [
      flat(
        surface,
        downward(darken(color, this.clear ? 0 : 0.14), lighten(color, this.clear ? 0.4 : 0.2)),
      ),
      edge(surface, lighten(color, 0.5), 2, { opacity: 0.7 }),
      flat(
        band(gleam, (t) => 0.5 + Math.sin(Math.PI * t) * surface.height * 0.06),
        white,
        0.5,
      ),
    ];
    if (!this.clear) return clip(this.mouth, [top, inside && clip(surface, inside(surface))]);
    return [flat(volume, roundPaint(color)), top, inside && clip(volume, inside(volume))];
  }

  /** The whole thing, with its contents. */
  holding(...contents) {
    return [this.back, contents, this.front];
  }

  toString() {
    return markup(this.holding());
  }
}

const vessel = (profile, color, options) => new Vessel(profile, color, options);

/** Scales a profile given in shares of the half-width and of the height. */
function sized(width, height, shares) {
  return shares.map(([out, up, corner]) => [(out * width) / 2, up * height, corner]);
}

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
  lathe,
  cylinder,
  vessel,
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
