// Measures the whole game against its limits: the plays with and without drawing, four rounds of all
// levels, the start in a real window, and the installed size. scripts/bench runs it under Xvfb.
//   node tools/bench/plays.js [WORD]   only what has that word in its name; "every" takes all plays
const { execFileSync, spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const LEVELS = 'slushy ice_candy snow_cone cotton_candy popcorn coffee burger pizza cupcake';
const MINI_GAMES = 'fill_the_square memory dots_and_boxes sudoku arrow_box';
const MAIN_PLAYS = `first_run ${LEVELS} ${MINI_GAMES}`.split(' ');
const STEPS_PER_SECOND = 60;
const STARTS = 5;
/** In ms. The launch frame sets up the engine, the splash and its text, and may take longer. */
const MOST_FRAME = 33;
const MOST_LAUNCH_FRAME = 50;
const MOST_P99 = 8;
/**
 * In MiB: the most memory that any play drawn at 720x1280 may hold at its peak. One ceiling for all
 * plays, since a figure for each would be no sharper: a play's peak moves by 3 or 4 MiB from run to
 * run with the timing of the threads.
 */
const MOST_PEAK = 188;

const word = process.argv[2] ?? '';
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'wembleton-bench-'));

/** A figure as text. One that is not within its limit is marked, and fails the run. */
function judged(value, unit, isWithin) {
  if (!isWithin) process.exitCode = 1;
  return `${value.toFixed(1).padStart(7)} ${unit}${isWithin ? ' ' : '!'}`;
}
const atMost = (limit, value, unit) => judged(value, unit, value <= limit);

function playtest(script, options, input, environment = {}) {
  const args = ['--size', '720x1280', '--out', scratch, ...options, script];
  const env = { ...process.env, ...environment };
  const printed = execFileSync('build/bin/playtest', args, { input, env, encoding: 'utf8' });
  return { printed, report: JSON.parse(fs.readFileSync(path.join(scratch, 'report.json'))) };
}

function measurePlay(name) {
  const script = `tests/plays/${name}.play`;
  const drawn = playtest(script, ['--draw']).report;
  // Following a script skips its shots, which are no part of the game's work.
  const unseen = playtest('-', [], `follow ${script} 100`).report;
  const speed = unseen.steps / STEPS_PER_SECOND / unseen.wall_seconds;
  // The slowest frames come first, each with the moment at which it ended.
  const isLaunch = (frame) => frame.at <= 1.5 / STEPS_PER_SECOND;
  const worst = drawn.slowest_frames.find((frame) => !isLaunch(frame)) ?? { ms: 0, at: 0, scene: '' };
  // Out of the ten slowest, the launch frame took no longer than the last of them.
  const launch = drawn.slowest_frames.find(isLaunch) ?? drawn.slowest_frames.at(-1);
  console.log(
    name.padEnd(24),
    `p99 ${atMost(MOST_P99, drawn.frame_ms.p99, 'ms')}`,
    `peak ${atMost(MOST_PEAK, drawn.peak_rss_mib, 'MiB')}`,
    `logic ${judged(speed, 'x', speed >= 30)}`,
    `launch ${atMost(MOST_LAUNCH_FRAME, launch.ms, 'ms')}`,
    `worst ${atMost(MOST_FRAME, worst.ms, 'ms')} (${worst.scene} at ${worst.at.toFixed(1)} s)`,
  );
}

/**
 * The play itself fails if a round leaves more nodes or scenes than the first. It draws only its shots
 * and censuses, and does so on the calling thread: the software driver's own threads keep the textures
 * of a shot or not by their timing, some 8 MiB up or down from run to run, which no round of the game
 * causes.
 */
function measureRounds() {
  const { printed } = playtest('tests/plays/endurance/four_rounds.play', [], undefined, {
    LP_NUM_THREADS: '0',
  });
  const growth = Number(printed.trim().split(' ').at(-1));
  console.log('four_rounds'.padEnd(24), `memory grew by ${atMost(5, growth, '%')}`);
}

async function millisecondsToFirstFrame() {
  const began = performance.now();
  const game = spawn(
    'build/bin/wembleton',
    ['--size', '720x1280', '--data-dir', scratch, '--verbose'],
    {
      env: { ...process.env, SDL_AUDIODRIVER: 'dummy', XDG_CONFIG_HOME: scratch },
    },
  );
  for await (const line of readline.createInterface({ input: game.stderr })) {
    if (!line.includes('The first frame is on the screen')) continue;
    const taken = performance.now() - began;
    game.kill();
    await once(game, 'exit');
    return taken;
  }
  throw new Error('The game showed no frame');
}

async function measureStart() {
  const times = [];
  while (times.length < STARTS) times.push(await millisecondsToFirstFrame());
  const median = times.sort((a, b) => a - b)[Math.floor(STARTS / 2)];
  console.log('start'.padEnd(24), `first frame ${atMost(400, median, 'ms')}`);
}

function measureSize() {
  const prefix = path.join(scratch, 'prefix');
  execFileSync('cmake', ['--install', 'build', '--prefix', prefix, '--strip']);
  const bytes = parseInt(execFileSync('du', ['--summarize', '--bytes', prefix]));
  console.log('size'.padEnd(24), `installed ${atMost(70, bytes / 2 ** 20, 'MiB')}`);
}

async function main() {
  const allPlays = fs
    .readdirSync('tests/plays')
    .flatMap((file) => file.match(/.*(?=\.play$)/) ?? []);
  const plays = word === 'every' ? allPlays : MAIN_PLAYS;
  const measures = [
    ...plays.map((name) => [name, measurePlay]),
    ['four_rounds', measureRounds],
    ['start', measureStart],
    ['size', measureSize],
  ];
  for (const [name, measure] of measures) {
    if (word === 'every' || name.includes(word)) await measure(name);
  }
}

main().finally(() => fs.rmSync(scratch, { recursive: true }));
