// Solids turned about the y axis and seen from a little above: what every vessel is made on.
const { palette, lighten } = require('./color');
const { soft } = require('./compose');
const { clamp, lerp, times } = require('./numbers');
const { Shape, along, spline } = require('./outline');
const { flat, across } = require('./paint');
const { arc, band, ellipse } = require('./shapes');
const { solid, roundPaint } = require('./solids');

const { white, plum } = palette;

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
/** Scales a profile given in shares of the half-width and of the height. */
function sized(width, height, shares) {
  return shares.map(([out, up, corner]) => [(out * width) / 2, up * height, corner]);
}

module.exports = { TILT, silhouette, Turned, lathe, cylinder, sized };
