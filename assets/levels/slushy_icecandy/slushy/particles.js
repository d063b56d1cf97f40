// The game colours the stream and the splash after the flavour.
const { particleFile, pour, splash } = require('../../../kit/particles');

module.exports = [
  particleFile('SkyParticle.plist', {
    texture: 'SM_Cloud.png',
    count: 5,
    life: 40,
    headStart: 40,
    area: [520, 110],
    angle: 0,
    speed: [7, 3],
    startSize: [170, 50],
    startColor: '#ffffffe0',
    endColor: '#ffffffe0',
    fadeIn: 0.08,
    fadeOut: 0.08,
  }),
  // It falls 230 points in a second and 205 in 0.8 s: the bottoms of the deep and the shallow bowls.
  pour('JuicePuring.plist', { life: 1, speed: [420, 8], drag: 1.35, gravity: [0, 0], endSize: 22 }),
  splash('splash1.plist', {
    life: [0.35, 0.05],
    area: [30, 3],
    startSize: [32, 10],
    speed: [360, 100],
  }),
];
