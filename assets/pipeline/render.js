// A pool of rasteriser processes. The renderer is native code that can abort and is slow to give
// memory back; in a process of its own, an abort fails one named picture and not the whole build.
const { fork } = require('node:child_process');

const RASTERISER = require.resolve('./rasteriser');
const RETIRING_MEMORY = 600 * 2 ** 20;
const WORKER_OPTIONS = { serialization: 'advanced', execArgv: [] };

const idle = [];

/** An idle worker must not keep the build alive. It ends when its channel closes. */
function setBusy(worker, busy) {
  for (const handle of [worker, worker.channel]) {
    if (busy) handle.ref();
    else handle.unref();
  }
}

/** Gives null if the worker aborts. */
function attempt(job) {
  const worker = idle.pop() ?? fork(RASTERISER, WORKER_OPTIONS);
  setBusy(worker, true);
  return new Promise((resolve, reject) => {
    const onExit = () => resolve(null);
    worker.once('exit', onExit);
    worker.once('message', ({ png, error, memory }) => {
      worker.off('exit', onExit);
      if (memory > RETIRING_MEMORY) {
        worker.disconnect();
      } else {
        setBusy(worker, false);
        idle.push(worker);
      }
      if (error) reject(new Error(error));
      else resolve(png);
    });
    worker.send(job);
  });
}

/** PNG bytes for `{ body, width, height, blank, exact, fitMargin }`; the body is SVG, y down. */
async function render(job) {
  // Aborts come from filters that reach far outside the view, which a roomier view cures.
  const png = (await attempt(job)) ?? (await attempt({ ...job, roomy: true }));
  if (!png) throw new Error('the renderer crashed: is a shape far off the picture?');
  return png;
}

module.exports = { render, RASTERISER };
