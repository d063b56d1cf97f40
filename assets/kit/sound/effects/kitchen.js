// Single happenings in the kitchen: things put down, opened, cut and eaten.

const {
  bandPass,
  glide,
  lowPass,
  mix,
  noise,
  scatter,
  shape,
  strike,
  sway,
  swell,
} = require('../signal');
const { bubble, puff, ring, thump } = require('./grains');

/** Something soft put down. */
function thud({ random }) {
  return mix([0, thump(0.16, 170)], [0, puff(0.05, 700, 0.8, random), 1.5]);
}

/** Something hard put down, bouncing `bounces` times. */
function knock({ material = 'wood', bounces = 0, random }) {
  const blows = Array.from({ length: bounces + 1 }, (_, n) => {
    const blow = mix([0, ring(material, random(0.97, 1.03))], [0, puff(0.012, 2500, 1, random)]);
    return [0.3 * (1 - 0.6 ** n), blow, 0.55 ** n];
  });
  return mix(...blows);
}

function door({ open = false, random }) {
  const latch = knock({ material: 'plastic', random });
  const swing = (seconds, from, to) =>
    shape(bandPass(noise(seconds, random), glide(from, to, seconds), 2), swell(seconds, 0.4));
  if (open) {
    return mix([0, latch, 0.6], [0.03, thump(0.1, 210), 0.5], [0.05, swing(0.4, 400, 1300), 1.5]);
  }
  return mix([0, swing(0.16, 1100, 400)], [0.13, thud({ random }), 1.2], [0.16, latch, 0.4]);
}

function crunch({ seconds = 0.25, random }) {
  const splinter = () => puff(random(0.006, 0.03), random(900, 5000), 2, random);
  const splinters = shape(scatter(seconds, 200, random, splinter), strike(seconds * 2));
  return mix([0, splinters], [0, puff(0.09, 450, 1, random), 1.2]);
}

/** An egg's shell. */
function crack({ random }) {
  return mix(
    [0, knock({ material: 'ice', random }), 0.25],
    [0.01, crunch({ seconds: 0.06, random })],
    [0.13, crunch({ seconds: 0.1, random }), 0.7],
  );
}

/** A bite, then `chews` softer ones behind closed lips. */
function bite({ chews = 1, random }) {
  const chewing = Array.from({ length: chews }, (_, n) => {
    const chew = mix([0, lowPass(crunch({ random }), 1600)], [0, thump(0.1, 150), 0.15]);
    return [0.24 * (n + 1), chew, 0.7];
  });
  return mix([0, crunch({ seconds: 0.16, random })], [0, thump(0.08, 210), 0.25], ...chewing);
}

/** Cream, dough or sauce being pressed. */
function squish({ seconds = 0.3, random }) {
  const mush = bandPass(noise(seconds, random), glide(1700, 450, seconds), 4);
  const bubbles = scatter(seconds, 55, random, () => bubble(random(400, 1500)));
  const wet = mix([0, shape(mush, sway(31, 0.3, 1))], [0, bubbles, 0.2]);
  return shape(wet, swell(seconds, 0.15));
}

/** Something dropped into liquid. */
function plop({ random }) {
  return mix([0, bubble(300)], [0, puff(0.03, 1200, 1, random), 0.5], [0.09, bubble(720), 0.25]);
}

function splash({ seconds = 0.45, random }) {
  const drops = scatter(seconds, 70, random, () => bubble(random(600, 2600)));
  return mix(
    [0, bubble(240), 0.5],
    [0, puff(seconds, glide(3000, 1200, seconds), 0.8, random)],
    [0.02, shape(drops, strike(seconds * 2)), 0.4],
  );
}

module.exports = { thud, knock, door, crunch, crack, bite, squish, plop, splash };
