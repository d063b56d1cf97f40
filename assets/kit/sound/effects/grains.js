// The small sounds of which the effects are made.

const { keyOf } = require('../score');
const { bandPass, glide, noise, semitones, shape, strike, struck, tone } = require('../signal');

const hertzOf = (note) => 440 * semitones(keyOf(note) - keyOf('A4'));

// How each material rings: its pitch, for how long, and its modes (see `struck`).
const MATERIALS = {
  wood: [520, 0.11, [1, 1, 1], [2.4, 0.55, 0.6], [4.1, 0.3, 0.35]],
  plastic: [900, 0.06, [1, 1, 1], [1.7, 0.7, 0.7], [3.3, 0.4, 0.5]],
  glass: [2100, 0.4, [1, 1, 1], [2.32, 0.5, 0.5], [4.25, 0.2, 0.25]],
  metal: [
    640,
    0.5,
    [1, 1, 0.7],
    [1.59, 0.8, 1],
    [2.83, 0.7, 0.7],
    [4.4, 0.5, 0.5],
    [6.7, 0.3, 0.3],
  ],
  ice: [1900, 0.08, [1, 1, 1], [1.53, 0.7, 0.8], [2.9, 0.5, 0.5]],
};

/** A burst of noise around one pitch. */
const puff = (seconds, pitch, sharpness, random) =>
  shape(bandPass(noise(seconds, random), pitch, sharpness), strike(seconds, 0.0005));

/** A bubble rises in pitch as it nears the surface; small ones are over sooner. */
function bubble(pitch) {
  const seconds = 0.02 + 30 / pitch;
  return shape(tone(seconds, glide(pitch, pitch * 1.8, seconds)), strike(seconds));
}

/** The low body of a blow. */
const thump = (seconds, pitch) =>
  shape(tone(seconds, glide(pitch * 1.7, pitch, seconds / 3), [1, 0.35, 0.1]), strike(seconds));

function ring(material, pitch = 1) {
  if (!(material in MATERIALS)) {
    throw new Error(`there is no material "${material}"`);
  }
  const [hertz, seconds, ...modes] = MATERIALS[material];
  return struck(seconds, hertz * pitch, modes);
}

/** One bar of a toy glockenspiel. */
const tine = (seconds, pitch) =>
  struck(seconds, pitch, [
    [1, 1, 1],
    [2, 0.25, 0.6],
    [2.76, 0.14, 0.3],
    [5.4, 0.05, 0.12],
  ]);

module.exports = { hertzOf, puff, bubble, thump, ring, tine };
