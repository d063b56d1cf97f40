// The ice-candy level's voice lines, effects and particles.
const { crumbs, sparkle, splash } = require('../../../kit/particles');
const { effects, fx, layers, voices } = require('../../../kit/sound');

const lines = voices({
  'choose your favourite mold.mp3': 'Choose your favourite mould!',
  'select your flavore!.mp3': 'Select your flavour!',
  'Turn on the machine.mp3': 'Turn on the machine!',
  'choose some fresh fruits for your candy.mp3': 'Choose some fresh fruit for your candy.',
  'select your favourite stick for candy.mp3': 'Select your favourite stick for the candy.',
  'drag your candy into the freezer.mp3': 'Drag your candy into the freezer.',
  // Whatever its name says, this one is heard while the door is open.
  "Swipe right  to open the freezer's door.mp3": 'Swipe right to close the freezer door.',
  'Turn it on.mp3': 'Turn it on!',
  'Leave it for sometime.mp3': 'Leave it for a little while.',
  "Swipe left  to open the freezer's door.mp3": 'Swipe left to open the freezer door.',
  'Select a some toppings for candy.mp3': 'Select some toppings for your candy.',
  'Tap to eat your the candy.mp3': 'Tap to eat your candy!',
  'amazing.mp3': 'Amazing!',
  'awesome.mp3': 'Awesome!',
  'febulous.mp3': 'Fabulous!',
  'good job.mp3': 'Good job!',
  'very good.mp3': 'Very good!',
});

const sounds = effects({
  'IceCandy Juice Pour.mp3': fx.pour({ loop: true, thickness: 0.15 }),
  'common tap.mp3': fx.plop({ pitch: 4 }),
  'candy stick pop out.mp3': layers([fx.knock({ pitch: 5 }), fx.pop({ at: 0.04, pitch: 2 })]),
  'zoom in out.mp3': fx.slide({ seconds: 0.25, from: 'G5', to: 'G6' }),
  'object move.mp3': layers([
    fx.whoosh({ seconds: 0.45 }),
    fx.knock({ at: 0.48, material: 'plastic' }),
  ]),
  'freezer door close.mp3': fx.door({ open: false }),
  'freezer door open.mp3': layers([
    fx.door({ open: true }),
    fx.steam({ at: 0.1, seconds: 0.8, volume: -8 }),
  ]),
  'freezer on off.mp3': layers([fx.beep(), fx.hum({ at: 0.1, seconds: 2.5, volume: -4 })]),
  'clock timer.mp3': fx.tick({ loop: true, rate: 2, seconds: 2 }),
  'freezer time.mp3': fx.bell(),
  'ending particle.mp3': layers([
    fx.chime({ notes: 'G5 C6 E6 G6' }),
    fx.sparkle({ at: 0.2, seconds: 0.8, volume: -4 }),
  ]),
  'eat tap.mp3': layers([fx.crunch(), fx.bite({ volume: -3 })]),
});

const particles = [
  splash('sparkTap.plist', { area: [30, 4] }),
  crumbs('eatingTapParticle.plist', { colors: ['#ffffff', '#e3f6ff', '#ffd0e0', '#fff0b0'] }),
  // The game shows it at three times this size.
  sparkle('StarParticle.plist', { count: 14, area: [95, 110], startSize: [13, 5], endSize: 5 }),
];

module.exports = [lines, sounds, particles];
