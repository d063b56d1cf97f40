// Turns SVG into a small PNG. Runs in a process of its own: see render.js.
const { Resvg } = require('@resvg/resvg-js');
const sharp = require('sharp');
const { withStock } = require('./stock');

sharp.concurrency(1);
sharp.cache(false);

// Filter edges are jagged unless drawn larger and scaled down. Backgrounds are too costly for that.
const SUPERSAMPLE = 2;
const LARGEST_SUPERSAMPLED_AREA = 1000 * 1000;
// Root-mean-square error, in levels of 255, above which 256 colours would show bands.
const WORST_PALETTE_ERROR = 3.2;
const WIDEST_MARGIN = 1500;
const OPTIONS = { font: { loadSystemFonts: false }, logLevel: 'off' };

function documentOf(body, left, top, width, height) {
  const box = `width="${width}" height="${height}" viewBox="${left} ${top} ${width} ${height}"`;
  return `<svg xmlns="http://www.w3.org/2000/svg" ${box}>${body}</svg>`;
}

/** The renderer drops or aborts on groups far outside its view, so the view grows towards them. */
function marginsFor({ body, width, height, roomy }) {
  const box = new Resvg(withStock(documentOf(body, 0, 0, width, height)), OPTIONS).getBBox();
  if (!box) return { left: 0, top: 0, right: 0, bottom: 0 };
  const spare = roomy ? Math.max(width, height) : 0;
  const margin = (overhang, side) => {
    return spare + (overhang > side / 2 ? Math.min(Math.ceil(overhang), WIDEST_MARGIN) : 0);
  };
  return {
    left: margin(-box.x, width),
    top: margin(-box.y, height),
    right: margin(box.x + box.width - width, width),
    bottom: margin(box.y + box.height - height, height),
  };
}

/** The job with its visible content centred and scaled to fit, measured on a rough rendering. */
function fit(job) {
  const [reach, zoom, faint] = [1400, 0.4, 12];
  const svg = withStock(documentOf(job.body, -reach, -reach, 2 * reach, 2 * reach));
  const { pixels, width } = new Resvg(svg, {
    ...OPTIONS,
    fitTo: { mode: 'zoom', value: zoom },
  }).render();
  let [left, right, top, bottom] = [Infinity, -Infinity, Infinity, -Infinity];
  for (let i = 0; i < pixels.length / 4; i++) {
    if (pixels[i * 4 + 3] <= faint) continue;
    left = Math.min(left, i % width);
    right = Math.max(right, (i % width) + 1);
    top = Math.min(top, Math.floor(i / width));
    bottom = Math.floor(i / width) + 1;
  }
  if (left > right) return job;
  const room = (side) => (side - 2 * job.fitMargin) * zoom;
  const scale = Math.min(room(job.width) / (right - left), room(job.height) / (bottom - top));
  const [x, y] = [left + right, top + bottom].map((sum) => sum / 2 / zoom - reach);
  const transform = `translate(${job.width / 2} ${job.height / 2}) scale(${scale}) translate(${-x} ${-y})`;
  return { ...job, body: `<g transform="${transform}">${job.body}</g>` };
}

/** Straight-alpha RGBA pixels of a job. */
function pixelsOf(job) {
  const { body, width, height } = job;
  const { left, top, right, bottom } = marginsFor(job);
  const zoom = width * height > LARGEST_SUPERSAMPLED_AREA ? 1 : SUPERSAMPLE;
  const svg = documentOf(body, -left, -top, left + width + right, top + height + bottom);
  const fitTo = { mode: 'zoom', value: zoom };
  const image = new Resvg(withStock(svg), { ...OPTIONS, fitTo }).render();
  const [source, stride] = [image.pixels, image.width * 4];

  const pixels = new Uint8ClampedArray(width * height * 4);
  const sum = new Uint32Array(4);
  for (let y = 0, to = 0; y < height; y++) {
    for (let x = 0; x < width; x++, to += 4) {
      sum[0] = sum[1] = sum[2] = sum[3] = 0;
      for (let row = 0; row < zoom; row++) {
        const from = ((y + top) * zoom + row) * stride + (x + left) * zoom * 4;
        for (let i = 0; i < zoom * 4; i++) sum[i & 3] += source[from + i];
      }
      pixels[to + 3] = sum[3] / (zoom * zoom);
      if (pixels[to + 3] === 0) continue;
      for (let i = 0; i < 3; i++) pixels[to + i] = (sum[i] * 255) / sum[3];
    }
  }
  return pixels;
}

/** The error over the visible pixels, as they look once blended. */
function visibleError(wanted, got) {
  let squares = 0;
  let count = 0;
  for (let at = 0; at < wanted.length; at += 4) {
    if (wanted[at + 3] === 0) continue;
    for (let i = at; i < at + 3; i++) {
      squares += ((wanted[i] * wanted[at + 3] - got[i] * got[at + 3]) / 255) ** 2;
    }
    count += 3;
  }
  return Math.sqrt(squares / Math.max(count, 1));
}

async function rasterise(job) {
  const pixels = pixelsOf(job.fitMargin === undefined ? job : fit(job));
  if (!job.blank && !pixels.some((value, at) => at % 4 === 3 && value > 0)) {
    throw new Error('the picture is blank (if that is meant, declare it with { blank: true })');
  }
  const image = () => sharp(pixels, { raw: { width: job.width, height: job.height, channels: 4 } });
  if (!job.exact) {
    const indexed = await image()
      .png({ palette: true, effort: 7, dither: 0.7, compressionLevel: 9 })
      .toBuffer();
    const decoded = await sharp(indexed).ensureAlpha().raw().toBuffer();
    if (visibleError(pixels, decoded) <= WORST_PALETTE_ERROR) return indexed;
  }
  return image().png({ compressionLevel: 7, adaptiveFiltering: true }).toBuffer();
}

process.on('message', async (job) => {
  try {
    process.send({ png: await rasterise(job), memory: process.memoryUsage.rss() });
  } catch (error) {
    process.send({ error: error.message });
  }
});
