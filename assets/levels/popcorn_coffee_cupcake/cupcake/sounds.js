// What is said and heard in the cupcake activity.
const { effects, fx, layers, voices } = require('../../../kit/sound');

/** A line that the next one may cut off after two seconds. */
const brief = (words) => ({ words, maxSeconds: 2 });

module.exports = [
  voices({
    "let's make some delicious cup cakes.mp3": {
      words: "Let's make some delicious cupcakes!",
      maxSeconds: 2.9,
    },
    'add some flour into the bowl.mp3': brief('Add some flour to the bowl.'),
    'add some sugar into the bowl.mp3': brief('Add some sugar to the bowl.'),
    'pick the egg and crack it into a bowl.mp3': 'Take the egg, and crack it into the bowl.',
    'bit the mixture properly.mp3': 'Beat the mixture well.',
    'choose the color of the mold for the cupcake.mp3': 'Choose a color for each cupcake mold.',
    'pour the mixture into the bowl.mp3': 'Squeeze the mixture into the mold.',
    'add some more mixture into the other bowl.mp3': 'Now fill the other mold.',

    'press the open button to open the door.mp3': 'Press the green button to open the door.',
    'place the cup cake inside the oven.mp3': brief('Put the cupcakes in the oven.'),
    'close the door by pressing the close button.mp3': 'Press the red button to close the door.',
    'set the temperature.mp3': 'Set the temperature.',
    'set the timer.mp3': 'Set the timer.',
    "looks like the cup cakes are ready let's nill the temperature and the timer.mp3":
      'The cupcakes are ready! Turn off the timer and the heat.',
    'press the open button to take the cup cakes out.mp3':
      'Press the green button to take the cupcakes out.',
    'wow they look yumiiiii.mp3': brief('Wow, they look yummy!'),

    "let's add some lovely toppings.mp3": "Let's add some lovely toppings!",
    'choose your favourite one.mp3': 'Choose your favorite one.',
    'choose the sprinkler you want to add to your cup cakes.mp3':
      'Choose some sprinkles for your cupcakes.',
    'which fruit would you like to add to your cup cake.mp3':
      'Which fruit would you like on your cupcake?',
    'lets all enjoy lovely cup cake you made you did a great job.mp3':
      "Let's all enjoy the lovely cupcakes you made. You did a great job!",

    'thats perfect.mp3': "That's perfect!",
    'thats splended.mp3': "That's splendid!",
    'thats beautiful.mp3': "That's beautiful!",
    'thats suprer nice.mp3': "That's super nice!",
  }),
  effects({
    'Flour Pour in Bowl.mp3': fx.sprinkle({ grain: 0.15, seconds: 1.5 }),
    'Water pour.mp3': fx.pour({ seconds: 1.1 }),
    'Egg Crack.mp3': fx.crack(),
    'Egg Yolk Fall in Bowl.mp3': layers([fx.squish({ seconds: 0.15 }), fx.plop({ at: 0.06 })]),
    'Stir in.mp3': fx.whisk({ seconds: 0.9 }),
    'Mixture push in mold.mp3': layers([
      fx.squish({ seconds: 0.5, pitch: -3 }),
      fx.pour({ seconds: 1, thickness: 1, volume: -3 }),
    ]),

    'Oven on-off.mp3': fx.beep({ volume: -4 }),
    'Oven open.mp3': fx.door({ open: true }),
    'Oven close.mp3': fx.door({ open: false }),
    'Oven button turn.mp3': fx.tick({ rate: 16, seconds: 0.4 }),
    'Oven sound.mp3': layers([fx.hum({ seconds: 5 }), fx.tick({ seconds: 5, volume: -6 })]),
    'Oven time Finish.mp3': fx.bell(),

    'Icing cream Put.mp3': fx.squish({ seconds: 0.45, pitch: 2 }),
    'Shake sprinkles.mp3': fx.shake({ rate: 7, seconds: 0.3 }),
    'Sparkle for Fruit put.mp3': fx.sparkle({ seconds: 0.5 }),
  }),
];
