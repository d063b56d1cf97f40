// The two layouts of a sheet. Pictures come as `{ name, bytes, placement }`.
const { Resvg } = require('@resvg/resvg-js');
const fonts = require('./font_files');

const SHEET_WIDTH = 1800;
const CAPTION_HEIGHT = 34;
const GAP = 8;

function png(width, height, body) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">
    <rect width="100%" height="100%" fill="#efe6f2"/>${body}</svg>`;
  const font = { loadSystemFonts: false, fontFiles: [fonts.round] };
  return new Resvg(svg, { font }).render().asPng();
}

function image(bytes, frame) {
  return `<image ${frame} href="data:image/png;base64,${bytes.toString('base64')}"/>`;
}

/** A grid. Each picture lies on a patch of its own size, which shows what its edges cut off. */
function contactSheet(pictures, wantedCell) {
  const cell =
    wantedCell || Math.floor(SHEET_WIDTH / Math.ceil(Math.sqrt(pictures.length * 1.4))) - GAP;
  const columns = Math.max(1, Math.min(pictures.length, Math.floor(SHEET_WIDTH / (cell + GAP))));
  const cells = pictures.map(({ name, bytes }, i) => {
    const [width, height] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
    const zoom = Math.min(1, cell / width, cell / height);
    const [x, y] = [width, height].map((side) => Math.round((cell - side * zoom) / 2));
    const frame = `x="${x}" y="${y}" width="${width * zoom}" height="${height * zoom}"`;
    const captions = [
      name.replace(/\.png$/, '').replace(/[<&\x00-\x1f]/g, '?'),
      `${width} x ${height}`,
    ].map((words, row) => `<text x="${cell / 2}" y="${cell + 14 + row * 14}">${words}</text>`);
    const place = [
      (i % columns) * (cell + GAP) + GAP / 2,
      Math.floor(i / columns) * (cell + CAPTION_HEIGHT) + GAP,
    ];
    return `<g transform="translate(${place})" font-size="13" text-anchor="middle" fill="#5a1f5e">
      <rect ${frame} fill="#c3d3da"/>${image(bytes, frame)}${captions.join('')}</g>`;
  });
  const rows = Math.ceil(pictures.length / columns);
  return png(columns * (cell + GAP), rows * (cell + CAPTION_HEIGHT) + GAP, cells.join(''));
}

/** The canvas as a 9:16 screen shows it, with the 3:4 screen marked. */
function sceneSheet(pictures) {
  const [width, height, canvasHeight] = [768, 1366, 1024];
  const overhang = (height - canvasHeight) / 2;
  const sprites = pictures.map(({ bytes, placement }) => {
    const { x, y, anchor, scale, rotate } = placement;
    const corner = `x="${-anchor[0] * placement.width}" y="${(anchor[1] - 1) * placement.height}"`;
    const frame = `${corner} width="${placement.width}" height="${placement.height}"`;
    const transform = `translate(${x} ${height - overhang - y}) rotate(${rotate}) scale(${scale})`;
    return `<g transform="${transform}">${image(bytes, frame)}</g>`;
  });
  const marks = `<path d="M0 ${overhang}h${width}M0 ${height - overhang}h${width}" stroke="#5a1f5e" stroke-dasharray="4 12"/>`;
  return png(width, height, sprites.join('') + marks);
}

module.exports = { contactSheet, sceneSheet };
