// What is said and heard in the pizza level.
const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    "Let's make a delicious cheesy pizza for Jordan and Stella.mp3": {
      words: "Let's make a delicious cheesy pizza for Jordan and Stella!",
      maxSeconds: 2.95,
    },
    'First add some flour to the bowl.mp3': 'First, add some flour to the bowl.',
    'now a little water.mp3': 'Now a little water.',
    'a little salt for taste.mp3': 'A little salt, for taste.',
    'add some yeast to it.mp3': 'Add some yeast to it.',
    'now mix it up thoroughly.mp3': 'Now mix it up thoroughly.',
    'make alte round shape of the dog.mp3': 'Roll the dough into a little round shape.',
    'spread this paste in a round shape.mp3': 'Spread this sauce round and round.',
    'now decorate diced onion.mp3': 'Now decorate it with onion.',
    'Add some tomato slice.mp3': 'Add some tomato slices.',
    'Olices will be great.mp3': 'Olives will be great!',
    'Now add some diced capsicum.mp3': 'Now add some green pepper.',
    'Add meat peaces.mp3': 'Add the pieces of meat.',
    'Now apply moserela cheese on it.mp3': 'Now sprinkle mozzarella cheese on it.',
    'Now let it bake in the Owen.mp3': 'Now let it bake in the oven.',
    'get it out.mp3': 'Get it out!',
    'now make pieces of it.mp3': 'Now cut it into pieces.',
    'Smelling so good.mp3': 'It smells so good!',
    'Fantastica!! A tasty pizza is ready for them.mp3':
      'Fantastic! A tasty pizza is ready for them.',
  }),
  effects({
    'flour pour.mp3': fx.sprinkle({ seconds: 1.3, grain: 0 }),
    'water pour.mp3': fx.pour({ seconds: 1.5 }),
    'salt add.mp3': fx.shake({ seconds: 0.3 }),
    'yeast pour.mp3': fx.sprinkle({ seconds: 1.1, grain: 0.35 }),
    'whisk stir.mp3': fx.whisk({ seconds: 3 }),

    // The game starts these three again when they have run out.
    'rolling pin down.mp3': fx.scrape({ seconds: 0.55, rate: 2, rough: 0, pitch: -6 }),
    'sauce spread.mp3': layers([fx.stir({ seconds: 1.8 }), fx.squish({ volume: -3 })]),
    'pizza cut.mp3': fx.scrape({ seconds: 2.5, rate: 7, rough: 0.5 }),
    'common pick.mp3': fx.pop({ pitch: 4 }),

    'tray put in oven.mp3': layers([
      fx.scrape({ seconds: 0.25, rough: 0.2, volume: -4 }),
      fx.knock({ at: 0.2, material: 'metal' }),
    ]),
    'oven close.mp3': fx.door({ open: false }),
    'oven open.mp3': layers([
      fx.door({ open: true }),
      fx.steam({ at: 0.15, seconds: 0.9, volume: -6 }),
    ]),
    'oven run sound.mp3': fx.hum({ loop: true }),
    'oven time finish bell.mp3': fx.bell(),
    'ViewCmplt_StarParticle.mp3': fx.sparkle({ seconds: 1.2 }),
  }),
];
