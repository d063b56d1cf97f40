// The level files of fill the square, in packs.
const { output, versionOf } = require('../../kit/output');
const { LEVEL_COUNT, generateLevels } = require('./generator');

const LEVELS_PER_PACK = 100;
const version = versionOf(
  __filename,
  require.resolve('./generator'),
  require.resolve('../../kit/draw/numbers'),
);

// Made together, and only if the cache lacks one of them.
let levels;

module.exports = Array.from({ length: LEVEL_COUNT }, (_, i) => {
  const name = `level${Math.floor(i / LEVELS_PER_PACK) + 1}_${(i % LEVELS_PER_PACK) + 1}.json`;
  return output(name, `${version}:${name}`, () => {
    levels ??= generateLevels();
    return `${JSON.stringify(levels[i])}\n`;
  });
});
