// What is said and heard in the coffee level.
const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    'Pour some milk into the bowl.mp3': 'Pour some milk into the bowl.',
    'Some coffee.mp3': 'Now add some coffee.',
    'Add some sugar to taste.mp3': 'Add some sugar to taste.',
    'Stir it well.mp3': 'Stir it well!',
    'Transfer this mixture into the coffee maker.mp3': 'Pour the mixture into the coffee pot.',
    'Switch it on.mp3': 'Now switch on the stove!',
    'Switch off.mp3': 'Now switch it off.',
    'Coffee is ready to serve.mp3': 'The coffee is ready to serve!',
  }),
  effects({
    'milk pour.mp3': fx.pour({ seconds: 1.6, thickness: 0.2 }),
    // It serves both for the powder and for the mixture.
    'coffee pour.mp3': layers([
      fx.sprinkle({ seconds: 1.1, grain: 0.15 }),
      fx.pour({ seconds: 1.1, thickness: 0.5, volume: -3 }),
    ]),
    'sugar pour.mp3': fx.sprinkle({ seconds: 1.1, grain: 0.3 }),
    // The game starts it again every 1.1 s.
    'whisk stir 2.mp3': layers([
      fx.whisk({ seconds: 1.3, rate: 9 }),
      fx.motor({ seconds: 1.3, hertz: 150, volume: -6 }),
    ]),
    'Gas stove sound.mp3': layers(
      [fx.flame({ loop: true }), fx.bubbling({ loop: true, rate: 10, volume: -6 })],
      { loop: true, seconds: 3 },
    ),
    'coffee pour in cup.mp3': fx.pour({ seconds: 0.9, pitch: 2 }),
  }),
];
