// What the memory game says and plays, and the burst over a pair.
const { burst } = require('../../kit/particles');
const { accompany, effects, fx, rest, tune, voices } = require('../../kit/sound');

const lines = voices({
  "let's play a memory game.mp3": "Let's play a memory game!",
  'bravo.mp3': 'Bravo!',
  'brilliant.mp3': 'Brilliant!',
  'excelllent.mp3': 'Excellent!',
  'fantastic.mp3': 'Fantastic!',
  'a aw.mp3': 'Uh oh!',
  'not that one.mp3': 'Not that one.',
  'ops.mp3': 'Oops!',
  'incorrect.mp3': 'Not quite.',
  'try again.mp3': 'Try again!',
});

const cards = effects({
  // The game deals ten cards a second.
  'CARD ENTRY.mp3': fx.shake({ rate: 10, pitch: -7, loop: true, seconds: 1 }),
  'CARD FLIP.mp3': fx.flip(),
  'match sparkle.mp3': fx.sparkle({ seconds: 0.5, seed: 11, volume: -4 }),
  '1 TIME RIGHT PARTICLE.mp3': fx.chime({ notes: 'G5 B5 D6 G6 B6', gap: 0.06, seconds: 0.9 }),
  'wrong tap.mp3': fx.buzz({ volume: -3 }),
});

// "Where Did It Go?": a tiptoeing waltz in G, calm enough to think to. Verse, bridge, verse.
function whereDidItGo() {
  const verse = `
    B4 D5 G5 | F#5 - D5 | E5 G5 E5 | D5 - . | C5 E5 A5 | G5 - B4 | A4 C5 F#5 | G5 - .`;
  const bridge = `
    E5 . G5 | B5 - G5 | A5 . E5 | C5 - E5 | D5 . G5 | B5 A5 G5 | E5 - C#5 | D5 - .`;
  const verseChords = 'G | D | C | G | Am | Em | D | G';
  const chords = [verseChords, 'Em | G | Am | C | G | Em | A | D', verseChords].join(' | ');

  return tune('Memory_Game music.mp3', {
    tempo: 126,
    beats: 3,
    tracks: [
      { instrument: 'musicBox', notes: [verse, rest(8), verse].join(' | '), pan: 0.15 },
      { instrument: 'kalimba', notes: [verse, bridge, rest(8)].join(' | '), volume: 0.7 },
      { instrument: 'flute', notes: [rest(8), bridge, verse].join(' | '), volume: 0.45, pan: -0.2 },
      {
        instrument: 'pizzicato',
        notes: accompany(chords, '. 3+5 3+5', 'G3'),
        volume: 0.5,
        pan: -0.4,
      },
      { instrument: 'bass', notes: accompany(chords, '1 - .', 'E2'), volume: 0.6 },
      { instrument: 'drums', notes: '. shaker shaker', volume: 0.3 },
    ],
  });
}

module.exports = [
  lines,
  cards,
  whereDidItGo(),
  burst('eventPartical1.plist', {
    count: 22,
    duration: 0.5,
    area: [40, 50],
    speed: [380, 180],
    startSize: [40, 14],
  }),
];
