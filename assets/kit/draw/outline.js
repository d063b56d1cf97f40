// The geometry under every shape: closed rings of points, y up.
const { radians, lerp, times } = require('./numbers');

const short = (value) => Math.round(value * 100) / 100;

function signedArea(ring) {
  return ring.reduce((sum, [x, y], i) => {
    const [nextX, nextY] = ring[(i + 1) % ring.length];
    return sum + (x * nextY - nextX * y) / 2;
  }, 0);
}

const anticlockwise = (ring) => (signedArea(ring) < 0 ? [...ring].reverse() : ring);
const reversed = (rings) => rings.map((ring) => [...ring].reverse());
const distance = (a, b) => Math.hypot(b[0] - a[0], b[1] - a[1]);
const between = (a, b, t) => [lerp(a[0], b[0], t), lerp(a[1], b[1], t)];

/** An area without a colour. Anticlockwise rings add to it and clockwise rings are holes. */
class Shape {
  constructor(rings) {
    this.rings = rings;
    let [left, right, bottom, top] = [Infinity, -Infinity, Infinity, -Infinity];
    for (const ring of rings) {
      for (const [x, y] of ring) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        bottom = Math.min(bottom, y);
        top = Math.max(top, y);
      }
    }
    Object.assign(this, { left, right, bottom, top, width: right - left, height: top - bottom });
    this.x = (left + right) / 2;
    this.y = (bottom + top) / 2;
  }

  static of(ring) {
    return new Shape([anticlockwise(ring)]);
  }

  get pathData() {
    const spell = (ring) => `M${ring.map(([x, y]) => `${short(x)} ${short(y)}`).join(' ')}Z`;
    this.spelt ??= this.rings.map(spell).join('');
    return this.spelt;
  }

  /** About the width of the shape's limbs, which sets how far shading reaches into it. */
  get girth() {
    const area = Math.abs(this.rings.reduce((sum, ring) => sum + signedArea(ring), 0));
    const edge = this.rings.reduce((sum, ring) => sum + lengthOf([...ring, ring[0]]), 0);
    return Math.min(this.width, this.height, (4 * area) / edge);
  }

  /** Moves every point through `(x, y) => [x, y]`. */
  warp(place) {
    return new Shape(this.rings.map((ring) => ring.map(([x, y]) => place(x, y))));
  }

  move(dx, dy) {
    return this.warp((x, y) => [x + dx, y + dy]);
  }

  /** About the shape's own centre. */
  scale(across, up = across) {
    const scaled = this.warp((x, y) => [lerp(this.x, x, across), lerp(this.y, y, up)]);
    return across * up < 0 ? new Shape(reversed(scaled.rings)) : scaled;
  }

  /** Clockwise, about the shape's own centre unless a pivot is given. */
  rotate(degrees, [pivotX, pivotY] = [this.x, this.y]) {
    const [sin, cos] = [Math.sin(radians(degrees)), Math.cos(radians(degrees))];
    return this.warp((x, y) => [
      pivotX + (x - pivotX) * cos + (y - pivotY) * sin,
      pivotY - (x - pivotX) * sin + (y - pivotY) * cos,
    ]);
  }

  /** The mirror image across x = 0. */
  mirror() {
    return this.scale(-1, 1).move(-2 * this.x, 0);
  }

  plus(...others) {
    return new Shape([this, ...others.flat(Infinity)].flatMap((shape) => shape.rings));
  }

  /** Holes must lie wholly inside. To bite into an edge, use `erase` on the drawing. */
  minus(...holes) {
    return this.plus(holes.flat(Infinity).map((hole) => new Shape(reversed(hole.rings))));
  }

  /** The area swept by sliding the shape straight down. */
  extrude(depth) {
    const walls = this.rings.flatMap((ring) =>
      ring.flatMap((from, i) => {
        const to = ring[(i + 1) % ring.length];
        const wall = [from, [from[0], from[1] - depth], [to[0], to[1] - depth], to];
        return to[0] > from[0] ? [wall] : [];
      }),
    );
    return new Shape([...this.rings, ...walls]);
  }

  // Scattering asks this thousands of times for each picture, so it runs without allocating.
  contains(x, y) {
    let winding = 0;
    for (const ring of this.rings) {
      for (let i = 0; i < ring.length; i++) {
        const from = ring[i];
        const to = ring[(i + 1) % ring.length];
        const fromY = from[1];
        const toY = to[1];
        if (fromY > y === toY > y) continue;
        if (x < lerp(from[0], to[0], (y - fromY) / (toY - fromY))) winding += toY > fromY ? 1 : -1;
      }
    }
    return winding !== 0;
  }

  toString() {
    throw new Error('a shape has no colour: draw it with solid(), flat() or the like');
  }
}

function lengthOf(points) {
  return points.slice(1).reduce((sum, point, i) => sum + distance(points[i], point), 0);
}

/** `count` points at equal steps along a line of points. */
function along(points, count) {
  const total = lengthOf(points);
  let [index, passed] = [1, 0];
  return times(count, (_, t) => {
    const step = () => distance(points[index - 1], points[index]);
    while (index < points.length - 1 && passed + step() < t * total) {
      passed += step();
      index += 1;
    }
    return between(points[index - 1], points[index], (t * total - passed) / (step() || 1));
  });
}

/** Many points on a smooth curve through a few. A point `[x, y, 'corner']` stays sharp. */
function spline(points, closed = false) {
  const count = points.length;
  const pointAt = (i) => points[closed ? (i + count) % count : Math.max(0, Math.min(count - 1, i))];
  // A handle is as long as a share of its own span, so that uneven spacing makes no loops.
  function handle(i, reach) {
    const [before, point, after] = [pointAt(i - 1), pointAt(i), pointAt(i + 1)];
    const share = point[2] ? 0 : reach / (distance(before, after) || 1);
    return [point[0] + (after[0] - before[0]) * share, point[1] + (after[1] - before[1]) * share];
  }
  const spans = times(closed ? count : count - 1, (i) => {
    const reach = distance(pointAt(i), pointAt(i + 1)) * 0.36;
    return bezier([pointAt(i), handle(i, reach), handle(i + 1, -reach), pointAt(i + 1)]);
  });
  return [points[0].slice(0, 2), ...spans.flat()];
}

/** Points on a Bézier curve of any order, without its first. */
function bezier(controls) {
  const steps = Math.max(3, Math.ceil(Math.sqrt(lengthOf(controls)) * 1.3));
  return times(steps, (i) => {
    let points = controls;
    while (points.length > 1) {
      const previous = points;
      points = previous.slice(1).map((point, k) => between(previous[k], point, (i + 1) / steps));
    }
    return points[0];
  });
}

/** The unit vector to the left of a line of points at one of them. */
function normalAt(points, i) {
  const [from, to] = [points[Math.max(0, i - 1)], points[Math.min(points.length - 1, i + 1)]];
  const length = distance(from, to) || 1;
  return [(from[1] - to[1]) / length, (to[0] - from[0]) / length];
}

module.exports = { Shape, short, signedArea, distance, between, along, spline, bezier, normalAt };
