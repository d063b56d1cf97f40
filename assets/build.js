#!/usr/bin/env node
// Builds every picture, sound and data file into one flat folder.
const path = require('node:path');
const { parseArgs } = require('node:util');
const { build } = require('./pipeline/build');
const { Progress } = require('./pipeline/progress');

const USAGE = 'usage: node assets/build.js --out FOLDER [--area NAME] [--jobs N]';

async function main() {
  const text = { type: 'string' };
  const { values } = parseArgs({ options: { out: text, area: text, jobs: text } });
  // The scripts' JOBS limits the pictures and sounds made at once, as it limits the compiler.
  const asked = values.jobs ?? (process.env.JOBS || undefined);
  const jobs = asked === undefined ? undefined : Number(asked);
  if (!values.out || (jobs !== undefined && !(Number.isInteger(jobs) && jobs > 0))) {
    throw new Error(USAGE);
  }
  const started = Date.now();
  const out = path.resolve(values.out);
  const { total, made, removed } = await build({
    root: __dirname,
    out,
    area: values.area,
    jobs,
    progress: new Progress(),
  });
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`assets: ${total} files, ${made} made, ${removed} removed, ${seconds} s`);
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
