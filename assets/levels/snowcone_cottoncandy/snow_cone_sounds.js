// What the snow-cone level says, and how its ice and machines sound.
const { effects, fx, layers, voices } = require('../../kit/sound');

const lines = voices({
  'switch it off.mp3': { words: 'Time to switch it off!', maxSeconds: 1.1 },
  "Let's speed up by using automatic ice cruher.mp3": "Let's speed things up with an ice crusher!",
  'Open the lid.mp3': 'Open the lid.',
  'Pour the ice cube into the ice crusher.mp3': 'Pour the ice cubes into the ice crusher.',
  'Close the lid.mp3': 'Close the lid.',
  'Switch it on 2.mp3': 'Now switch it on!',
  'Empty it into the bowl.mp3': 'Empty it into the bowl.',
  'Select a nice cone.mp3': 'Select a nice cone.',
  'Fill it with the crushed ice.mp3': 'Fill it with the crushed ice.',
  'Select your favourite shape.mp3': 'Select your favourite shape.',
  'Use the spatula to shape the icing.mp3': {
    words: 'Use the spatula to shape the ice.',
    maxSeconds: 2.45,
  },
  'Make your cone more intresting by adding varities of juice.mp3':
    'Make your cone more interesting by adding different juices!',
  'Lets decorate it with your favourite sprinklers.mp3':
    "Let's decorate it with your favourite sprinkles!",
  'Choose your favourite candy to make it look intresting.mp3':
    'Choose your favourite candy to make it look interesting.',
  'select your favourite one.mp3': 'Select your favourite sticker.',
  'Select your favourite design of spoon.mp3': 'Select your favourite spoon.',
});

const machines = effects({
  'Freezer Timer Bar.mp3': layers([fx.hum({ loop: true }), fx.tick({ loop: true, volume: -4 })], {
    loop: true,
  }),
  'Ice crush with Handle Machine.mp3': layers([
    fx.scrape({ seconds: 1.1, rate: 6, rough: 1 }),
    fx.rattle({ seconds: 1.1, material: 'ice', volume: -3 }),
    fx.crunch({ at: 0.3 }),
    fx.crunch({ at: 0.75, seed: 2 }),
  ]),
  'Ice crusher Machine.mp3': fx.motor({ seconds: 3.44, grit: 0.8 }),
});

const ice = effects({
  // Twelve of each of these two sound within a second.
  'ice cube pour.mp3': fx.knock({ material: 'plastic', pitch: 4, volume: -8 }),
  'Ice cube put.mp3': fx.knock({ material: 'ice', bounces: 1, volume: -6 }),
  'Ice Pour in Cup.mp3': layers([
    fx.sprinkle({ seconds: 1.3, grain: 0.7 }),
    fx.rattle({ seconds: 1.3, material: 'ice', volume: -6 }),
  ]),
  'Scoop in Crushed ice Bowl.mp3': fx.crunch({ seconds: 0.5 }),
  'Ice Shave.mp3': fx.scrape({ loop: true, rate: 4, rough: 1 }),
  'add cream.mp3': fx.pour({ seconds: 1.3, thickness: 0.6 }),
});

module.exports = [lines, machines, ice];
