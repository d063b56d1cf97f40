// Sounds that tell the child something: taps, movement, rewards and mistakes.

const {
  bandPass,
  echo,
  fade,
  glide,
  lowPass,
  mix,
  noise,
  sawtooth,
  semitones,
  shape,
  strike,
  struck,
  sway,
  swell,
  tone,
} = require('../signal');
const { hertzOf, puff, ring, tine } = require('./grains');

const PENTATONIC = [0, 2, 4, 7, 9];

const pitchesOf = (notes) => notes.split(' ').map(hertzOf);

function pop({ random }) {
  const body = shape(tone(0.12, glide(330, 950, 0.05), [1, 0.15]), strike(0.12));
  return mix([0, body], [0, puff(0.012, 1800, 1, random), 0.6]);
}

function click({ random }) {
  const snap = (pitch) => mix([0, ring('plastic', pitch)], [0, puff(0.01, 4000, 1, random), 2]);
  return mix([0, snap(1.5)], [0.045, snap(1.15), 0.6]);
}

function boing({ seconds = 0.45 }) {
  const rise = glide(170, 380, seconds / 2);
  const wobble = sway(15, 0.86, 1.14);
  const spring = tone(seconds, (t) => rise(t) * wobble(t), [1, 0.5, 0.3, 0.12]);
  return shape(spring, strike(seconds * 1.3, 0.005));
}

/** A slide whistle. */
function slide({ seconds = 0.3, from = 'C5', to = 'C6' }) {
  const whistle = tone(seconds, glide(hertzOf(from), hertzOf(to), seconds), [1, 0.12, 0.05]);
  return shape(whistle, swell(seconds, 0.25));
}

function whoosh({ seconds = 0.3, falling = false, random }) {
  const sweep = falling ? glide(2600, 450, seconds) : glide(450, 2600, seconds);
  const air = lowPass(bandPass(noise(seconds, random), sweep, 2.5), 5000);
  return shape(air, swell(seconds, 0.3));
}

function chime({ notes = 'C6 G6', gap = 0.09, seconds = 0.7 }) {
  return echo(mix(...pitchesOf(notes).map((pitch, n) => [n * gap, tine(seconds, pitch)])));
}

/** A kitchen timer's bell. */
function bell({ seconds = 1.5 }) {
  return struck(seconds, 1760, [
    [1, 1, 1],
    [1.004, 0.5, 1],
    [2.67, 0.5, 0.55],
    [4.9, 0.2, 0.25],
  ]);
}

/** Tiny bells that wander up the scale, or down it. */
function sparkle({ seconds = 0.6, falling = false, random }) {
  const count = Math.max(3, Math.round(seconds * 22));
  const twinkles = Array.from({ length: count }, (_, n) => {
    const progress = n / count;
    const degree = Math.floor(7 * (falling ? 1 - progress : progress) + random(0, 3.5));
    const steps = 12 * Math.floor(degree / 5) + PENTATONIC[degree % 5];
    const gain = random(0.6, 1) * (1 - 0.65 * progress);
    return [progress * seconds, tine(0.3, hertzOf('C6') * semitones(steps)), gain];
  });
  const dust = shape(bandPass(noise(seconds, random), 8000, 2), swell(seconds, 0.2));
  return echo(mix(...twinkles, [0, dust, 0.15]));
}

/** A toy trumpet call whose last note is held, over a major chord, for `seconds`. */
function fanfare({ notes = 'G4 C5 E5 G5 E5 C6', gap = 0.12, seconds = 0.8 }) {
  const horn = (length, pitch) => {
    const vibrato = sway(5.5, pitch * 0.996, pitch * 1.004);
    const blown = lowPass(tone(length, vibrato, sawtooth(10)), glide(pitch, pitch * 4, 0.05));
    return fade(blown, 0.012, length * 0.55);
  };
  const call = pitchesOf(notes);
  const last = call.pop();
  const arrival = call.length * gap;
  return echo(
    mix(
      ...call.map((pitch, n) => [n * gap, horn(gap, pitch)]),
      ...[0, -5, -8, -12].map((step) => [arrival, horn(seconds, last * semitones(step)), 0.5]),
      [arrival, tine(seconds, last * 2), 0.6],
    ),
  );
}

/** A soft "uh-oh", which must not scold. */
function buzz({ notes = 'E4 C4', gap = 0.17 }) {
  const hum = (pitch) => {
    const reed = tone(gap, glide(pitch, pitch * 0.95, gap), [1, 0.1, 0.4, 0.05, 0.2, 0, 0.08]);
    return fade(reed, 0.01, gap / 2);
  };
  return mix(...pitchesOf(notes).map((pitch, n) => [n * gap, hum(pitch)]));
}

function beep({ count = 1, gap = 0.2 }) {
  const pip = fade(tone(gap * 0.6, hertzOf('E6'), [1, 0, 0.12]), 0.004, 0.02);
  return mix(...Array.from({ length: count }, (_, n) => [n * gap, pip]));
}

function shutter({ random }) {
  const blade = (pitch) => mix([0, puff(0.04, pitch, 1.5, random)], [0, ring('plastic', 2), 0.15]);
  return mix([0, blade(3800)], [0.02, puff(0.08, 1500, 3, random), 0.5], [0.1, blade(2600)]);
}

/** A card or a sheet of paper turning over. */
function flip({ random }) {
  const air = shape(bandPass(noise(0.1, random), glide(1500, 4500, 0.1)), swell(0.1, 0.6));
  return mix([0, air, 0.45], [0.085, puff(0.045, 1700, 0.8, random)]);
}

function thunder({ seconds = 1.1, random }) {
  const roll = lowPass(noise(seconds, random), glide(1800, 160, seconds / 2));
  const rumble = shape(shape(roll, sway(9, 0.5, 1)), strike(seconds * 1.5, 0.01));
  return mix([0, puff(0.12, 2500, 0.7, random), 0.5], [0, fade(rumble, 0.001, 0.3), 2]);
}

module.exports = {
  pop,
  click,
  boing,
  slide,
  whoosh,
  chime,
  bell,
  sparkle,
  fanfare,
  buzz,
  beep,
  shutter,
  flip,
  thunder,
};
