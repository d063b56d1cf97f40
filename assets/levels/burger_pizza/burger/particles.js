// Crumbs, bubbles, steam and spatter. Only the two spatters end by themselves.
const { bubbles, crumbs, splash, steam } = require('../../../kit/particles');
const { COLORS } = require('./food');

const HOT_FAT = ['#fff6c4', '#ffe066', '#ffc94a'];

module.exports = [
  crumbs('Cutting.plist', {
    colors: [COLORS.crust, COLORS.crumb],
    duration: -1,
    count: 9,
    area: [14, 30],
    speed: [190, 80],
    startSize: [14, 5],
  }),

  // These two sit on scaled-down sprites and show at about a third and a half of their size.
  bubbles('FryPanBubble.plist', {
    count: 16,
    life: [0.7, 0.25],
    area: [220, 130],
    speed: [20, 10],
    sway: 0,
    startSize: [24, 8],
    endSize: 64,
  }),
  bubbles('FryPanOilBubbleFastSmallBunchCorner.plist', {
    colors: HOT_FAT,
    count: 3,
    life: [0.5, 0.2],
    area: [16, 9],
    speed: [10, 6],
    sway: 0,
    startSize: [10, 4],
    endSize: 28,
  }),

  steam('FryPanSteamParticleNEW.plist', { startColor: '#ffffff48', count: 9, area: [100, 36] }),
  // Shown at half size, from the pan's near edge.
  steam('FryPan_Smoke.plist', {
    startColor: '#ffffff40',
    count: 10,
    area: [190, 20],
    speed: [330, 60],
    startSize: [90, 20],
    endSize: 260,
    fadeIn: 0.5,
    fadeOut: 0.5,
  }),

  splash('PastaFryParticleOnce.plist', {
    colors: HOT_FAT,
    duration: 0.7,
    count: 26,
    life: [0.7, 0.1],
    area: [110, 6],
    angle: [90, 28],
    speed: [560, 120],
    startSize: [15, 5],
  }),
  splash('FryPanThrowVeg.plist', {
    colors: HOT_FAT,
    duration: 0.25,
    area: [90, 40],
    angle: [90, 70],
    speed: [380, 120],
  }),
];
