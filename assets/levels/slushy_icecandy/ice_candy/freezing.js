// The freezer, its door and its instructions.
const k = require('../../../kit/draw');
const { freezer, freezerDoor, powerButton, timerWindow, SWITCH } = require('./drawings/appliances');
const { banner } = require('./drawings/signs');
const { snowflake } = require('./drawings/toppings');

const { cherry, lime, white, berry } = k.palette;

const door = (name, reach) => k.cut(name, { at: [98, 589], size: [1190, 560] }, freezerDoor(reach));
const power = (name, color) =>
  k.cut(name, { at: [277, 276], size: [124, 84] }, k.at(...SWITCH, powerButton(84, color)));

module.exports = [
  k.cut('freezer.png', { at: [384, 512], size: [768, 720] }, freezer()),
  door('door_open.png', -72),
  door('door_close_1.png', 300),
  door('door_close_2.png', 594),
  k.picture('snow-part.png', 100, 100, [
    k.soft(k.circle(0, 0, 28), white, 8, 0.5),
    k.lifted(snowflake(30), 1.5, 0.2),
  ]),
  power('v5_off.png', cherry),
  power('v5_on.png', lime),
  k.cut('v5_timer.png', { at: [453, 264], size: [264, 104] }, timerWindow),
  // It points to the right.
  k.fitted('hint hand.png', 130, 110, k.at(0, 0, k.hand(berry), { rotate: 120 })),
  // Narrow enough to keep clear of the control panel on a short screen.
  banner('view -5 instrctn-1.png', 320, 120, 'Drag your candy\ninto the freezer!', 34),
  banner('view -5 instrctn-2.png', 340, 120, "Swipe right to close\nthe freezer's door!", 32),
  banner('view -5 instrctn-3.png', 310, 100, 'Turn it on!', 50),
  banner('view -5 instrctn-4.png', 340, 120, "Swipe left to open\nthe freezer's door!", 32),
];
