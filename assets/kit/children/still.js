// A child as one drawing, made of the same pieces as the moving figures.
const figures = require('./figures');
const { moved } = require('./paint');
const { POSES, MOODS } = require('./poses');
const { BONES, slotsOf, movesOf, swapsOf } = require('./rig');

function chosen(table, choice) {
  if (typeof choice !== 'string') return choice;
  if (choice in table) return table[choice];
  throw new Error(`"${choice}" is none of ${Object.keys(table).join(', ')}`);
}

/** SVG with y down and the soles at the origin. */
function stillSvg(who, pose, mood) {
  const pieces = chosen(figures, who);
  const all = { ...chosen(MOODS, mood), ...chosen(POSES, pose) };
  const moves = movesOf(all);
  const swaps = swapsOf(all);

  const transforms = { root: '' };
  for (const [name, parent, restX, restY] of BONES) {
    const { x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1 } = moves[name] ?? {};
    const own = `translate(${restX + x} ${restY + y}) rotate(${rotation}) scale(${scaleX} ${scaleY})`;
    transforms[name] = `${transforms[parent]} ${own}`;
  }
  return slotsOf(pieces)
    .map(([slot, bone, piece]) => [bone, swaps[slot] ?? piece])
    .filter(([, piece]) => piece)
    .map(([bone, piece]) => moved(transforms[bone], pieces[piece][1]))
    .join('');
}

module.exports = { stillSvg };
