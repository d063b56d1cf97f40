// Brings an output folder up to date with the sources.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { defaultCacheFolder, digest, obtain, writeAtomically } = require('./cache');
const { silent } = require('./progress');
const { collect, filesUnder, inArea } = require('./sources');
const { toolVersions } = require('../kit/sound/tools');

// Records what the folder holds. Only files listed in it are ever removed.
const MANIFEST = '.manifest.json';

function readManifest(out) {
  try {
    const { fingerprint, files } = JSON.parse(fs.readFileSync(path.join(out, MANIFEST), 'utf8'));
    return { fingerprint, files: new Map(files) };
  } catch {
    return { files: new Map() };
  }
}

function writeManifest(out, files, fingerprint) {
  writeAtomically(path.join(out, MANIFEST), JSON.stringify({ fingerprint, files: [...files] }));
}

/** The sources and the programs that make the sounds: a new version of one is a change too. */
function fingerprintOf(root) {
  return digest([
    filesUnder(root).map((file) => [file, digest(fs.readFileSync(path.join(root, file)))]),
    toolVersions('encoder', 'voice', 'music'),
  ]);
}

/** Runs `work` on each output, `jobs` at a time, and reports all failures together. */
async function forEachOutput(outputs, work, jobs = os.cpus().length || 1) {
  const queue = outputs.values();
  const failures = [];
  async function drain() {
    for (const output of queue) {
      try {
        await work(output);
      } catch (error) {
        failures.push(`${output.source}: ${JSON.stringify(output.name)}: ${error.message}`);
      }
    }
  }
  await Promise.all(Array.from({ length: jobs }, drain));
  if (failures.length > 0) throw new Error(failures.sort().join('\n'));
}

/** `progress` is told of each file as it is made; see progress.js. */
async function build({ root, out, area, jobs, cache = defaultCacheFolder(), progress = silent }) {
  const { files, fingerprint: builtFrom } = readManifest(out);
  const present = (name) => fs.existsSync(path.join(out, name));
  const fingerprint = area ? undefined : fingerprintOf(root);
  if (fingerprint && fingerprint === builtFrom && [...files.keys()].every(present)) {
    return { total: files.size, made: 0, removed: 0 };
  }

  const outputs = collect(root, area);
  const declared = new Set(outputs.map((output) => output.name));
  const stale = [...files].filter(([name, { source }]) => {
    return !declared.has(name) && inArea(source, area);
  });
  for (const [name] of stale) {
    fs.rmSync(path.join(out, name), { force: true });
    files.delete(name);
  }

  // Until the build ends, the manifest vouches for no file that is about to change.
  const outdated = [];
  for (const output of outputs) {
    const hash = digest(output.key);
    const current = files.get(output.name)?.hash === hash && present(output.name);
    files.set(output.name, { source: output.source, hash: current ? hash : undefined });
    if (!current) outdated.push({ ...output, hash });
  }
  writeManifest(out, files);

  let made = 0;
  async function install(output) {
    const result = await obtain(cache, output, output.hash);
    writeAtomically(path.join(out, output.name), result.bytes);
    files.get(output.name).hash = output.hash;
    if (result.made) made += 1;
    progress.done(output);
  }
  progress.start(outdated);
  try {
    await forEachOutput(outdated, install, jobs);
  } finally {
    progress.finish();
  }
  writeManifest(out, files, fingerprint);
  return { total: outputs.length, made, removed: stale.length };
}

module.exports = { build, forEachOutput };
