#!/usr/bin/env node
// Writes the voice lines that tell a child what to do into FILE, one file name to a line, for
// playtest --hints. Cheers and misses say nothing of the next gesture, and are left out.
const fs = require('node:fs');
const path = require('node:path');
const { collect } = require('../../assets/pipeline/sources');

const CHEERS = new Set(
  ('amazing awesome beautiful bravo brilliant delicious done excellent fabulous fantastic good ' +
    "great job nice not oh one oops perfect quite splendid super tasty that that's uh very well " +
    'wonderful work wow again try')
    .split(' '),
);

function isCheer(words) {
  return words
    .toLowerCase()
    .split(/[^a-z']+/)
    .every((word) => word === '' || CHEERS.has(word));
}

const [file] = process.argv.slice(2);
if (!file) throw new Error('usage: voice_lines.js FILE');
const lines = collect(path.join(__dirname, '../../assets')).filter(({ key }) => {
  const words = Array.isArray(key) ? key[1]?.words : undefined;
  return typeof words === 'string' && !isCheer(words);
});
fs.writeFileSync(file, lines.map(({ name }) => `${name}\n`).join(''));
