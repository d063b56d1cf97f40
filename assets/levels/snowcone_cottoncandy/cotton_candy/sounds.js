const { effects, fx, layers, voices } = require('../../../kit/sound');

module.exports = [
  voices({
    'Choose your favourite cotton candy machine.mp3': 'Choose your favourite cotton candy machine!',
    'A delicious cotton candy can make your day lets start it by adding sparkling sugar.mp3': {
      words: "A delicious cotton candy can make your day! Let's start by adding sparkling sugar.",
      maxSeconds: 6.3,
    },
    'Wow so many amazing flavours which one will you prefer to go first.mp3':
      'Wow, so many amazing flavours! Which one would you like first?',
    'Add another flavour into machine.mp3': 'Add another flavour to the machine.',
    'Now choose the last flavour for the cotton candy.mp3':
      'Now choose the last flavour for the cotton candy.',
    'Pour it into the machine.mp3': 'Pour it into the machine.',
    'choose a nice stick.mp3': 'Choose a nice stick.',
    'Keep stiring the stick till its nice and smooth.mp3':
      "Keep stirring the stick till it's nice and smooth.",
    'Stir it again.mp3': 'Stir it again!',
    'stir it again till its completely made.mp3': "Stir it again, till it's all done.",
    'To make it more intresting add some sprinklers.mp3':
      'To make it more fun, add some sprinkles!',
    'customers wants candy select your favourite candy.mp3':
      'Your customers want candy! Pick your favourite.',
    'choose a beautiful bag.mp3': 'Choose a beautiful bag.',
    'Can you pick a nice bow which goes with this.mp3': 'Can you pick a nice bow to go with it?',
  }),
  effects({
    // It runs for most of the step, under the voice.
    'Cotton candy machine.mp3': fx.motor({ loop: true, hertz: 150, volume: -5 }),
    'open box.mp3': layers([fx.pop({ pitch: -5 }), fx.sparkle({ at: 0.08, volume: -5 })]),
    'spoon scoop.mp3': layers(
      [fx.crunch({ seconds: 0.35, pitch: 5 }), fx.sprinkle({ at: 0.25, grain: 0.3, seconds: 0.6 })],
      { maxSeconds: 1.05 },
    ),
    'flavour add in machine.mp3': fx.sprinkle({ grain: 0.3, seconds: 1.35 }),
  }),
];
