#!/usr/bin/env node
// Lays pictures out on one sheet, to be looked at.
const path = require('node:path');
const { parseArgs } = require('node:util');
const { forEachOutput } = require('./pipeline/build');
const { defaultCacheFolder, obtain, writeAtomically } = require('./pipeline/cache');
const { contactSheet, sceneSheet } = require('./pipeline/sheets');
const { collect, outputsOf } = require('./pipeline/sources');
const { stockNames } = require('./pipeline/stock');

const USAGE = `usage: node assets/sheet.js [PATTERN] [options]
  PATTERN       a regular expression for the pictures' names
  --area NAME   only this folder or module, such as "framework" or "burger_pizza/burger"
  --scene       put cut pictures back together on the canvas, in the order declared
  --kit         the kit's samples in place of the game's pictures
  --stock       the stock drawings whose names match
  --cell N      the size of a cell in pixels (default: to suit the number of pictures)
  --out FILE    default: build/sheet.png`;
const MOST_PICTURES = 300;
const JOBS = 3;

function candidates({ kit, stock, area }) {
  if (kit) return outputsOf(__dirname, 'kit/samples.js');
  if (!stock) return collect(__dirname, area);
  const draw = require('./kit/draw');
  return stockNames()
    .filter((name) => !/-(light|medium|dark)$/.test(name))
    .map((name) => draw.picture(`${name}.png`, 128, 128, draw.stock(name, 0, 0, 128)));
}

async function main() {
  const [text, flag] = [{ type: 'string' }, { type: 'boolean' }];
  const options = {
    area: text,
    cell: text,
    out: text,
    scene: flag,
    kit: flag,
    stock: flag,
    help: flag,
  };
  const { values, positionals } = parseArgs({ options, allowPositionals: true });
  if (values.help) return console.log(USAGE);

  const pattern = new RegExp(positionals[0] ?? '', 'i');
  const pictures = candidates(values).filter(({ name, placement }) => {
    return name.endsWith('.png') && pattern.test(name) && (placement || !values.scene);
  });
  if (pictures.length === 0 || pictures.length > MOST_PICTURES) {
    throw new Error(
      `${pictures.length} pictures match; a sheet takes 1 to ${MOST_PICTURES}\n${USAGE}`,
    );
  }
  async function load(picture) {
    picture.bytes = (await obtain(defaultCacheFolder(), picture)).bytes;
  }
  await forEachOutput(pictures, load, JOBS);

  const out = path.resolve(values.out ?? path.join(__dirname, '../build/sheet.png'));
  writeAtomically(
    out,
    await (values.scene ? sceneSheet(pictures) : contactSheet(pictures, Number(values.cell))),
  );
  const kibibytes = Math.round(pictures.reduce((sum, { bytes }) => sum + bytes.length, 0) / 1024);
  console.log(`${out}: ${pictures.length} pictures, ${kibibytes} KiB`);
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
