// The notation for tunes.
//
// A part is a string of bars divided by "|". A bar is a row of equal steps divided by blanks, as
// many as its rhythm needs. A step is a note ("C5", "F#4", "Bb3", or a drum's name), several
// joined by "+", "-" to hold the step before it, or "." for a rest.

const LETTERS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1 };
const NOTE_NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

// General MIDI percussion keys.
const DRUMS = {
  kick: 36,
  rim: 37,
  snare: 38,
  clap: 39,
  hat: 42,
  tambourine: 54,
  bongo: 60,
  conga: 63,
  shaker: 70,
  claves: 75,
  block: 76,
  triangle: 81,
};

/** The MIDI key of a note or drum; "C4" is 60. */
function keyOf(note) {
  if (note in DRUMS) {
    return DRUMS[note];
  }
  const match = /^([A-G])([#b]?)(\d)$/.exec(note);
  if (!match) {
    throw new Error(`"${note}" is not a note`);
  }
  const [, letter, accidental, octave] = match;
  return 12 * (Number(octave) + 1) + LETTERS[letter] + ACCIDENTALS[accidental];
}

const nameOf = (key) => `${NOTE_NAMES[key % 12]}${Math.floor(key / 12) - 1}`;

const stepsOf = (bar) => bar.trim().split(/\s+/);

const barsOf = (part) => part.split('|').filter((bar) => bar.trim() !== '');

/** Returns the number of bars and the notes, whose `start` and `length` are measured in bars. */
function parsePart(part) {
  const bars = barsOf(part).map(stepsOf);
  const notes = [];
  let sounding = [];
  bars.forEach((steps, bar) => {
    steps.forEach((step, index) => {
      if (step !== '-') {
        const start = bar + index / steps.length;
        const names = step === '.' ? [] : step.split('+');
        sounding = names.map((name) => ({ key: keyOf(name), start, length: 0 }));
        notes.push(...sounding);
      }
      sounding.forEach((note) => (note.length += 1 / steps.length));
    });
  });
  return { bars: bars.length, notes };
}

/**
 * Writes a part that plays `pattern` over each chord of `chords` ("C | Am | F G"). In the pattern,
 * 1, 3, 5 and 8 stand for the chord's notes, counted from its first root at or above `lowest`.
 */
function accompany(chords, pattern, lowest) {
  const steps = stepsOf(pattern);
  const floor = keyOf(lowest);

  const playOver = (chord, step) => {
    const minor = chord.endsWith('m');
    const pitchClass = keyOf(`${minor ? chord.slice(0, -1) : chord}9`);
    const root = floor + ((pitchClass - floor) % 12);
    const intervals = { 1: 0, 3: minor ? 3 : 4, 5: 7, 8: 12 };
    return step.replace(/\d/g, (degree) => nameOf(root + intervals[degree]));
  };

  const writeBar = (bar) => {
    const names = stepsOf(bar);
    const chordAt = (index) => names[Math.floor((index * names.length) / steps.length)];
    return steps.map((step, index) => playOver(chordAt(index), step)).join(' ');
  };
  return barsOf(chords).map(writeBar).join(' | ');
}

/** `count` silent bars. */
const rest = (count) => Array(count).fill('.').join(' | ');

module.exports = { keyOf, parsePart, accompany, rest };
