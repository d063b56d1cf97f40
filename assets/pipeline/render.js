// A pool of rasteriser processes. The renderer is native code that can abort and is slow to give
// memory back; in a process of its own, an abort fails one named picture and not the whole build.
const { fork } = require('node:child_process');

const RASTERISER = require.resolve('./rasteriser');
const RETIRING_MEMORY = 600 * 2 ** 20;

const idle = [];

/** An idle worker must not keep the build alive. It ends when its channel closes. */
function setBusy(worker, busy) {
  for (const handle of [worker, worker.channel]) {
    if (busy) handle.ref();
    else handle.unref();
  }
}

/** PNG bytes for `{ body, width, height, blank, exact }`; the body is SVG with y down. */
function render(job) {
  const worker = idle.pop() ?? fork(RASTERISER, { serialization: 'advanced', execArgv: [] });
  setBusy(worker, true);
  return new Promise((resolve, reject) => {
    const onExit = () => reject(new Error('the renderer crashed: is a shape far off the picture?'));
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

module.exports = { render, RASTERISER };
