// Measures what the game's still and nearly still screens cost in a real window, beside an empty
// window that is cleared and presented 60 times a second. scripts/bench runs it under Xvfb.
//   node tools/bench/idle.js [RUNS]   5 runs by default; SHOTS=DIR keeps a shot of each screen
// BUILD=FOLDER measures another build than build/, and BEFORE=FOLDER also measures that build's game
// in each run, for a figure beside today's.
// Each run starts the game with saved data, so that it goes from the splash to the story and home,
// then measures the CPU of the game's process group over 5 s on each screen once it has settled.
const { execFileSync, spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const RUNS = Number(process.argv[2] ?? 5);
const SIZE = '768x1024';
const MEASURED_SECONDS = 5;
const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
/** The most that each screen may cost, in % of a core. */
const LIMITS = { splash: 3, home: 60, level_list: 3, mini_games: 3, hint_hand: 30 };

const BUILD = process.env.BUILD ?? 'build';
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'wembleton-idle-'));
const shots = process.env.SHOTS;
const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

/** Plays the first launch to the first level, so that later launches skip the pickers. */
function prepareSavedData() {
  const folder = path.join(scratch, 'saved');
  fs.mkdirSync(folder);
  const script = [
    'until "Start"', 'tap "Start"', 'until LanguageSelection', 'wait 0.5', 'tap "English(English)"',
    'wait 0.5', 'tap "Done"', 'until AgeSelectPopup', 'wait 0.5', 'tap "5 and under"',
    'until StoryScreen', ...Array(4).fill(['wait 3.3', 'tap "Skip"']).flat(), 'until MainScreen',
  ].join('\n');
  execFileSync(`${BUILD}/bin/playtest`, ['--size', SIZE, '--data-dir', folder, '--out', scratch, '-'], {
    input: script,
  });
  return folder;
}

/** In clock ticks, of every process in the group. */
function groupTicks(group) {
  let ticks = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // It ended meanwhile.
    }
    // The name in brackets may hold spaces; the fields after it are numbered from 3.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(fields[2]) === group) ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks;
}

/** The % of a core that the group spends over the measured seconds. */
async function cpuOf(group) {
  const before = groupTicks(group);
  const began = performance.now();
  await sleep(MEASURED_SECONDS);
  const seconds = (performance.now() - began) / 1000;
  return ((groupTicks(group) - before) / TICKS_PER_SECOND / seconds) * 100;
}

function start(program, args, readyLine) {
  const child = spawn(program, args, {
    detached: true,
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, SDL_AUDIODRIVER: 'dummy', XDG_CONFIG_HOME: scratch },
  });
  const ready = new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: child.stderr });
    lines.on('line', (line) => line.includes(readyLine) && resolve());
    child.on('exit', () => reject(new Error(`${program} ended before it showed a frame`)));
  });
  // Stopping it later is no failure.
  ready.catch(() => {});
  return { child, ready };
}

async function stop(child) {
  process.kill(-child.pid, 'SIGTERM');
  if (child.exitCode === null && child.signalCode === null) await once(child, 'exit');
}

function drive(...commands) {
  execFileSync('tools/drive-window', commands.map(String), { stdio: 'inherit' });
}

async function measureFloor() {
  const { child } = start(`${BUILD}/bin/empty_window`, [SIZE], '');
  await sleep(2);
  const cpu = await cpuOf(child.pid);
  await stop(child);
  return cpu;
}

/** One launch through every screen measured. Answers the CPU of each. */
async function measureGame(build, savedData) {
  const data = fs.mkdtempSync(path.join(scratch, 'data'));
  fs.cpSync(savedData, data, { recursive: true });
  const { child, ready } = start(
    `${build}/bin/wembleton`,
    ['--size', SIZE, '--data-dir', data, '--verbose'],
    'The first frame is on the screen',
  );
  const cpu = {};
  const settleAndMeasure = async (screen, seconds) => {
    await sleep(seconds);
    if (shots) drive('shot', path.join(shots, `${screen}_${path.basename(data)}.png`));
    cpu[screen] = await cpuOf(child.pid);
  };
  try {
    await ready;
    await settleAndMeasure('splash', 5);
    drive('tap', '384,205', 'wait', 6.5);
    for (let page = 0; page < 4; ++page) drive('tap', '384,85', 'wait', 3.4);
    await settleAndMeasure('home', 4);
    drive('tap', '548,270');
    // The list first scrolls through every level.
    await settleAndMeasure('level_list', 14);
    drive('tap', '120,960');
    await settleAndMeasure('mini_games', 4);
    // Back to the list, and the cotton candy's first step through its four how-to pages.
    drive('tap', '70,954', 'wait', 6, 'tap', '600,210', 'wait', 4);
    for (let page = 0; page < 4; ++page) drive('tap', '600,210', 'wait', 1.5);
    await settleAndMeasure('hint_hand', 8);
  } finally {
    await stop(child);
  }
  return cpu;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const savedData = prepareSavedData();
  const before = process.env.BEFORE;
  const floors = [];
  const figures = (build) => ({ build, ...Object.fromEntries(Object.keys(LIMITS).map((screen) => [screen, []])) });
  const builds = [figures(BUILD), ...(before ? [figures(before)] : [])];
  for (let run = 0; run < RUNS; ++run) {
    floors.push(await measureFloor());
    for (const figure of builds) {
      const cpu = await measureGame(figure.build, savedData);
      for (const screen of Object.keys(LIMITS)) figure[screen].push(cpu[screen]);
    }
  }
  const floor = median(floors);
  const spread = (values) => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;
  for (const screen of Object.keys(LIMITS)) {
    const [now, then] = builds.map((figure) => figure[screen]);
    const value = median(now);
    const isWithin = value <= LIMITS[screen];
    if (!isWithin) process.exitCode = 1;
    console.log(
      `idle ${screen}`.padEnd(24),
      `cpu ${value.toFixed(1).padStart(6)} %${isWithin ? ' ' : '!'} (${spread(now)}, limit ${LIMITS[screen]})`,
      `floor ${floor.toFixed(1)} % (${spread(floors)})`,
      then ? `before ${median(then).toFixed(1)} % (${spread(then)})` : '',
    );
  }
}

main().finally(() => fs.rmSync(scratch, { recursive: true }));
