// The sounds that the snow cone and the cotton candy share.
const { effects, fx, layers, voices } = require('../../kit/sound');

module.exports = [
  voices({
    'Good job.mp3': 'Good job!',
    'Great work.mp3': 'Great work!',
    'Fantastic job.mp3': 'Fantastic job!',
    'Welldone.mp3': 'Well done!',
    'Wonderful.mp3': 'Wonderful!',
    'wow.mp3': 'Wow!',
  }),
  effects({
    'otherbutton.mp3': fx.pop({ pitch: -3 }),
    'tap selection from panel.mp3': layers([
      fx.pop({ pitch: 3 }),
      fx.chime({ notes: 'G6', seconds: 0.3, volume: -6 }),
    ]),
    'Decoration put.mp3': layers([
      fx.sprinkle({ grain: 0.9, seconds: 0.3 }),
      fx.pop({ pitch: 8, volume: -5 }),
    ]),
    'cotton machine on off.mp3': layers([
      fx.click({ pitch: -5 }),
      fx.beep({ at: 0.06, volume: -6 }),
    ]),
  }),
];
