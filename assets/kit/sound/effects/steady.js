// Sounds that go on for as long as they are wanted, and so can loop.
//
// Each makes at least `seconds` of unchanging sound. `cycles(hertz)` gives the nearest rate that
// fits a whole number of times into the loop; whatever repeats must go through it.

const {
  bandPass,
  beat,
  glide,
  highPass,
  lowPass,
  mix,
  noise,
  sawtooth,
  scatter,
  shape,
  sway,
  swell,
  tone,
} = require('../signal');
const { bubble, puff, ring, thump } = require('./grains');

/** A stream of liquid; `thickness` runs from 0 for water to 1 for batter. */
function pour({ seconds, thickness = 0, random, cycles }) {
  const size = 1 - 0.6 * thickness;
  const drop = () => bubble(size * 450 * 6 ** random());
  const drops = scatter(seconds, 150 - 120 * thickness, random, drop);
  const glugs = scatter(seconds, 11, random, () => bubble(size * random(280, 480)));
  const stream = bandPass(noise(seconds, random), sway(cycles(3), 1500 * size, 2100 * size));
  return mix([0, drops], [0, glugs, 0.8], [0, lowPass(stream, 6000 * size), 0.5]);
}

/** Something dry running out; `grain` runs from 0 for flour to 1 for sweets or kernels. */
function sprinkle({ seconds, grain = 0.5, random }) {
  const pitch = 6000 - 3600 * grain;
  const speck = () => puff(0.006 + 0.025 * grain, pitch * random(0.6, 1.4), 2 + 8 * grain, random);
  const specks = scatter(seconds, 400 - 340 * grain, random, speck);
  const dust = lowPass(bandPass(noise(seconds, random), 2200, 0.6), 5000);
  return mix([0, specks, 0.3 + 2 * grain], [0, dust, 0.25 * (1 - grain) ** 2]);
}

function shake({ seconds, rate = 5, random, cycles }) {
  const stroke = (n) => {
    const grains = sprinkle({ seconds: 0.13, grain: n % 2 ? 0.35 : 0.2, random });
    return shape(grains, swell(0.13, 0.2));
  };
  return beat(seconds, 2 * cycles(rate / 2), stroke);
}

/** Hard pieces tumbling, such as ice cubes. */
function rattle({ seconds, material = 'ice', rate = 22, random }) {
  const blow = () => mix([0, ring(material, random(0.6, 1.4))], [0, puff(0.02, 900, 1, random)]);
  return scatter(seconds, rate, random, blow);
}

function sizzle({ seconds, random }) {
  const hiss = lowPass(highPass(noise(seconds, random), 3000), 9000);
  const spits = scatter(seconds, 90, random, () => puff(0.008, random(1500, 7000), 1.5, random));
  return mix([0, hiss, 0.16], [0, spits, 1.4]);
}

function bubbling({ seconds, rate = 18, random }) {
  const bubbles = scatter(seconds, rate, random, () => bubble(220 * 4 ** random()));
  return mix([0, bubbles], [0, bandPass(noise(seconds, random), 350), 0.3]);
}

/** Corn in the popper. */
function popping({ seconds, rate = 11, random }) {
  const kernel = () =>
    mix([0, puff(0.03, random(900, 2400), 1.5, random)], [0, thump(0.035, random(260, 520)), 0.4]);
  return scatter(seconds, rate, random, kernel);
}

function steam({ seconds, random, cycles }) {
  return lowPass(bandPass(noise(seconds, random), sway(cycles(1), 3600, 4400), 1.5), 8000);
}

/** A gas burner. */
function flame({ seconds, random, cycles }) {
  const roar = shape(bandPass(noise(seconds, random), 300, 0.8), sway(cycles(7), 0.75, 1));
  return mix([0, roar], [0, bandPass(noise(seconds, random), 2500), 0.1]);
}

/** An appliance at work; `grit` from 0 to 1 adds something being ground up in it. */
function motor({ seconds, hertz = 110, grit = 0, random, cycles }) {
  const turns = cycles(hertz);
  const drone = tone(seconds, sway(cycles(6), turns * 0.99, turns * 1.01), sawtooth(14));
  const whine = tone(seconds, cycles(hertz * 7.3));
  const air = bandPass(noise(seconds, random), 1300, 0.8);
  const grinding = scatter(seconds, 120, random, () => puff(0.02, random(900, 4500), 2, random));
  const running = mix([0, highPass(drone, 160), 0.4], [0, whine, 0.04], [0, air, 0.4]);
  return mix([0, shape(running, sway(cycles(hertz / 5), 0.7, 1))], [0, grinding, 3 * grit]);
}

/** The quiet fan of an oven or a freezer. */
function hum({ seconds, hertz = 120, random, cycles }) {
  const mains = tone(seconds, cycles(hertz), [0.6, 1, 0.4, 0.25, 0.1]);
  return mix([0, mains, 0.1], [0, lowPass(noise(seconds, random), 900), 0.8]);
}

function whisk({ seconds, rate = 5, random, cycles }) {
  const length = 1 / rate;
  const stroke = () => {
    const wires = bandPass(noise(length, random), glide(1800, 4200, length), 2);
    return mix(
      [0, shape(wires, swell(length, 0.3))],
      [length * 0.2, ring('metal', random(2.4, 2.5)), 0.035],
      [length * 0.3, bubble(random(450, 800)), 0.14],
    );
  };
  return beat(seconds, cycles(rate), stroke);
}

/** A spoon going round in something wet. */
function stir({ seconds, rate = 2, random, cycles }) {
  const turns = cycles(rate);
  const swirl = bandPass(noise(seconds, random), sway(turns, 450, 1100), 2.5);
  const bubbles = scatter(seconds, 30, random, () => bubble(random(350, 1100)));
  return shape(mix([0, swirl], [0, bubbles, 0.15]), sway(turns, 0.3, 1));
}

/** Strokes to and fro; `rough` runs from 0 for spreading butter to 1 for sawing or shaving ice. */
function scrape({ seconds, rate = 3, rough = 0.7, random, cycles }) {
  const length = 1 / rate;
  const stroke = (n) => {
    const pitch = (900 + 1900 * rough) * (n % 2 ? 0.8 : 1);
    const rub = lowPass(bandPass(noise(length, random), pitch, 1.2), pitch * 2.5);
    const teeth = scatter(length, 110, random, () => puff(0.008, pitch * 1.2, 2, random));
    return shape(mix([0, rub, 1 - 0.6 * rough], [0, teeth, 2.5 * rough]), swell(length, 0.35));
  };
  return beat(seconds, 2 * cycles(rate / 2), stroke);
}

/** Drinking through a straw. */
function slurp({ seconds, random, cycles }) {
  const straw = bandPass(noise(seconds, random), sway(cycles(1.5), 1100, 2100), 7);
  const bubbles = scatter(seconds, 60, random, () => bubble(random(500, 1500)));
  return mix([0, shape(straw, sway(cycles(27), 0.1, 1))], [0, bubbles, 0.16]);
}

/** A clock or, at a high rate, a dial being turned. */
function tick({ seconds, rate = 4, random, cycles }) {
  const stroke = (n) =>
    mix([0, ring('wood', n % 2 ? 1.7 : 2.2)], [0, puff(0.008, 4000, 1, random)]);
  return beat(seconds, 2 * cycles(rate / 2), stroke);
}

/** Paper or a bag being handled. */
function rustle({ seconds, random }) {
  const crinkle = () => puff(random(0.01, 0.07), random(2000, 6000), 0.9, random);
  return lowPass(scatter(seconds, 60, random, crinkle), 8000);
}

module.exports = {
  pour,
  sprinkle,
  shake,
  rattle,
  sizzle,
  bubbling,
  popping,
  steam,
  flame,
  motor,
  hum,
  whisk,
  stir,
  scrape,
  slurp,
  tick,
  rustle,
};
