// The celebrations that every level shares. All end by themselves, as self-removal needs.
const { burst, confetti } = require('../kit/particles');
const { texturePictures } = require('../kit/particle_textures');

module.exports = [
  texturePictures(),

  // Set off at the top of the screen or at its middle, so it flies every way before it falls.
  confetti('PhaseCompleteParticle.plist', {
    look: 'party',
    colors: [],
    count: 190,
    duration: 0.55,
    life: [3, 0.6],
    area: [90, 30],
    angle: [90, 180],
    speed: [850, 700],
    drag: 2.3,
    gravity: [0, -600],
    startSize: [50, 18],
    tumble: 0.45,
  }),
  burst('ToolCompleteParticle.plist', { count: 44, speed: [660, 400] }),
  burst('ToolApplyParticle.plist', { count: 30, area: [40, 30], speed: [480, 280] }),
  // Also marks a small tick, which it must not bury.
  burst('ToolCompletionPar.plist', {
    count: 20,
    speed: [340, 160],
    startSize: [38, 12],
    endSize: 12,
  }),
];
