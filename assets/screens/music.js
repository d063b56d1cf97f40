// The two background tunes.
const { accompany, rest, tune } = require('../kit/sound');

const join = (...sections) => sections.join(' | ');

// "Poolside": a calypso in C. Verse, verse, bridge, verse.
function poolside() {
  const call = `
    E5 -  G5 E5 .  C5 D5 E5 | F5 -  A5 F5 .  C5 F5 A5 | G5 -  D5 G5 .  F5 E5 D5 |
    E5 -  C5 G4 -  -  .  .  | E5 -  G5 E5 .  C5 E5 G5 | A5 -  C6 A5 .  F5 G5 A5`;
  const verseOpen = join(call, 'G5 - E5 C5 . E5 G5 E5 | D5 - - - . G4 C5 D5');
  const verseClosed = join(call, 'G5 - E5 G5 . F5 D5 B4 | C5 - - - . . . .');
  const bridge = `
    A5 -  -  G5 F5 -  A5 -  | G5 -  -  E5 C5 -  E5 -  | F5 -  -  E5 D5 -  F5 -  |
    E5 -  F5 G5 -  -  .  .  | A5 -  -  B5 C6 -  A5 -  | G5 -  -  E5 C6 -  G5 -  |
    F#5 - -  A5 D5 -  F#5 - | G5 -  -  -  F5 -  D5 -`;

  const callChords = 'C | F | G | C | C | F';
  const openChords = join(callChords, 'C | G');
  const closedChords = join(callChords, 'C G | C');
  const bridgeChords = 'F | C | Dm | C | F | C | D | G';
  const chords = join(openChords, closedChords, bridgeChords, closedChords);

  return tune('main screen.mp3', {
    tempo: 120,
    tracks: [
      { instrument: 'steelDrums', notes: join(verseOpen, rest(16), verseClosed), volume: 0.8 },
      { instrument: 'marimba', notes: join(verseOpen, verseClosed, rest(16)), pan: -0.2 },
      { instrument: 'flute', notes: join(rest(16), bridge, rest(8)), volume: 0.65, pan: 0.15 },
      {
        instrument: 'glockenspiel',
        notes: join(rest(8), verseClosed, rest(8), verseClosed),
        transpose: 12,
        volume: 0.4,
        pan: 0.3,
      },
      {
        instrument: 'guitar',
        notes: accompany(chords, '. 1+3+5 . 1+3+5 . 1+3+5 1+3+5 .', 'G3'),
        volume: 0.5,
        pan: -0.4,
      },
      { instrument: 'bass', notes: accompany(chords, '1 - . 5 1 - 5 .', 'F2'), volume: 0.7 },
      { instrument: 'drums', notes: 'kick . . rim kick . rim .', volume: 0.5 },
      { instrument: 'drums', notes: 'shaker '.repeat(8), volume: 0.4 },
      { instrument: 'drums', notes: '. | . . . . . bongo conga conga', volume: 0.45 },
    ],
  });
}

// "What Shall We Make?": a stroll in F. Verse, bridge, verse.
function whatShallWeMake() {
  const verse = `
    C5 .  A4 C5 F5 .  A5 .  | F5 E5 D5 E5 F5 -  .  .  | D5 .  Bb4 D5 F5 . Bb5 . |
    G5 F5 E5 F5 G5 -  .  .  | A5 .  A5 G5 F5 .  C5 .  | D5 .  F5 .  Bb5 - A5 G5 |
    A5 .  F5 .  G5 .  E5 .  | F5 -  C5 A4 F4 -  .  .`;
  const bridge = `
    D5 -  F5 -  D5 C5 Bb4 - | C5 -  F5 -  C5 Bb4 A4 - | Bb4 - D5 -  G5 -  F5 D5 |
    E5 -  C5 -  G4 -  .  .  | D5 -  F5 -  Bb5 - F5 D5 | C5 -  F5 -  A5 -  F5 C5 |
    B4 -  D5 -  G5 -  F5 -  | E5 -  G5 -  C5 -  .  .`;

  const verseChords = 'F | Dm | Bb | C | F | Bb | F C | F';
  const chords = join(verseChords, 'Bb | F | Gm | C | Bb | F | G | C', verseChords);

  return tune('level screen.mp3', {
    tempo: 112,
    tracks: [
      { instrument: 'xylophone', notes: join(verse, rest(8), verse), pan: 0.15 },
      { instrument: 'vibraphone', notes: join(verse, rest(8), verse), volume: 0.85 },
      { instrument: 'clarinet', notes: join(rest(8), bridge, rest(8)), volume: 0.5, pan: -0.15 },
      { instrument: 'ocarina', notes: join(rest(16), verse), volume: 0.45, pan: -0.3 },
      {
        instrument: 'pizzicato',
        notes: accompany(chords, '. 1+3+5 . 1+3+5', 'A3'),
        volume: 0.5,
        pan: -0.4,
      },
      {
        instrument: 'celesta',
        notes: accompany(chords, '1 5 8 5 3 5 8 5', 'F3'),
        volume: 0.4,
        pan: 0.4,
      },
      { instrument: 'bassoon', notes: accompany(chords, '1 . . . 5 . . .', 'F2'), volume: 0.65 },
      { instrument: 'drums', notes: 'kick . tambourine . kick . tambourine block', volume: 0.35 },
    ],
  });
}

module.exports = [poolside(), whatShallWeMake()];
