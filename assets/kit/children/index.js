// A child as one drawing, made of the same pieces as the moving figures.
const { markup } = require('../draw/svg');
const figures = require('./figures');
const { moved } = require('./paint');
const { POSES, MOODS } = require('./poses');
const { BONES, slotsOf, movesOf, swapsOf } = require('./rig');

const HEIGHT = 630;
const HELD_AT = 'translate(0 -70) scale(1 -1)';

function chosen(table, choice) {
  if (typeof choice !== 'string') return choice;
  if (choice in table) return table[choice];
  throw new Error(`"${choice}" is none of ${Object.keys(table).join(', ')}`);
}

/**
 * 'boy' or 'girl' with the soles at (x, y), for use with the drawing kit (y up). `pose` and `mood`
 * are names from poses.js or objects like those. `holding` is a drawing around the origin, for a
 * child of the default height; it goes under the hands of the pose 'hold'.
 */
function child(who, x, y, { height = HEIGHT, pose = 'stand', mood = 'happy', holding = '' } = {}) {
  const pieces = {
    ...chosen(figures, who),
    held: [null, moved(HELD_AT, markup(holding))],
  };
  const all = { ...chosen(MOODS, mood), ...chosen(POSES, pose) };
  const moves = movesOf(all);
  const swaps = swapsOf(all);

  const transforms = { root: `translate(${x} ${y}) scale(${height / HEIGHT} ${-height / HEIGHT})` };
  for (const [name, parent, restX, restY] of BONES) {
    const {
      x: shiftX = 0,
      y: shiftY = 0,
      rotation = 0,
      scaleX = 1,
      scaleY = 1,
    } = moves[name] ?? {};
    const own = `translate(${restX + shiftX} ${restY + shiftY}) rotate(${rotation}) scale(${scaleX} ${scaleY})`;
    transforms[name] = `${transforms[parent]} ${own}`;
  }
  return slotsOf(pieces)
    .map(([slot, bone, piece]) => [bone, swaps[slot] ?? piece])
    .filter(([, piece]) => piece)
    .map(([bone, piece]) => moved(transforms[bone], pieces[piece][1]))
    .join('');
}

module.exports = { child, POSES, MOODS };
