// Stock drawings. Their package is one 100 MB file, too slow to parse for a few icons, so
// drawings only refer to them by name and the renderer cuts the needed entries out.
const fs = require('node:fs');

let catalogue;

function readCatalogue() {
  catalogue ??= fs.readFileSync(require.resolve('@iconify-json/fluent-emoji/icons.json'));
  return catalogue;
}

function entryOf(name) {
  const bytes = readCatalogue();
  const start = bytes.indexOf(`\n\t\t"${name}": {`);
  if (start < 0) throw new Error(`there is no stock drawing named "${name}"`);
  const end = bytes.indexOf('\n\t\t}', start);
  return JSON.parse(`{${bytes.toString('utf8', start, end)}}}`)[name];
}

const bodies = new Map();

function bodyOf(name) {
  if (!bodies.has(name)) {
    const { body, parent } = entryOf(name);
    bodies.set(name, parent ? bodyOf(parent) : body);
  }
  return bodies.get(name);
}

/** Adds the definitions of the stock drawings that an SVG text refers to. */
function withStock(svg) {
  const names = new Set([...svg.matchAll(/href="#stock-([^"]+)"/g)].map((match) => match[1]));
  const bodyList = [...names].map((name) => `<g id="stock-${name}">${bodyOf(name)}</g>`);
  return svg.replace(/<\/svg>$/, () => `<defs>${bodyList.join('')}</defs></svg>`);
}

function stockNames() {
  const entries = readCatalogue()
    .toString('latin1')
    .matchAll(/\n\t\t"([^"]+)": \{/g);
  return [...entries].map((match) => match[1]);
}

module.exports = { withStock, stockNames };
