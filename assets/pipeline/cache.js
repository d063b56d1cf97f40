// A store of finished files, addressed by content hash and shared by all checkouts.
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function defaultCacheFolder() {
  const home = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  return process.env.WEMBLETON_ASSET_CACHE || path.join(home, 'wembleton');
}

/** The hash of a string, a buffer or any JSON value. Functions count by their source text. */
function digest(key) {
  const spell = (_, value) => (typeof value === 'function' ? String(value) : value);
  const bytes = typeof key === 'string' || Buffer.isBuffer(key) ? key : JSON.stringify(key, spell);
  return crypto.createHash('sha1').update(bytes).digest('hex');
}

/** Writes by renaming, so that a concurrent build or a running game never sees half a file. */
function writeAtomically(file, bytes) {
  const draft = path.join(path.dirname(file), `.draft-${crypto.randomUUID()}`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(draft, bytes);
  fs.renameSync(draft, file);
}

/** The bytes of an output, made only if no build has made them before. */
async function obtain(cacheFolder, output, hash = digest(output.key)) {
  const file = path.join(cacheFolder, hash.slice(0, 2), hash);
  const stored = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
  if (stored.length > 0) return { bytes: stored, made: false };

  const bytes = Buffer.from(await output.make());
  if (bytes.length === 0) throw new Error('came out empty');
  writeAtomically(file, bytes);
  return { bytes, made: true };
}

module.exports = { defaultCacheFolder, digest, obtain, writeAtomically };
