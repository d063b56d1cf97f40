// What is said and heard in the popcorn level.
const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    "pajama party is incomplete without popcorn, let's make some tasty popcorn.mp3": {
      words: "A pajama party isn't complete without popcorn. Let's make some tasty popcorn!",
      maxSeconds: 6.2,
    },
    'choose your favourite flavour.mp3': 'Choose your favorite flavor.',
    'add it into the machine.mp3': 'Pour it into the machine.',
    'aaw the popcorns are ready.mp3': { words: 'Wow, the popcorn is ready!', maxSeconds: 2.1 },
    'choose your favourite design.mp3': { words: 'Choose your favorite design.', maxSeconds: 2.3 },
  }),
  effects({
    // The game stops these two after 0.42 and 0.39 s.
    'Panel Entry2.mp3': fx.slide({ seconds: 0.38, from: 'G4', to: 'G5', maxSeconds: 0.42 }),
    'Panel Exit.mp3': fx.whoosh({ seconds: 0.36, falling: true, maxSeconds: 0.39 }),

    'popcorn put in.mp3': layers([
      fx.sprinkle({ grain: 1, seconds: 1.3 }),
      fx.rattle({ at: 0.55, material: 'metal', seconds: 0.8, volume: -4 }),
    ]),
    'machine switch on off.mp3': layers([
      fx.click({ pitch: -6 }),
      fx.knock({ at: 0.04, material: 'plastic', volume: -3 }),
    ]),
    'Popcorn Machine sound.mp3': layers(
      [fx.popping({ loop: true }), fx.hum({ loop: true, hertz: 100, volume: -9 })],
      { loop: true, seconds: 3 },
    ),
    'pop corn take in bucket.mp3': layers([
      fx.rustle({ seconds: 0.6 }),
      fx.crunch({ seconds: 0.35, volume: -3 }),
    ]),
  }),
];
