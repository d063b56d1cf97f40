// Running the outside programs, and the PCM that passes to and from them.

const { execFile } = require('node:child_process');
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

module.exports = { run, withScratchFiles, INT16, FLOAT32, readPcm, toPcm };
