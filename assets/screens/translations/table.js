// Reads the translation files and writes the game's table.
//
// A text is its key in double quotes, exactly as the code passes it, followed by one line to a
// language. English is the key itself unless an "en" line words it better. Languages that agree may
// share a line, and "all" stands for every one. "\n" is a line break; "#" starts a comment line.
//
//   "Play again"
//     fr: Rejouer
//     fil tl: Maglaro ulit

/** In the order of the language list, whose row numbers are stored on the device. */
const LANGUAGES = `
  en fr de nl zh it id ko ar vi es fa pt ja ru hi
  el tr th hu ms fil tl pa ha my uk ro ta bn te pl`
  .trim()
  .split(/\s+/);

function addWording(entry, line) {
  const match = /^([a-z ]+):\s*(\S.*)$/.exec(line);
  if (!entry || !match) throw new Error('expected a quoted key or "language: text"');

  const [, codes, text] = match;
  for (const code of codes === 'all' ? LANGUAGES : codes.split(' ')) {
    if (!LANGUAGES.includes(code)) throw new Error(`there is no language "${code}"`);
    if (entry.wordings.has(code)) throw new Error(`"${code}" is given twice`);
    entry.wordings.set(code, text.replaceAll('\\n', '\n'));
  }
}

function entriesOf(file, source) {
  const entries = [];
  source.split('\n').forEach((rawLine, index) => {
    const line = rawLine.trim();
    const place = `${file}:${index + 1}`;
    try {
      if (line.startsWith('"')) {
        entries.push({ key: JSON.parse(line), place, wordings: new Map() });
      } else if (line !== '' && !line.startsWith('#')) {
        addWording(entries.at(-1), line);
      }
    } catch (error) {
      throw new Error(`${place}: ${error.message}`);
    }
  });
  return entries;
}

/** From `{ file name: contents }` to a map from each key to its text in every row. */
function readTable(sources) {
  const entries = Object.entries(sources).flatMap(([file, source]) => entriesOf(file, source));
  const table = new Map();
  for (const { key, place, wordings } of entries) {
    if (table.has(key)) throw new Error(`${place}: "${key}" is translated twice`);
    if (!wordings.has('en')) wordings.set('en', key);

    const missing = LANGUAGES.filter((code) => !wordings.has(code));
    if (missing.length > 0) throw new Error(`${place}: "${key}" lacks ${missing.join(', ')}`);

    const rows = LANGUAGES.map((code) => wordings.get(code));
    table.set(key, rows);
  }
  return table;
}

function escaped(text) {
  return text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
}

function propertyList(table) {
  const entries = [...table].flatMap(([key, rows]) => [
    `  <key>${escaped(key)}</key>`,
    '  <array>',
    ...rows.map((text) => `    <string>${escaped(text)}</string>`),
    '  </array>',
  ]);
  const head = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', '<dict>'];
  return [...head, ...entries, '</dict>', '</plist>', ''].join('\n');
}

module.exports = { LANGUAGES, readTable, propertyList };
