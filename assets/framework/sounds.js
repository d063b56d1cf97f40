// The sounds that more than one area plays.
const { effects, fx, layers, voices } = require('../kit/sound');

const buttons = effects({
  'Other button.mp3': fx.pop(),
  'Tap Button.mp3': layers([fx.pop({ pitch: 5 }), fx.click({ volume: -6 })]),
  'pop up Window open.mp3': layers(
    [fx.slide({ seconds: 0.2, from: 'G4', to: 'G5' }), fx.pop({ at: 0.17, pitch: 4 })],
    { maxSeconds: 0.38 },
  ),
  'pop up Window close.mp3': layers([
    fx.slide({ seconds: 0.2, from: 'G5', to: 'G4' }),
    fx.pop({ at: 0.17, pitch: -4 }),
  ]),
});

// The game stops "object entry" after 0.31 s and "Tool back" after 0.2 s.
const handling = effects({
  'object entry.mp3': fx.whoosh({ seconds: 0.3 }),
  'Tool back.mp3': fx.whoosh({ seconds: 0.19, falling: true, pitch: 3 }),
  'tool entry.mp3': layers([
    fx.whoosh({ seconds: 0.4 }),
    fx.slide({ seconds: 0.35, from: 'E5', to: 'C6', volume: -9 }),
  ]),
  'tool exit.mp3': layers([
    fx.whoosh({ seconds: 0.4, falling: true }),
    fx.slide({ seconds: 0.35, from: 'C6', to: 'E5', volume: -9 }),
  ]),
  'put sound.mp3': layers([fx.thud(), fx.knock({ volume: -4 })]),
  'put tap.mp3': layers([fx.knock({ pitch: 4 }), fx.pop({ pitch: -3, volume: -5 })]),
  'stove on off.mp3': layers([
    fx.click({ pitch: -7 }),
    fx.flame({ at: 0.08, seconds: 0.35, volume: -5 }),
  ]),
});

const rewards = effects({
  'PARTICLE.mp3': layers([
    fx.chime({ notes: 'C5 E5 G5 C6 E6 G6 C7', gap: 0.07, seconds: 1.2 }),
    fx.sparkle({ at: 0.4, seconds: 1.1, falling: true, volume: -4 }),
  ]),
  'PARTICLE 1.mp3': layers([
    fx.chime({ notes: 'G5 C6 E6', gap: 0.07 }),
    fx.sparkle({ at: 0.12, seconds: 0.5, volume: -5 }),
  ]),
  'ToolApplyParticle.mp3': fx.sparkle({ seconds: 0.3, seed: 1, volume: -2 }),
  'ToolCompletionPar.mp3': layers([
    fx.chime({ notes: 'E5 G5 C6 G6', seconds: 0.9 }),
    fx.sparkle({ at: 0.25, seconds: 0.7, seed: 6, volume: -4 }),
  ]),
  'Sparkle 2.mp3': fx.sparkle({ seconds: 0.5, seed: 2 }),
  'Sparkle 3.mp3': fx.sparkle({ seconds: 0.7, seed: 3, falling: true }),
  'Sparkle 4.mp3': fx.sparkle({ seconds: 0.8, seed: 4, pitch: -5 }),
  'Sparkle 5.mp3': fx.sparkle({ seconds: 0.4, seed: 5, pitch: 2 }),
});

const lines = voices({
  'excellent.mp3': 'Excellent!',
  'good.mp3': 'Good!',
  'great.mp3': 'Great!',
  'great job.mp3': 'Great job!',
  'nice.mp3': 'Nice!',
  'switch it on.mp3': { words: 'Switch it on!', maxSeconds: 1.4 },
});

module.exports = [buttons, handling, rewards, lines];
