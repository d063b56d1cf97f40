const { copiedFile } = require('../kit/output');
const fonts = require('../pipeline/font_files');

module.exports = [
  copiedFile('TiltWarp-Regular-VariableFont_XROT,YROT.ttf', fonts.title),
  copiedFile('POETSENONE-REGULAR.ttf', fonts.round),
  copiedFile('cars.ttf', fonts.round),
];
