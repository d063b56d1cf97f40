// Running the outside programs, and the PCM that passes to and from them.

const { execFile, execFileSync } = require('node:child_process');
const { mkdtemp, readFile, rm } = require('node:fs/promises');
const { tmpdir } = require('node:os');
const { join } = require('node:path');
const { promisify } = require('node:util');

async function run(program, args) {
  try {
    await promisify(execFile)(program, args.map(String));
  } catch (error) {
    const reason = error.code === 'ENOENT' ? 'is not installed; run scripts/setup' : 'failed';
    throw new Error(`${program} ${reason} ${error.stderr ?? ''}`.trim());
  }
}

/** Calls `work` with a function that names files in a folder that lasts as long as the call. */
async function withScratchFiles(work) {
  const folder = await mkdtemp(join(tmpdir(), 'wembleton-sound-'));
  try {
    return await work((name) => join(folder, name));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

const FULL_SCALE = 32768;

const INT16 = { bytes: 2, read: (data, at) => data.readInt16LE(at) / FULL_SCALE };
const FLOAT32 = { bytes: 4, read: (data, at) => data.readFloatLE(at) };

/** Reads headerless interleaved PCM as one signal to a channel. */
async function readPcm(path, channelCount, { bytes, read } = INT16) {
  const data = await readFile(path);
  const frames = Math.floor(data.length / bytes / channelCount);
  return Array.from({ length: channelCount }, (_, channel) =>
    new Float32Array(frames).map((_, i) => read(data, (i * channelCount + channel) * bytes)),
  );
}

/** Headerless interleaved 16-bit PCM. */
function toPcm(channels) {
  const data = Buffer.alloc(channels[0].length * channels.length * 2);
  channels.forEach((signal, channel) => {
    signal.forEach((value, i) => {
      const whole = Math.max(-FULL_SCALE, Math.min(FULL_SCALE - 1, Math.round(value * FULL_SCALE)));
      data.writeInt16LE(whole, (i * channels.length + channel) * 2);
    });
  });
  return data;
}

/** The first line that `program --version` prints, or "" where it is not installed. */
function programVersion(program) {
  try {
    const text = execFileSync(program, ['--version'], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    return text.split('\n')[0].trim();
  } catch {
    return '';
  }
}

/** The version of a Debian package, for data such as a voice that has no program to ask. */
function packageVersion(name) {
  try {
    return execFileSync('dpkg-query', ['-W', '-f', '${Version}', name], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
    });
  } catch {
    return '';
  }
}

/**
 * What each kind of sound is made with. A new voice, synthesiser or encoder changes the bytes, so
 * these go into the sounds' keys; each is asked once per build.
 */
const TOOLS = {
  encoder: () => [programVersion('lame')],
  voice: () => [programVersion('festival'), packageVersion('festvox-us-slt-hts')],
  music: () => [programVersion('fluidsynth'), packageVersion('fluid-soundfont-gm')],
};
const known = new Map();
function toolVersions(...kinds) {
  return kinds.map((kind) => {
    if (!known.has(kind)) known.set(kind, TOOLS[kind]());
    return [kind, ...known.get(kind)];
  });
}

module.exports = { run, withScratchFiles, toolVersions, INT16, FLOAT32, readPcm, toPcm };
