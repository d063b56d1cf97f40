// Words as shapes.
const fs = require('node:fs');
const gameFonts = require('../../pipeline/font_files');
const { palette, lighten, darken } = require('./color');
const { lifted } = require('./compose');
const { flat, edge, downward } = require('./paint');
const { path, union } = require('./shapes');

const NOTO = '/usr/share/fonts';
const FACES = {
  title: [gameFonts.title],
  round: [gameFonts.round],
  arabic: [`${NOTO}/truetype/noto/NotoSansArabic-Bold.ttf`],
  devanagari: [`${NOTO}/truetype/noto/NotoSansDevanagari-Bold.ttf`],
  cjk: [`${NOTO}/opentype/noto/NotoSansCJK-Bold.ttc`, 'NotoSansCJKjp-Bold'],
};
const LINE_HEIGHT = 1.12;

const opened = new Map();

function faceNamed(font) {
  if (!FACES[font]) throw new Error(`there is no font named "${font}"`);
  const [file, member] = FACES[font];
  if (!fs.existsSync(file)) throw new Error(`the font ${file} is missing: run scripts/setup`);
  if (!opened.has(font)) opened.set(font, require('fontkit').openSync(file, member));
  return opened.get(font);
}

function lineOf(words, font, size) {
  const face = faceNamed(font);
  const { glyphs, positions, advanceWidth } = face.layout(words);
  const zoom = size / face.unitsPerEm;
  let pen = -advanceWidth / 2;
  return glyphs.flatMap((glyph, i) => {
    if (glyph.id === 0) throw new Error(`the font "${font}" lacks a letter of "${words}"`);
    const { xOffset, yOffset, xAdvance } = positions[i];
    const data = glyph.path
      .translate(pen + xOffset, yOffset)
      .scale(zoom)
      .toSVG();
    pen += xAdvance;
    return data ? [path(data)] : [];
  });
}

/** The shape of some words, centred on (x, y), shrunk to `width` and bent up by `arch` pixels. */
function text(words, x, y, size, { font = 'title', width = Infinity, arch = 0 } = {}) {
  const lines = String(words).split('\n');
  const block = union(
    lines.map((line, i) => union(lineOf(line, font, size)).move(0, -i * size * LINE_HEIGHT)),
  );
  const bent = block.warp((u, v) => [u, v - arch * ((2 * (u - block.x)) / block.width) ** 2]);
  return bent.scale(Math.min(1, width / bent.width)).move(x - bent.x, y - bent.y);
}

/** Chunky display lettering: a pale face on a thick coloured border. Takes the options of `text`. */
function lettering(
  words,
  x,
  y,
  size,
  color = palette.berry,
  { face = palette.white, ...options } = {},
) {
  const shape = text(words, x, y, size, options);
  const border = size * 0.2;
  const backing = [0.08, 0.04].map((drop) =>
    edge(shape.move(0, -size * drop), darken(color, 0.38), border),
  );
  return [
    lifted([backing, edge(shape, downward(color, darken(color, 0.12)), border)], size * 0.04),
    flat(shape.move(0, -size * 0.03), darken(color, 0.35)),
    flat(shape, downward(lighten(face, 0.6), face, darken(face, 0.06))),
  ];
}

module.exports = { text, lettering };
