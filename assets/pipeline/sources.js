// Finds the source modules and gathers the outputs that they declare.
const fs = require('node:fs');
const path = require('node:path');

const AREA_FOLDERS = ['framework', 'screens', 'levels', 'minigames', 'promotion'];

/** Every file under a folder of the root, as sorted paths relative to the root. */
function filesUnder(root, folder = '') {
  if (!fs.existsSync(path.join(root, folder))) return [];
  return fs
    .readdirSync(path.join(root, folder), { withFileTypes: true })
    .filter((entry) => entry.name !== 'node_modules' && !entry.name.startsWith('.'))
    .flatMap((entry) => {
      const file = path.posix.join(folder, entry.name);
      return entry.isDirectory() ? filesUnder(root, file) : [file];
    })
    .sort();
}

/** An area is any folder or module on the source's path: "levels", "burger_pizza", "a/b.js". */
function inArea(source, area) {
  const bare = (name) => `/${name.replace(/\.js$|\/$/, '')}/`;
  return !area || bare(source).includes(bare(area));
}

function check(output) {
  const { name, key, make } = output ?? {};
  if (typeof name !== 'string' || key === undefined || typeof make !== 'function') {
    throw new Error('exports something that is not an output');
  }
  if (name === '' || name.startsWith('.') || /[/\0]/.test(name)) {
    throw new Error(`${JSON.stringify(name)} is not a plain file name`);
  }
}

/** A module declares outputs by exporting an array. Any other module only serves its neighbours. */
function outputsOf(root, source) {
  try {
    const exported = require(path.join(root, source));
    const outputs = Array.isArray(exported) ? exported.flat(Infinity) : [];
    outputs.forEach(check);
    return outputs.map((output) => ({ ...output, source }));
  } catch (error) {
    const trace = String(error.stack).split('\n');
    throw new Error(`${source}: ${trace.filter((line) => !line.includes('node:')).join('\n')}`);
  }
}

/** The outputs of an area, or of all areas, each with the path of its source. */
function collect(root, area) {
  const sources = AREA_FOLDERS.flatMap((folder) => filesUnder(root, folder)).filter(
    (source) => source.endsWith('.js') && inArea(source, area),
  );
  if (area && sources.length === 0) throw new Error(`there is no area named "${area}"`);

  const byName = new Map();
  const clashes = [];
  for (const output of sources.flatMap((source) => outputsOf(root, source))) {
    const first = byName.get(output.name);
    if (first) clashes.push(madeTwice(output.name, first.source, output.source));
    byName.set(output.name, output);
  }
  if (clashes.length > 0) throw new Error(clashes.join('\n'));
  return [...byName.values()];
}

function madeTwice(name, firstSource, secondSource) {
  return `${JSON.stringify(name)} is made twice: by ${firstSource} and by ${secondSource}`;
}

module.exports = { collect, outputsOf, filesUnder, inArea };
