// Tunes to sound, through a MIDI file and fluidsynth.

const { existsSync } = require('node:fs');
const { writeFile } = require('node:fs/promises');
const { LEVELS, master } = require('./master');
const { parsePart } = require('./score');
const { fade, RATE, samples, seededRandom } = require('./signal');
const { FLOAT32, readPcm, run, withScratchFiles } = require('./tools');

// Where Debian's fluid-soundfont-gm puts it.
const SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2';

// General MIDI programs.
const INSTRUMENTS = {
  piano: 0,
  celesta: 8,
  glockenspiel: 9,
  musicBox: 10,
  vibraphone: 11,
  marimba: 12,
  xylophone: 13,
  accordion: 21,
  guitar: 24,
  bass: 32,
  pizzicato: 45,
  harp: 46,
  strings: 48,
  trumpet: 56,
  tuba: 58,
  bassoon: 70,
  clarinet: 71,
  flute: 73,
  ocarina: 79,
  kalimba: 108,
  steelDrums: 114,
  drums: 0,
};

const DRUM_CHANNEL = 9;
const TICKS_PER_BEAT = 480;
const NOTE_OFF = 0x80;
const NOTE_ON = 0x90;
const CONTROL = 0xb0;
const PROGRAM = 0xc0;
const VOLUME_CONTROL = 7;
const PAN_CONTROL = 10;
const REVERB_CONTROL = 91;
const REVERB = 45;
// The share of its step for which a note is held.
const LEGATO = 0.9;
// Time for the last notes and the room to die away.
const RING_SECONDS = 2.5;

/** The MIDI events of one track as [tick, ...bytes]. A short part repeats to fill the tune. */
function trackEvents(track, index, bars, beats) {
  const { instrument, volume = 1, pan = 0, transpose = 0, part } = track;
  if (!(instrument in INSTRUMENTS)) {
    throw new Error(`there is no instrument "${instrument}"`);
  }
  if (bars % part.bars !== 0) {
    throw new Error(`the ${part.bars} bars of the ${instrument} do not divide the tune's ${bars}`);
  }

  const melodicChannel = index < DRUM_CHANNEL ? index : index + 1;
  const channel = instrument === 'drums' ? DRUM_CHANNEL : melodicChannel;
  const tickOf = (bar) => Math.round(bar * beats * TICKS_PER_BEAT);
  const random = seededRandom(index);
  const events = [
    [0, PROGRAM | channel, INSTRUMENTS[instrument]],
    [0, CONTROL | channel, VOLUME_CONTROL, 110],
    [0, CONTROL | channel, PAN_CONTROL, Math.round(64 + 63 * pan)],
    [0, CONTROL | channel, REVERB_CONTROL, REVERB],
  ];
  for (let first = 0; first < bars; first += part.bars) {
    for (const { key, start, length } of part.notes) {
      // Leaning on the beat, a little unevenly, keeps the playing from sounding mechanical.
      const accent = tickOf(start) % TICKS_PER_BEAT === 0 ? 100 : 88;
      const velocity = Math.min(127, Math.round((accent + random(-5, 5)) * Math.sqrt(volume)));
      const end = first + start + length * LEGATO;
      events.push([tickOf(first + start), NOTE_ON | channel, key + transpose, velocity]);
      events.push([tickOf(end), NOTE_OFF | channel, key + transpose, 0]);
    }
  }
  return events;
}

function variableLength(value) {
  const bytes = [value & 0x7f];
  for (let high = value >> 7; high > 0; high >>= 7) {
    bytes.unshift(0x80 | (high & 0x7f));
  }
  return bytes;
}

const bigEndian = (value, count) =>
  Array.from({ length: count }, (_, i) => (value >> (8 * (count - 1 - i))) & 0xff);

function midiFile(events, tempo, seconds) {
  const setTempo = [0, 0xff, 0x51, 3, ...bigEndian(Math.round(60e6 / tempo), 3)];
  const endOfTrack = [Math.ceil((seconds * tempo * TICKS_PER_BEAT) / 60), 0xff, 0x2f, 0];
  const ordered = [setTempo, ...events, endOfTrack].sort((a, b) => a[0] - b[0]);
  const track = ordered.flatMap(([tick, ...bytes], i) => [
    ...variableLength(tick - (ordered[i - 1]?.[0] ?? 0)),
    ...bytes,
  ]);
  const chunk = (name, bytes) => [...Buffer.from(name), ...bigEndian(bytes.length, 4), ...bytes];
  const header = [...bigEndian(0, 2), ...bigEndian(1, 2), ...bigEndian(TICKS_PER_BEAT, 2)];
  return Buffer.from([...chunk('MThd', header), ...chunk('MTrk', track)]);
}

function perform(midi) {
  if (!existsSync(SOUND_FONT)) {
    throw new Error('fluid-soundfont-gm is not installed; run scripts/setup');
  }
  return withScratchFiles(async (file) => {
    await writeFile(file('tune.mid'), midi);
    await run('fluidsynth', [
      ...['-niq', '-r', RATE, '--chorus=no', '-o', 'synth.dynamic-sample-loading=1'],
      ...['-T', 'raw', '-O', 'float', '-F', file('tune.raw'), SOUND_FONT, file('tune.mid')],
    ]);
    return readPcm(file('tune.raw'), 2, FLOAT32);
  });
}

/** Lays what rings on after the last bar over the first, as it is heard when the tune repeats. */
function wrapAround(signal, seconds) {
  const loop = new Float32Array(samples(seconds));
  signal.forEach((value, i) => (loop[i % loop.length] += value));
  return loop;
}

async function renderTune({ tempo, beats = 4, loop = true, volume, tracks }) {
  const parsed = tracks.map((track) => ({ ...track, part: parsePart(track.notes) }));
  const bars = Math.max(...parsed.map(({ part }) => part.bars));
  const seconds = (bars * beats * 60) / tempo;
  const events = parsed.flatMap((track, index) => trackEvents(track, index, bars, beats));

  const played = await perform(midiFile(events, tempo, seconds + RING_SECONDS));
  const channels = played
    .map((signal) => fade(signal.subarray(0, samples(seconds + RING_SECONDS)), 1 / RATE, 1))
    .map((signal) => (loop ? wrapAround(signal, seconds) : signal));
  return master(channels, loop ? LEVELS.music : LEVELS.effect, volume);
}

module.exports = { renderTune };
