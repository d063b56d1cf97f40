// Tells how far a build has come: how many of the files to make are made, area by area.
const fs = require('node:fs');
const tty = require('node:tty');

// A terminal's line is rewritten at most this often, in milliseconds.
const REDRAW_INTERVAL = 200;

/** The area of a source, as its top folder: "levels/burger_pizza/bun.js" is in "levels". */
function areaOf(source) {
  return source.split('/')[0];
}

/** What a file descriptor of a process is open on, as /proc tells it: a path, or "pipe:[N]". */
function targetOf(pid, fd) {
  try {
    return fs.readlinkSync(`/proc/${pid}/fd/${fd}`);
  } catch {
    return '';
  }
}

function parentOf(pid) {
  try {
    return Number(/^PPid:\s*(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
  } catch {
    return 0;
  }
}

/**
 * The descriptor that whoever started the build tool handed down in WEMBLETON_PROGRESS_FD, or null.
 * It is a copy of that caller's own output, so a line written to it takes its place in a log between
 * the build tool's lines and overwrites none of them.
 */
function handedDown() {
  const fd = Number(process.env.WEMBLETON_PROGRESS_FD || NaN);
  if (!Number.isInteger(fd) || fd < 0) return null;
  try {
    fs.fstatSync(fd);
    return fd;
  } catch {
    return null;
  }
}

/** Writes each line to `fd` at once; a log that has gone away is no reason to stop the build. */
function lineWriter(fd) {
  return {
    write(text) {
      try {
        fs.writeSync(fd, text);
      } catch {
        // Nobody reads the lines any more.
      }
    },
  };
}

/**
 * The terminal where someone watches the build, or null where its output goes to a log. A build
 * tool hands each step a pipe and prints what came through it only when the step ends; so for a
 * step, the output that counts is the one handed down, or else that of the nearest forebear whose
 * standard output is another.
 */
function watchingTerminal() {
  if (process.env.TERM === 'dumb') return null;
  if (process.stdout.isTTY) return process.stdout;
  const fd = handedDown();
  if (fd !== null) return tty.isatty(fd) ? openTerminal(`/proc/self/fd/${fd}`) : null;
  const own = targetOf('self', 1);
  if (!own.startsWith('pipe:')) return null;
  for (let pid = process.ppid; pid > 1; pid = parentOf(pid)) {
    const target = targetOf(pid, 1);
    if (target === own) continue;
    return /^\/dev\/(pts\/|tty)/.test(target) ? openTerminal(target) : null;
  }
  return null;
}

/** A terminal of its own, which has no place in a file to share. */
function openTerminal(path) {
  try {
    return new tty.WriteStream(fs.openSync(path, 'w'));
  } catch {
    return null;
  }
}

/** Where plain lines go: the descriptor handed down, or else the step's own output. */
function logOutput() {
  const fd = handedDown();
  return fd === null ? process.stdout : lineWriter(fd);
}

/**
 * On a terminal, one line that is rewritten as files are made and cleared at the end. Otherwise a
 * plain line to `log` at the start and at each tenth of the way.
 */
class Progress {
  constructor({ terminal = watchingTerminal(), log = logOutput(), now = Date.now } = {}) {
    this.terminal = terminal;
    this.log = log;
    this.now = now;
    this.areas = new Map();
    this.made = 0;
    this.total = 0;
    this.drawnAt = -Infinity;
  }

  /** The outputs about to be made, each with its source. */
  start(outputs) {
    for (const { source } of outputs) {
      const area = this.areas.get(areaOf(source)) ?? { made: 0, total: 0 };
      area.total += 1;
      this.areas.set(areaOf(source), area);
    }
    this.total = outputs.length;
    if (this.total > 0) this.report(true);
  }

  /** One of the outputs given to `start` is in place. */
  done({ source }) {
    const tenth = Math.floor((this.made * 10) / this.total);
    this.areas.get(areaOf(source)).made += 1;
    this.made += 1;
    this.report(Math.floor((this.made * 10) / this.total) > tenth);
  }

  /** Clears the terminal's line, whether the build succeeded or not. */
  finish() {
    if (this.terminal && this.total > 0) this.terminal.write('\r\x1b[K');
  }

  line() {
    const areas = [...this.areas].map(([name, { made, total }]) => `${name} ${made}/${total}`);
    return `assets: ${this.made} of ${this.total} files ready (${areas.join(', ')})`;
  }

  report(isMilestone) {
    if (!this.terminal) {
      if (isMilestone) this.log.write(`${this.line()}\n`);
      return;
    }
    const time = this.now();
    if (!isMilestone && time - this.drawnAt < REDRAW_INTERVAL) return;
    this.drawnAt = time;
    // A line longer than the terminal would wrap, and the carriage return would not reach its start.
    const width = Math.max((this.terminal.columns || 80) - 1, 1);
    this.terminal.write(`\r${this.line().slice(0, width)}\x1b[K`);
  }
}

/** Stands in for a `Progress` where nobody is told. */
const silent = { start() {}, done() {}, finish() {} };

module.exports = { Progress, silent };
