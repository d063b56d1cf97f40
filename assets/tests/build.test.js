const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { build } = require('../pipeline/build');
const { Progress } = require('../pipeline/progress');

const PRELUDE = `
  const k = require(${JSON.stringify(require.resolve('../kit/draw'))});
  const { output, textFile } = require(${JSON.stringify(require.resolve('../kit/output'))});`;

/** A scratch checkout. `build` replaces its sources, given as `{ path: exported list }`. */
function workshop(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wembleton-assets-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  const out = path.join(folder, 'out');
  return {
    out,
    list: () =>
      fs
        .readdirSync(out)
        .filter((name) => !name.startsWith('.'))
        .sort(),
    read: (name) => fs.readFileSync(path.join(out, name), 'utf8'),
    build(sources, options) {
      // A new root each time, because Node never loads a module twice.
      const root = fs.mkdtempSync(path.join(folder, 'sources-'));
      for (const [file, outputs] of Object.entries(sources)) {
        fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
        fs.writeFileSync(path.join(root, file), `${PRELUDE} module.exports = [${outputs}];`);
      }
      return build({ root, out, jobs: 2, cache: path.join(folder, 'cache'), ...options });
    },
  };
}

test('a faulty source stops the build and is named', async (t) => {
  const faults = [
    [`textFile('taken', 'again')`, /made twice: by framework\/good\.js/],
    [`textFile('../escape', 'x')`, /not a plain file name/],
    [`k.circle(0, 0, 5)`, /not an output/],
    [`k.picture('a.png', 20, 20, k.flat(k.circle(90, 0, 5), '#ff0000'))`, /"a\.png".*blank/],
    [`k.picture('a.png', 20, 20, k.flat(k.circle(0, 0, 5), k.palette.nope))`, /value is missing/],
    [`k.picture('a.png', 20, 20, k.stock('no-such-fruit', 0, 0, 20))`, /no stock drawing/],
    [`k.picture('a.png', 20, 20, '<g>')`, /"a\.png"/],
    [`output('a.mp3', 'key', async () => { throw new Error('lame is missing'); })`, /lame is/],
  ];
  for (const [outputs, message] of faults) {
    const sources = { 'framework/good.js': `textFile('taken', 'x')`, 'screens/bad.js': outputs };
    const shop = workshop(t);
    await assert.rejects(shop.build(sources), message);
    await assert.rejects(shop.build(sources), /screens\/bad\.js/, 'a second run fails as well');
  }
});

test('only changes are made, lost files return and stale ones go', async (t) => {
  const shop = workshop(t);
  const odd = 'an odd\x10name .png';
  const blank = `k.picture(${JSON.stringify(odd)}, 8, 8, [], { blank: true })`;
  await shop.build({ 'levels/a/x.js': `${blank}, textFile('b', '1'), textFile('c', '2')` });
  fs.writeFileSync(path.join(shop.out, 'not ours'), 'x');

  const edited = { 'levels/a/x.js': `${blank}, textFile('b', '3')` };
  assert.deepEqual(await shop.build(edited), { total: 2, made: 1, removed: 1 });
  fs.rmSync(path.join(shop.out, odd));
  assert.equal((await shop.build(edited)).made, 0);
  assert.deepEqual(shop.list(), [odd, 'b', 'not ours']);
  assert.equal(shop.read('b'), '3');
});

test('going back after a failed or a one-area build restores every file', async (t) => {
  const shop = workshop(t);
  const good = { 'levels/a/x.js': `textFile('a', 'old')`, 'screens/y.js': `textFile('b', 'kept')` };
  await shop.build(good);

  await shop.build({ 'levels/a/x.js': `textFile('a', 'new')` }, { area: 'a' });
  assert.deepEqual([shop.read('a'), shop.read('b')], ['new', 'kept']);
  await shop.build(good);
  assert.equal(shop.read('a'), 'old');

  const broken = `textFile('a', 'new'), output('empty', 'key', () => '')`;
  await assert.rejects(shop.build({ ...good, 'levels/a/x.js': broken }), /came out empty/);
  await shop.build(good);
  assert.equal(shop.read('a'), 'old');
});

test('progress is told area by area: in plain lines in a log, in one line on a terminal', async (t) => {
  const sources = {
    'levels/a/x.js': `textFile('a', '1'), textFile('b', '2'), textFile('c', '3')`,
    'screens/y.js': `textFile('d', '4')`,
  };
  const recorder = (columns) => ({
    columns,
    text: '',
    write(text) {
      this.text += text;
    },
  });

  const log = recorder();
  await workshop(t).build(sources, { jobs: 1, progress: new Progress({ terminal: null, log }) });
  const lines = log.text.split('\n');
  assert.equal(lines[0], 'assets: 0 of 4 files ready (screens 0/1, levels 0/3)');
  assert.equal(lines.at(-2), 'assets: 4 of 4 files ready (screens 1/1, levels 3/3)');
  assert.equal(lines.length, 6, 'a line at the start and at each tenth, and no more');

  const terminal = recorder(21);
  const shop = workshop(t);
  await shop.build(sources, { progress: new Progress({ terminal, log: null, now: () => 0 }) });
  assert.deepEqual(terminal.text.split('\r').slice(1), [
    'assets: 0 of 4 files\x1b[K',
    'assets: 1 of 4 files\x1b[K',
    'assets: 2 of 4 files\x1b[K',
    'assets: 3 of 4 files\x1b[K',
    'assets: 4 of 4 files\x1b[K',
    '\x1b[K',
  ]);
  const quiet = recorder(80);
  await shop.build(sources, { progress: new Progress({ terminal: quiet, log: null }) });
  assert.equal(quiet.text, '', 'nothing to make, nothing to tell');
});

test('plain lines go to the output handed down as they come, not when the step ends', (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wembleton-progress-'));
  const log = path.join(folder, 'log');
  const fd = fs.openSync(log, 'w');
  const before = process.env.WEMBLETON_PROGRESS_FD;
  process.env.WEMBLETON_PROGRESS_FD = String(fd);
  t.after(() => {
    if (before === undefined) delete process.env.WEMBLETON_PROGRESS_FD;
    else process.env.WEMBLETON_PROGRESS_FD = before;
    fs.closeSync(fd);
    fs.rmSync(folder, { recursive: true });
  });

  fs.writeSync(fd, '[1/3] the build tool\n');
  const progress = new Progress({ now: () => 0 });
  progress.start([{ source: 'levels/a.js' }, { source: 'screens/b.js' }]);
  assert.equal(
    fs.readFileSync(log, 'utf8').split('\n')[1],
    'assets: 0 of 2 files ready (levels 0/1, screens 0/1)',
  );
  fs.writeSync(fd, '[2/3] the build tool\n');
  progress.done({ source: 'levels/a.js' });
  progress.finish();
  assert.deepEqual(fs.readFileSync(log, 'utf8').split('\n'), [
    '[1/3] the build tool',
    'assets: 0 of 2 files ready (levels 0/1, screens 0/1)',
    '[2/3] the build tool',
    'assets: 1 of 2 files ready (levels 1/1, screens 0/1)',
    '',
  ]);
});
