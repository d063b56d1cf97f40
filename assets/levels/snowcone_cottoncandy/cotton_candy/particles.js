const { powder, sparkle } = require('../../../kit/particles');

module.exports = [
  // Sugar off the spoon's lip. It drifts left, to the machine's head; the game gives it its colour.
  powder('FLourparti.plist', { life: [0.38, 0.05], angle: [-150, 14], startSize: [16, 5] }),
  // Glints in an opened jar.
  sparkle('horse.plist', { count: 9, area: [85, 32], speed: [20, 10], startSize: [32, 10] }),
];
