// The buttons that several mini-games share.
const k = require('../../kit/draw');

const { orange, cherry } = k.palette;

module.exports = [
  k.picture('MG_LS_BackBTN.png', 100, 100, k.button(100, orange, 'back')),
  k.picture('CTD_Share_Close.png', 84, 84, k.button(84, cherry, 'close')),
];
