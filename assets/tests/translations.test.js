const assert = require('node:assert/strict');
const { test } = require('node:test');
const { LANGUAGES, propertyList, readTable } = require('../screens/translations/table');

const allBut = (...codes) => LANGUAGES.filter((code) => !codes.includes(code)).join(' ');

test('texts land in the rows of the language list, whatever their order in the file', () => {
  const source = `"Salt &\\nice "\n pl: Sól\\ni lód\n fr: <Sel>\n ${allBut('en', 'fr', 'pl')}: x`;
  const table = readTable({ 'a.txt': source });

  const rows = ['Salt &\nice ', '<Sel>', ...Array(29).fill('x'), 'Sól\ni lód'];
  assert.deepEqual([...table], [['Salt &\nice ', rows]]);
  assert.match(propertyList(table), /<key>Salt &amp;\nice <\/key>.*<string>&lt;Sel&gt;</s);
});

test('a faulty translation is refused with its place', () => {
  const cases = [
    [`"Yes"\n${allBut('th', 'pl')}: x`, /a.txt:1: "Yes" lacks th, pl/],
    ['"Yes"\nall: x\n"Yes"\nall: y', /a.txt:3: "Yes" is translated twice/],
    ['"Yes"\nfr: Oui\nfr: Si', /a.txt:3: "fr" is given twice/],
    ['"Yes"\nxx: Oui', /a.txt:2: there is no language "xx"/],
    ['"Yes"\nfr:', /a.txt:2: expected/],
    ['fr: Oui', /a.txt:1: expected/],
  ];
  for (const [source, message] of cases) {
    assert.throws(() => readTable({ 'a.txt': source }), message);
  }
});
