const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    'choose your favourite glass.mp3': 'Choose your favourite glass!',
    'select your favourite falvour.mp3': 'Select your favourite flavour!',
    'pick some decorative items.mp3': 'Pick some decorations!',
    'are you sure you want to reset the slush.mp3': 'Are you sure you want to reset the slush?',
    'the slush is ready to drink.mp3': 'The slush is ready to drink!',
    'tasty.mp3': 'Tasty!',
    'delicious.mp3': 'Delicious!',
  }),
  effects({
    'Juice Pour.mp3': layers(
      [fx.pour({ loop: true, thickness: 0.55 }), fx.motor({ loop: true, grit: 0.3, volume: -8 })],
      { loop: true },
    ),
    'object in.mp3': fx.whoosh({ seconds: 0.3, pitch: 2 }),
    'object out.mp3': fx.whoosh({ seconds: 0.3, pitch: 2, falling: true }),
    'salfiesticker pick.mp3': fx.flip({ pitch: 3 }),
    'drink.mp3': fx.slurp({ seconds: 1.15 }),
    'Camera Click.mp3': fx.shutter(),
  }),
];
