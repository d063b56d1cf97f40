// Ready-made drawings from outside sets.
const fs = require('node:fs');
const { at } = require('./compose');

const STOCK_SIZE = 32;

/** A stock drawing, centred on (x, y). Takes the options of `at`. */
function stock(name, x, y, size, options) {
  const zoom = size / STOCK_SIZE;
  const upright = `scale(${zoom} ${-zoom}) translate(${-STOCK_SIZE / 2} ${-STOCK_SIZE / 2})`;
  return at(x, y, `<use href="#stock-${name}" transform="${upright}"/>`, options);
}

/** A country's flag by its two-letter code, 4:3, centred on (x, y). */
function flag(code, x, y, width) {
  const source = fs.readFileSync(require.resolve(`flag-icons/flags/4x3/${code}.svg`), 'utf8');
  const frame = `<svg x="${-width / 2}" y="${-width * 0.375}" width="${width}" height="${width * 0.75}"`;
  return at(x, y, source.replace('<svg', frame), { scale: [1, -1] });
}

module.exports = { stock, flag };
