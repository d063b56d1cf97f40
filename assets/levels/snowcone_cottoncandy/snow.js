// Shaved ice, as every picture of the snow cone draws it.
const k = require('../../kit/draw');

const { sky, blue, white } = k.palette;

const SNOW = '#f2fbff';

/** Plain ice is shaded in blue, which keeps it cold and clear of the pale room. */
function snow(shape, color = SNOW, { seed = 1, inside } = {}) {
  const shade = color === SNOW ? k.mix(sky, blue, 0.3) : k.darken(color, 0.25);
  const grains = [
    k.texture.crystals(shape, { seed: seed + 1, color: k.mix(color, shade, 0.45), size: 5 }),
    k.texture.crystals(shape, { seed, color: k.mix(color, white, 0.75), size: 5 }),
    k.texture.sparkles(shape, { seed, size: 9, spacing: 9 }),
  ];
  const depth = k.clamp(shape.girth * 0.1, 3, 20);
  const body = [
    k.flat(shape, shade),
    k.soft(shape.move(-0.5, 1), k.mix(color, shade, 0.35), 1.5),
    k.soft(shape.move(-depth * 0.6, depth), color, depth * 0.7),
    inside,
    grains,
    k.blur(
      depth * 0.6,
      k.edge(shape.move(-depth * 0.3, depth * 0.4), shade, depth * 1.5, { opacity: 0.5 }),
    ),
    k.soft(
      shape
        .scale(0.3, 0.2)
        .rotate(-35)
        .move(-shape.width * 0.2, shape.height * 0.27),
      white,
      depth * 0.6,
      0.45,
    ),
  ];
  return [k.edge(shape, shade, 2, { opacity: 0.7 }), k.clip(shape, body)];
}

/** The same outline with the fine, uneven edge of packed ice. */
function frosted(shape, seed = 1, roughness = 2) {
  const chance = k.random(seed);
  const [outline] = shape.rings;
  const points = k.along([...outline, outline[0]], Math.round((shape.width + shape.height) / 7));
  return k.smooth(
    points
      .slice(1)
      .map(([x, y]) => [x + chance(-roughness, roughness), y + chance(-roughness, roughness)]),
  );
}

/** Loose crushed ice with a knobbly edge. */
function lump(x, y, radiusX, radiusY, seed = 1) {
  const shape = frosted(k.blob(x, y, radiusX - 2, radiusY - 2, { wobble: 0.05, seed }), seed, 3);
  return snow(shape, SNOW, { seed });
}

module.exports = { SNOW, snow, frosted, lump };
