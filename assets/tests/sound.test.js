const assert = require('node:assert/strict');
const { test } = require('node:test');
const { accompany, effects, fx, layers, tune, voices } = require('../kit/sound');
const steady = require('../kit/sound/effects/steady');
const { decode, loudness, peak } = require('../kit/sound/master');
const { parsePart } = require('../kit/sound/score');
const { RATE, decibels, samples } = require('../kit/sound/signal');

const effect = (recipe) => effects({ 'a.mp3': recipe })[0];
const voice = (line) => voices({ 'a.mp3': line })[0];
const marimba = (...parts) =>
  tune('a.mp3', { tempo: 120, tracks: parts.map((notes) => ({ instrument: 'marimba', notes })) });

async function listen(output, channels = 1) {
  const [signal] = await decode(await output.make(), channels);
  return signal;
}

function assertSeamless(signal, seconds, what) {
  assert.equal(signal.length, samples(seconds), what);
  const steepest = peak([signal.subarray(1).map((value, i) => value - signal[i])]);
  assert.ok(Math.abs(signal[0] - signal.at(-1)) < steepest, `${what} clicks at the join`);
}

test('every effect starts at once and is heard, but below the voice', async () => {
  const spoken = loudness([await listen(voice('Great job!'))]);
  for (const [name, recipe] of Object.entries(fx)) {
    const signal = await listen(effect(recipe()));
    assert.ok(peak([signal.subarray(0, samples(0.03))]) > decibels(-45), `${name} starts late`);
    assert.ok(loudness([signal]) < spoken, `${name} drowns the voice`);
    assert.ok(loudness([signal]) > spoken * decibels(-20), `${name} is too faint`);
  }
});

test('loops keep their exact length and join smoothly after decoding', async () => {
  for (const name of Object.keys(steady)) {
    const recipe = fx[name]({ loop: true, seconds: 1.3, pitch: 1 });
    assertSeamless(await listen(effect(recipe)), 1.3, name);
  }
});

test("a tune's last note rings on into its start", async () => {
  const signal = await listen(marimba('. | . . . . . . . C4'), 2);
  assertSeamless(signal, 4, 'the tune');
  assert.ok(peak([signal.subarray(0, samples(0.1))]) > decibels(-45));
});

test('a voice line hurries to meet its limit', async () => {
  const words = 'Pour the mixture into the bowl.';
  const maxSeconds = (0.8 * (await listen(voice(words))).length) / RATE;
  const seconds = (await listen(voice({ words, maxSeconds }))).length / RATE;
  assert.ok(seconds <= maxSeconds && seconds > 0.8 * maxSeconds);
});

test('a faulty sound is refused', async () => {
  const cases = [
    [effect(fx.pop({ volume: -70 })), /silent/],
    [effect(fx.chime({ volume: 20 })), /clips/],
    [effect(layers([fx.motor(), fx.pop()], { loop: true })), /pop cannot loop/],
    [voice({ words: 'These are far too many words to say.', maxSeconds: 0.5 }), /fewer words/],
    [marimba('. | .'), /silent/],
    [marimba('C4 H4'), /"H4" is not a note/],
    [marimba('C4 | C4 | C4', 'E4 | E4'), /do not divide/],
  ];
  for (const [output, message] of cases) {
    await assert.rejects(output.make(), message);
  }
});

test('the notation holds notes across bars and spells out chords', () => {
  assert.deepEqual(parsePart('C4 . Bb3+F#4 - | - .').notes, [
    { key: 60, start: 0, length: 0.25 },
    { key: 58, start: 0.5, length: 1 },
    { key: 66, start: 0.5, length: 1 },
  ]);
  assert.equal(accompany('Am | C G', '1 3+5 8 -', 'G3'), 'A3 C4+E4 A4 - | C4 E4+G4 G4 -');
});

test('a new version of the encoder, the voice or the synthesiser makes its sounds anew', () => {
  const { execFileSync } = require('node:child_process');
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');

  // Each kind of sound in a fresh process, which asks for the versions once.
  const script = `
    const { effects, fx, tune, voices } = require(${JSON.stringify(path.join(__dirname, '../kit/sound'))});
    const { digest } = require(${JSON.stringify(path.join(__dirname, '../pipeline/cache'))});
    const outputs = {
      effect: effects({ 'a.mp3': fx.pop() })[0],
      voice: voices({ 'a.mp3': 'Yum' })[0],
      tune: tune('a.mp3', { tempo: 120, tracks: [{ instrument: 'marimba', notes: 'C4' }] }),
    };
    console.log(JSON.stringify(Object.fromEntries(Object.entries(outputs).map(([k, o]) => [k, digest(o.key)]))));`;
  const keysWith = (env) =>
    JSON.parse(execFileSync(process.execPath, ['-e', script], { env: { ...process.env, ...env } }));

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wembleton-tools-'));
  try {
    const before = keysWith({});
    const changed = (program) => {
      for (const other of fs.readdirSync(folder)) fs.rmSync(path.join(folder, other));
      fs.writeFileSync(path.join(folder, program), '#!/bin/sh\necho "a later version"\n', {
        mode: 0o755,
      });
      return keysWith({ PATH: `${folder}${path.delimiter}${process.env.PATH}` });
    };
    const table = [
      ['lame', { effect: true, voice: true, tune: true }],
      ['festival', { effect: false, voice: true, tune: false }],
      ['fluidsynth', { effect: false, voice: false, tune: true }],
    ];
    for (const [program, remade] of table) {
      const after = changed(program);
      for (const kind of Object.keys(remade)) {
        assert.equal(after[kind] !== before[kind], remade[kind], `${kind} after a new ${program}`);
      }
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
