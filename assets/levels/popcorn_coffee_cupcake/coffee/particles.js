// What is poured in the coffee level, and its steam. Each stream ends in the vessel below it.
const k = require('../../../kit/draw');
const { pour, powder, steam } = require('../../../kit/particles');
const { COLORS } = require('./food');

// Shown at half size, on a spoon that leaves them turned by 15 degrees.
const FROM_SPOON = { angle: [-100, 14], life: [0.55, 0.05], speed: [260, 60], gravity: [0, -1400] };

// Unshaded drops run together into a smooth stream.
const CREAMY = { texture: 'CM_StreamDrop.png', count: 220 };

module.exports = [
  k.picture(CREAMY.texture, 32, 48, k.soft(k.ellipse(0, 0, 12, 20), k.palette.white, 1)),
  pour('JuicePar.plist', { ...CREAMY, color: COLORS.milk, life: 0.36, angle: [-86, 1.5] }),
  powder('saultParti.plist', { ...FROM_SPOON, color: COLORS.grounds }),
  powder('saultParti1.plist', { ...FROM_SPOON, colors: [COLORS.sugar, COLORS.sugar, '#dfe4f7'] }),
  pour('CoffePourParti.plist', {
    ...CREAMY,
    color: COLORS.coffee,
    life: 0.38,
    angle: [-122, 1.5],
    startSize: [22, 2],
  }),
  steam('SteamParticle.plist', { startColor: '#ffffffb0', area: [56, 6] }),
];
