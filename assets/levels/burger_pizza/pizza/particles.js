// What is poured into the bowl, and the oven's steam. Only the water waits to be stopped.
const { pour, powder, steam } = require('../../../kit/particles');
const { COLORS } = require('./food');

module.exports = [
  powder('FloorPaur1.plist', {
    colors: [COLORS.flour, '#f3ead8'],
    duration: 1.2,
    life: [0.52, 0.06],
    area: [14, 30],
    angle: [-100, 12],
    startSize: [30, 10],
  }),
  steam('FlourOnFall.plist', {
    duration: 1,
    count: 12,
    life: [0.8, 0.2],
    area: [50, 10],
    angle: [90, 70],
    speed: [90, 30],
    endSize: 100,
  }),
  pour('BowlWaterParticle.plist', {
    color: '#7fd0ff',
    angle: [200, 1.5],
    speed: [150, 6],
    life: 0.56,
  }),
  powder('SaltParticleMS.plist', {
    color: '#ffffff',
    duration: 0.15,
    count: 40,
    life: [0.45, 0.06],
    angle: [-85, 24],
    startSize: [12, 4],
  }),
  powder('caronpowder.plist', {
    colors: [COLORS.yeast, '#b97c3e'],
    duration: 1,
    count: 110,
    life: [0.55, 0.05],
    area: [6, 16],
    angle: [-112, 12],
    startSize: [13, 4],
  }),

  steam('SmokeParticle.plist', {
    startColor: '#ffffff60',
    duration: 4,
    life: 1,
    area: [120, 0],
    speed: [220, 30],
    fadeIn: 0.5,
    fadeOut: 0.5,
  }),
  steam('SmokeAfterGrill.plist', {
    duration: 1,
    count: 26,
    area: [170, 20],
    angle: [90, 16],
    speed: [280, 70],
    endSize: 220,
  }),
];
