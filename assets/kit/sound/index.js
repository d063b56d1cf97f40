// The sound kit: tables of voice lines and effects, and tunes. See docs/making-sound.md.
const fs = require('node:fs');
const path = require('node:path');
const { output, versionOf } = require('../output');
const { renderTune } = require('./band');
const { accompany, rest } = require('./score');
const { renderSpeech } = require('./speech');
const { fx, layers, renderEffect } = require('./synthesis');
const { toolVersions } = require('./tools');

/**
 * Makes outputs that are remade when their description, the code of their renderer or the
 * versions of the programs that it runs change.
 */
function maker(render, ownFiles, tools = []) {
  const files = ['signal.js', 'tools.js', 'master.js', ...ownFiles];
  const code = versionOf(...files.map((file) => path.join(__dirname, file)));
  return (name, description) =>
    output(name, [code, toolVersions('encoder', ...tools), description], () => render(description));
}

const library = fs.readdirSync(path.join(__dirname, 'effects')).map((file) => `effects/${file}`);
const spoken = maker(renderSpeech, ['speech.js'], ['voice']);
const effect = maker(renderEffect, ['synthesis.js', 'score.js', ...library.sort()]);
const tune = maker(renderTune, ['band.js', 'score.js'], ['music']);

/** From file name to the words, or to `{ words, maxSeconds, raise, volume }`. */
function voices(table) {
  return Object.entries(table).map(([name, line]) =>
    spoken(name, typeof line === 'string' ? { words: line } : line),
  );
}

/** From file name to a recipe made with `fx` or `layers`. */
function effects(table) {
  return Object.entries(table).map(([name, recipe]) => effect(name, recipe));
}

module.exports = { voices, effects, fx, layers, tune, accompany, rest };
