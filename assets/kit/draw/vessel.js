// An open container: a turned wall in front of and behind whatever it holds.
const { palette, lighten, darken } = require('./color');
const { clip, erase, soft } = require('./compose');
const { clamp, lerp, times } = require('./numbers');
const { flat, edge, downward, across } = require('./paint');
const { arc, band, box, ellipse, ring } = require('./shapes');
const { solid, hollow, shadow, roundPaint } = require('./solids');
const { markup } = require('./svg');
const { TILT, Turned, silhouette } = require('./turned');

const { white } = palette;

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
module.exports = { Vessel, vessel };
