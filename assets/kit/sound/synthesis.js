// Recipes for effects, and their rendering.
//
// A recipe is plain data, so that naming a sound costs nothing and the build can tell from the
// recipe alone whether it has changed.

const kitchen = require('./effects/kitchen');
const signals = require('./effects/signals');
const steady = require('./effects/steady');
const { LEVELS, loudness, master, trim } = require('./master');
const {
  closeLoop,
  decibels,
  fade,
  fit,
  RATE,
  mix,
  resample,
  samples,
  seededRandom,
  semitones,
  shape,
} = require('./signal');

const GENERATORS = { ...signals, ...kitchen, ...steady };
const STEADY_SECONDS = 1;
const LOOP_SECONDS = 3;
const LOOP_BLEND_SECONDS = 0.08;
// Every part is brought to this loudness first, so that layers are balanced unless told otherwise.
const PART_LOUDNESS = 0.1;

/** One function to an effect, from its options to its recipe: `fx.pop({ pitch: 3 })`. */
const fx = Object.fromEntries(
  Object.keys(GENERATORS).map((effect) => [effect, (options = {}) => ({ ...options, effect })]),
);

/** Recipes played together, each from its own `at`. */
const layers = (parts, options = {}) => ({ ...options, parts });

function synthesise(recipe, loopSeconds) {
  const { effect, pitch = 0, seed = 0 } = recipe;
  const speed = semitones(pitch);
  const random = seededRandom(seed);
  // A higher pitch is faster playback, so more must be made to fill the same time.
  const generate = (seconds, extra) => {
    const options = { ...recipe, ...extra, random, seconds: seconds && seconds * speed };
    return resample(GENERATORS[effect](options), speed);
  };

  if (!(effect in steady)) {
    if (loopSeconds) {
      throw new Error(`${effect} cannot loop`);
    }
    return generate(recipe.seconds);
  }
  if (!loopSeconds) {
    const { seconds = STEADY_SECONDS } = recipe;
    const sound = fit(generate(seconds, { cycles: (hertz) => hertz }), seconds);
    return fade(sound, 0.02, Math.min(0.3, seconds / 3));
  }

  // The loop is cut from the second time round, when all that rings on is already ringing.
  const period = loopSeconds * speed;
  const cycles = (hertz) => Math.max(1, Math.round(hertz * period)) / period;
  const twice = generate(2 * loopSeconds + 2 * LOOP_BLEND_SECONDS, { cycles });
  const second = fit(twice.subarray(samples(loopSeconds)), loopSeconds + LOOP_BLEND_SECONDS);
  return closeLoop(second, loopSeconds);
}

function signalOf(recipe, loopSeconds) {
  if (!recipe.parts) {
    return synthesise(recipe, loopSeconds);
  }
  const placed = recipe.parts.map((part) => {
    const signal = signalOf(part, loopSeconds);
    const gain = (decibels(part.volume ?? 0) * PART_LOUDNESS) / loudness([signal]);
    return [loopSeconds ? 0 : (part.at ?? 0), shape(signal, gain)];
  });
  return mix(...placed);
}

async function renderEffect(recipe) {
  const { loop, seconds = LOOP_SECONDS, maxSeconds = Infinity, volume } = recipe;
  if (loop) {
    return master([signalOf(recipe, seconds)], LEVELS.loop, volume);
  }
  let sound = trim(signalOf(recipe));
  if (sound.length / RATE > maxSeconds) {
    sound = fade(fit(sound, maxSeconds), 1 / RATE, maxSeconds / 4);
  }
  return master([sound], LEVELS.effect, volume);
}

module.exports = { fx, layers, renderEffect };
