// Makes the boards of fill the square. A board is the trail of a random walk, so it can be solved.
// Later levels have more cells, and a smaller chance that an aimless path happens to cover them.
const { random } = require('../../kit/draw/numbers');

const [ROWS, COLUMNS] = [7, 8];
// The first and the last column lie off the screen.
const WIDEST = COLUMNS - 2;
const LEVEL_COUNT = 500;
const [FEWEST_CELLS, MOST_CELLS] = [5, 36];
const LAST_LEVEL_CHANCE = 1e-5;
const CANDIDATES_PER_LEVEL = 6;
const SEED = 10;

// A cell is row * COLUMNS + column. No open cell lies in an outer column, so no step wraps round.
const STEPS = [1, -1, COLUMNS, -COLUMNS];
const rowOf = (cell) => Math.floor(cell / COLUMNS);
const columnOf = (cell) => cell % COLUMNS;
const waysOn = (free, cell) => STEPS.map((step) => cell + step).filter((next) => free.has(next));

/** Boards grow quickly at first, so that the early levels do not all look alike. */
function cellCountAt(progress) {
  const span = MOST_CELLS - FEWEST_CELLS + 1;
  return Math.min(MOST_CELLS, FEWEST_CELLS + Math.floor(span * progress ** 0.65));
}

/** A centred rectangle that has room for `count` cells and a few gaps. */
function roomFor(count, chance) {
  const sizes = [];
  for (let width = 2; width <= WIDEST; width++) {
    for (let height = 2; height <= ROWS; height++) {
      const gaps = width * height - count;
      if (gaps >= 1 && gaps <= 2 + count * 0.3 && Math.abs(width - height) <= 2) {
        sizes.push([width, height]);
      }
    }
  }
  const [width, height] = chance.pick(sizes);
  const corner = Math.floor((ROWS - height) / 2) * COLUMNS + Math.floor((COLUMNS - width) / 2);
  const cells = Array.from(
    { length: width * height },
    (_, i) => corner + Math.floor(i / width) * COLUMNS + (i % width),
  );
  return { width, height, cells };
}

/** A walk of `count` cells that touches all four sides of its room, or null if this try fails. */
function tryWalk(count, room, chance) {
  const walk = [chance.pick(room.cells)];
  const free = new Set(room.cells);
  while (walk.length < count) {
    free.delete(walk.at(-1));
    const ways = waysOn(free, walk.at(-1));
    if (ways.length === 0) return null;
    // Favouring the tightest way on keeps a long walk from shutting itself in.
    const tighter = (a, b) => (waysOn(free, b).length < waysOn(free, a).length ? b : a);
    walk.push(chance(0, 1) < 0.4 ? ways.reduce(tighter) : chance.pick(ways));
  }
  const spans = (placeOf, size) => new Set(walk.map(placeOf)).size === size;
  return spans(columnOf, room.width) && spans(rowOf, room.height) ? walk : null;
}

/** The chance that a path from the walk's start covers its cells, choosing every step at random. */
function chanceOfSuccess(walk) {
  const cells = new Set(walk);
  const neighbours = [];
  for (const cell of walk) neighbours[cell] = waysOn(cells, cell);
  // The ways out of each free cell, counting the one to the path's end.
  const exits = Int8Array.from(neighbours, (ways) => ways?.length ?? 0);
  const taken = new Uint8Array(exits.length);

  const from = (cell, left) => {
    if (left === 0) return 1;
    taken[cell] = 1;
    // A path can end in only one dead end, so counting stops at the second. A cell with no way in
    // at all can never be reached, and every path from here fails.
    let deadEnds = 0;
    let cutOff = false;
    for (let i = 0; i < walk.length && deadEnds <= 1 && !cutOff; i++) {
      const other = walk[i];
      if (taken[other] || exits[other] > 1) continue;
      deadEnds++;
      cutOff = exits[other] === 0;
    }

    let success = 0;
    if (deadEnds <= 1 && !cutOff) {
      const ways = neighbours[cell].filter((next) => !taken[next]);
      for (const next of ways) exits[next]--;
      for (const next of ways) success += from(next, left - 1) / ways.length;
      for (const next of ways) exits[next]++;
    }
    taken[cell] = 0;
    return success;
  };
  return from(walk[0], walk.length - 1);
}

/** `amount` different boards of `count` cells, or as many as there are. */
function candidates(count, amount, chance) {
  const found = new Map();
  for (let tries = 0; found.size < amount && tries < amount * 500; tries++) {
    const walk = tryWalk(count, roomFor(count, chance), chance);
    if (walk) found.set(`${walk[0]}:${[...walk].sort()}`, walk);
  }
  return [...found.values()].map((walk) => ({ walk, success: chanceOfSuccess(walk) }));
}

function levelFile(walk) {
  const rows = Array.from({ length: ROWS }, () => Array(COLUMNS).fill(1));
  for (const cell of walk) rows[rowOf(cell)][columnOf(cell)] = 0;
  return { rows, s: [rowOf(walk[0]), columnOf(walk[0])] };
}

/** The contents of every level's file, in order. */
function generateLevels() {
  const chance = random(SEED);
  const progresses = Array.from({ length: LEVEL_COUNT }, (_, i) => i / (LEVEL_COUNT - 1));
  const levels = [];
  for (let count = FEWEST_CELLS; count <= MOST_CELLS; count++) {
    const group = progresses.filter((progress) => cellCountAt(progress) === count);
    const pool = candidates(count, group.length * CANDIDATES_PER_LEVEL, chance);
    const chosen = group.map((progress) => {
      const miss = ({ success }) => Math.abs(Math.log(success / LAST_LEVEL_CHANCE ** progress));
      return pool.sort((a, b) => miss(a) - miss(b)).shift();
    });
    levels.push(...chosen.sort((a, b) => b.success - a.success));
  }
  return levels.map(({ walk }) => levelFile(walk));
}

module.exports = { LEVEL_COUNT, generateLevels };
