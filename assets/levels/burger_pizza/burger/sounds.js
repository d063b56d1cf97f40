// What is said and heard in the burger level.
const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    "Let's make a burger.mp3": { words: "Let's make a burger!", maxSeconds: 1.45 },
    'Slice the bun into two part.mp3': 'Slice the bun into two parts.',
    'turn on the stove.mp3': 'Turn on the stove.',
    'Add some butter to frying pan.mp3': 'Add some butter to the frying pan.',
    'Fry the beef properly & let it soak the butter.mp3':
      'Fry the beef well, and let it soak up the butter.',
    'Now Flip the beef.mp3': 'Now flip the beef!',
    'Apply butter on it.mp3': 'Spread some butter on it.',
    'add some lettuce.mp3': 'Add some lettuce.',
    'put beef on it.mp3': 'Put the beef on top.',
    'Add a cheese slice.mp3': 'Add a slice of cheese.',
    'put onion slice on it.mp3': 'Put the onion slices on it.',
    'now add the tomato slices.mp3': 'Now add the tomato slices.',
    'apply some mayonnaise.mp3': 'Squeeze on some mayonnaise.',
    'put some french fries in the dish.mp3': 'Put some french fries on the plate.',
    'Put ketchup on the plate.mp3': 'Put some ketchup on the plate.',
  }),
  effects({
    // The game starts these two again when they have run out.
    'bread cut.mp3': fx.scrape({ seconds: 0.95, rate: 4, rough: 0.8 }),
    'butter apply .mp3': fx.scrape({ seconds: 1, rate: 3, rough: 0.1 }),

    'stove sound.mp3': fx.flame({ loop: true, volume: -4 }),
    'sizzle sound.mp3': fx.sizzle({ loop: true }),
    'butter boil in pan.mp3': layers([
      fx.sizzle({ seconds: 4.5, volume: -4 }),
      fx.bubbling({ at: 0.6, seconds: 3.8, pitch: 4 }),
    ]),
    'food item flip in pan.mp3': layers([
      fx.knock({ material: 'metal', volume: -5 }),
      fx.slide({ at: 0.05, seconds: 0.45, from: 'G4', to: 'G5', volume: -4 }),
      fx.thud({ at: 0.95 }),
      fx.sizzle({ at: 0.97, seconds: 0.5, volume: -3 }),
    ]),
    'ingredient put in sandwich.mp3': layers([
      fx.squish({ seconds: 0.25 }),
      fx.thud({ volume: -3 }),
    ]),
    // Ten fries play it at once.
    'drop_1.mp3': fx.slide({ seconds: 0.42, from: 'C6', to: 'C5', volume: -14 }),
    'drop_2.mp3': layers([fx.thud(), fx.rustle({ seconds: 0.3, volume: -4 })]),
  }),
];
