// The translation table, from every .txt file in this folder. table.js describes their form.
const fs = require('node:fs');
const path = require('node:path');
const { textFile } = require('../../kit/output');
const { propertyList, readTable } = require('./table');

const files = fs.readdirSync(__dirname).filter((file) => file.endsWith('.txt'));
const sources = Object.fromEntries(
  files.sort().map((file) => [file, fs.readFileSync(path.join(__dirname, file), 'utf8')]),
);

module.exports = [textFile('MultiLanguage.plist', propertyList(readTable(sources)))];
