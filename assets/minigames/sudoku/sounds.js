// The sudoku's effects and particles.
const { burst, confetti } = require('../../kit/particles');
const { effects, fx, layers } = require('../../kit/sound');

module.exports = [
  effects({
    // A key is chosen, a digit is written, a digit is rubbed out.
    'word_extra.mp3': fx.chime({ notes: 'G5', seconds: 0.3, volume: -3 }),
    'word_found.mp3': layers([fx.knock({ pitch: 5 }), fx.pop({ pitch: 3, volume: -3 })]),
    'word_invalid.mp3': fx.scrape({ seconds: 0.35, rate: 8, rough: 0.3 }),
    'hint_jiggle.mp3': fx.boing({ pitch: 5, volume: -4 }),
    'hint_thunder.mp3': layers([
      fx.thunder({ pitch: 7, maxSeconds: 0.7, volume: -6 }),
      fx.sparkle({ at: 0.1, seconds: 0.7, seed: 12 }),
    ]),
    'leveldone.mp3': layers([fx.fanfare(), fx.sparkle({ at: 0.5, seconds: 1, volume: -5 })]),
    // In spite of its name, this is played when the time is over.
    'game_win.mp3': layers([
      fx.bell(),
      fx.chime({ at: 0.5, notes: 'G5 E5 C5', gap: 0.22, seconds: 0.9 }),
    ]),
  }),
  burst('box.plist', { count: 20, speed: [280, 120], startSize: [32, 10], endSize: 10 }),
  confetti('bling-hd.plist', { count: 150, angle: [90, 70], speed: [1200, 700] }),
];
