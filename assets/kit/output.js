// The kinds of output that a source module can export.
const fs = require('node:fs');
const { digest } = require('../pipeline/cache');

/**
 * One file of the game. `make` gives its bytes (a buffer or a string, or a promise of one) and
 * throws to fail the build. `key` is a string, buffer or JSON value that holds everything the bytes
 * depend on: `make` runs only for a key that the cache has not seen.
 */
function output(name, key, make) {
  return { name, key, make };
}

function textFile(name, text) {
  return output(name, `text:${text}`, () => text);
}

function jsonFile(name, value) {
  return textFile(name, `${JSON.stringify(value)}\n`);
}

function copiedFile(name, file) {
  const bytes = fs.readFileSync(file);
  return output(name, bytes, () => bytes);
}

/** A hash of some files, for the key of an output that must be remade when its maker changes. */
function versionOf(...files) {
  return digest(files.map((file) => digest(fs.readFileSync(file))));
}

module.exports = { output, textFile, jsonFile, copiedFile, versionOf };
