// Drawings and their shared definitions. A drawing is SVG text, or a nested list of drawings in
// which false, null and undefined stand for nothing.
const { digest } = require('../../pipeline/cache');

const definitions = new Map();

function markup(drawing) {
  if (Array.isArray(drawing)) return drawing.map(markup).join('');
  if (typeof drawing === 'function') throw new Error('a function is not a drawing: call it');
  return drawing ? String(drawing) : '';
}

/** Ids come from content, so a picture's text never depends on what was drawn before it. */
function define(tag, attributes, content) {
  const body = markup(content);
  const id = `k${digest(tag + attributes + body).slice(0, 12)}`;
  definitions.set(id, `<${tag} id="${id}" ${attributes}>${body}</${tag}>`);
  return `url(#${id})`;
}

/** The text of a drawing, preceded by every definition that it needs. */
function withDefinitions(drawing) {
  const body = markup(drawing);
  const needed = new Map();
  function gather(text) {
    for (const [, id] of text.matchAll(/url\(#(k[0-9a-f]{12})\)/g)) {
      if (needed.has(id)) continue;
      needed.set(id, definitions.get(id));
      gather(definitions.get(id));
    }
  }
  gather(body);
  return `<defs>${[...needed.values()].join('')}</defs>${body}`;
}

const group = (attributes, drawing) => `<g ${attributes}>${markup(drawing)}</g>`;

/** Filters a drawing within a shape's box plus a margin, or else within the drawing's own box. */
function filtered(drawing, steps, shape, margin = 2) {
  const region = shape
    ? `filterUnits="userSpaceOnUse" x="${Math.floor(shape.left - margin)}" ` +
      `y="${Math.floor(shape.bottom - margin)}" width="${Math.ceil(shape.width + 2 * margin + 1)}" ` +
      `height="${Math.ceil(shape.height + 2 * margin + 1)}"`
    : 'x="-40%" y="-40%" width="180%" height="180%"';
  const filter = define('filter', `${region} color-interpolation-filters="sRGB"`, steps);
  return group(`filter="${filter}"`, drawing);
}

module.exports = { markup, define, withDefinitions, group, filtered };
