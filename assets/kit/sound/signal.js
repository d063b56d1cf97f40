// Signals are mono Float32Arrays at RATE, full scale 1. Times are seconds, pitches hertz.
// A "curve" is either a number or a function of time.

const RATE = 44100;
const TURN = 2 * Math.PI;

const samples = (seconds) => Math.round(seconds * RATE);
const decibels = (db) => 10 ** (db / 20);
const semitones = (steps) => 2 ** (steps / 12);

const curveOf = (value) => (typeof value === 'function' ? value : () => value);

/** A repeatable source of numbers in [low, high), so that every build gives the same file. */
function seededRandom(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1) || 1;
  return (low = 0, high = 1) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return low + ((state >>> 0) / 2 ** 32) * (high - low);
  };
}

function generate(seconds, valueAt) {
  return new Float32Array(samples(seconds)).map((_, i) => valueAt(i / RATE));
}

// Curves.

/** From one pitch to another, evenly to the ear, then staying there. */
const glide = (from, to, seconds) => (t) => from * (to / from) ** Math.min(1, t / seconds);

/** A quick rise, then a fall that reaches silence at `seconds`. */
const strike =
  (seconds, attack = 0.002) =>
  (t) =>
    Math.min(1, t / attack) * Math.exp((-5 * t) / seconds) * Math.max(0, 1 - (t / seconds) ** 4);

/** A smooth hill whose top lies at the fraction `top` of its length. */
const swell =
  (seconds, top = 0.5) =>
  (t) => {
    const x = Math.min(1, t / seconds);
    return Math.sin((Math.PI / 2) * (x < top ? x / top : (1 - x) / (1 - top))) ** 1.5;
  };

/** Swings between `low` and `high`, starting midway. */
const sway = (hertz, low, high) => (t) =>
  low + ((high - low) * (1 + Math.sin(TURN * hertz * t))) / 2;

// Sources.

/** `harmonics` are the strengths of the fundamental and of each of its multiples. */
function tone(seconds, pitch, harmonics = [1]) {
  const pitchAt = curveOf(pitch);
  let phase = 0;
  return generate(seconds, (t) => {
    const hertz = pitchAt(t);
    let sum = 0;
    for (let n = 1; n <= harmonics.length && n * hertz < RATE / 2; n++) {
      sum += harmonics[n - 1] * Math.sin(n * phase);
    }
    phase += (TURN * hertz) / RATE;
    return sum;
  });
}

const sawtooth = (count) => Array.from({ length: count }, (_, n) => 1 / (n + 1));

const noise = (seconds, random) => generate(seconds, () => random(-1, 1));

/** A struck body. Each mode is [multiple of the pitch, strength, share of the ringing time]. */
function struck(seconds, pitch, modes) {
  const ringing = modes.map(([multiple, strength, share]) => {
    const length = seconds * share;
    return [0, shape(tone(length, pitch * multiple), strike(length, 0.001)), strength];
  });
  return mix(...ringing);
}

// Treatments. None changes its input.

function shape(signal, gain) {
  const gainAt = curveOf(gain);
  return signal.map((value, i) => value * gainAt(i / RATE));
}

function fade(signal, rise, fall) {
  const end = signal.length / RATE;
  return shape(signal, (t) => Math.min(1, (t + 1 / RATE) / rise, (end - t) / fall));
}

// A state-variable filter, which stays stable while its pitch is swept.
function filter(signal, pitch, sharpness, pick) {
  const pitchAt = curveOf(pitch);
  let bandState = 0;
  let lowState = 0;
  return signal.map((value, i) => {
    const g = Math.tan(Math.PI * Math.min(0.45, pitchAt(i / RATE) / RATE));
    const band = (bandState + g * (value - lowState)) / (1 + g * (g + 1 / sharpness));
    const low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return pick(value, low, band / sharpness);
  });
}

const lowPass = (signal, pitch) => filter(signal, pitch, 0.707, (_, low) => low);

const highPass = (signal, pitch) =>
  filter(signal, pitch, 0.707, (value, low, band) => value - low - band);

const bandPass = (signal, pitch, sharpness = 1) =>
  filter(signal, pitch, sharpness, (_, __, band) => band);

/** Plays `ratio` times as fast, and so that much higher. */
function resample(signal, ratio) {
  const at = (i) => signal[i] ?? 0;
  return new Float32Array(Math.floor(signal.length / ratio)).map((_, n) => {
    const i = Math.floor(n * ratio);
    const x = n * ratio - i;
    const [a, b, c, d] = [at(i - 1), at(i), at(i + 1), at(i + 2)];
    return b + 0.5 * x * (c - a + x * (2 * a - 5 * b + 4 * c - d + x * (3 * (b - c) + d - a)));
  });
}

// Putting signals together.

/** Each part is [start, signal, gain = 1]. */
function mix(...parts) {
  const ends = parts.map(([start, signal]) => samples(start) + signal.length);
  const sum = new Float32Array(Math.max(0, ...ends));
  for (const [start, signal, gain = 1] of parts) {
    const offset = samples(start);
    for (let i = 0; i < signal.length; i++) {
      sum[offset + i] += signal[i] * gain;
    }
  }
  return sum;
}

/** Cuts the signal, or pads it with silence. */
function fit(signal, seconds) {
  const fitted = new Float32Array(samples(seconds));
  fitted.set(signal.subarray(0, fitted.length));
  return fitted;
}

/** Grains at irregular times and strengths, about `perSecond` of them, the first at once. */
function scatter(seconds, perSecond, random, grainAt) {
  const grains = [];
  for (let t = 0; t < seconds; t += random(0.1, 1.9) / perSecond) {
    grains.push([t, grainAt(t), random(0.45, 1) ** 2]);
  }
  return mix(...grains);
}

/** Strokes at a steady rate; `strokeAt` is given the number of the stroke. */
function beat(seconds, perSecond, strokeAt) {
  const count = Math.ceil(seconds * perSecond);
  return mix(...Array.from({ length: count }, (_, n) => [n / perSecond, strokeAt(n)]));
}

/** A few soft reflections, which keep bells from sounding dry. */
function echo(signal) {
  const soft = lowPass(signal, 5000);
  return mix([0, signal], [0.071, soft, 0.22], [0.127, soft, 0.14], [0.199, soft, 0.08]);
}

/**
 * The first `seconds` of a longer signal, with the surplus blended into the start so that the
 * end runs on into it.
 */
function closeLoop(signal, seconds) {
  const loop = signal.slice(0, samples(seconds));
  const surplus = signal.subarray(loop.length);

  // Like sounds add up in a blend and unlike ones do not; allowing for that keeps the level even.
  const dot = (a, b) => surplus.reduce((sum, _, i) => sum + a[i] * b[i], 0);
  const scale = Math.sqrt(dot(loop, loop) * dot(surplus, surplus));
  const likeness = scale > 0 ? Math.max(0, dot(loop, surplus) / scale) : 0;

  surplus.forEach((value, i) => {
    const rising = i / surplus.length;
    const falling = 1 - rising;
    const level = Math.sqrt(rising ** 2 + falling ** 2 + 2 * likeness * rising * falling);
    loop[i] = (loop[i] * rising + value * falling) / level;
  });
  return loop;
}

module.exports = {
  RATE,
  samples,
  decibels,
  semitones,
  seededRandom,
  generate,
  glide,
  strike,
  swell,
  sway,
  tone,
  sawtooth,
  noise,
  struck,
  shape,
  fade,
  lowPass,
  highPass,
  bandPass,
  resample,
  mix,
  fit,
  scatter,
  beat,
  echo,
  closeLoop,
};
