#!/usr/bin/env node
// Prints the voice lines that tell a child what to do, one file name to a line, for playtest --hints.
// Cheers and misses say nothing of the next gesture, and are left out.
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

for (const { name, key } of collect(path.join(__dirname, '../../assets'))) {
  const words = Array.isArray(key) ? key[1]?.words : undefined;
  if (typeof words === 'string' && !isCheer(words)) console.log(name);
}
