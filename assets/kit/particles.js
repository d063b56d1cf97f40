// Particle files in one line each: `pour('JuicePar.plist', { color: '#fff3dc', angle: 180 })`.
// docs/particles-and-skeletons.md explains the keys.
const { rainbow } = require('./draw/color');
const { textFile } = require('./output');
const { texture } = require('./particle_textures');

const KEYS = `texture shapes additive count duration headStart life area angle speed gravity
  uprightGravity drag sway startSize endSize rotation spin tumble twinkle facesMotion startColor
  endColor colors fadeIn fadeOut`.split(/\s+/);

const ANY_WAY = [0, 180];

const PRESETS = {
  burst: {
    look: 'stars',
    count: 36,
    duration: 0.1,
    life: [0.95, 0.25],
    angle: ANY_WAY,
    speed: [560, 340],
    drag: 3.6,
    gravity: [0, -260],
    startSize: [54, 20],
    endSize: 20,
    rotation: [0, 40],
    spin: [0, 240],
    twinkle: 0.12,
    fadeOut: 0.25,
  },
  confetti: {
    look: 'confetti',
    colors: rainbow,
    count: 90,
    duration: 0.3,
    life: [2.8, 0.6],
    angle: [90, 50],
    speed: [1000, 600],
    drag: 2,
    gravity: [0, -620],
    sway: 24,
    startSize: [32, 10],
    rotation: ANY_WAY,
    spin: [0, 260],
    tumble: 0.9,
    fadeOut: 0.15,
  },
  sparkle: {
    look: 'sparkle',
    colors: ['#ffffff', '#ffffff', '#fff3a8', '#ffe56e'],
    count: 14,
    life: [0.9, 0.3],
    area: [90, 80],
    speed: [30, 20],
    startSize: [42, 16],
    endSize: 16,
    twinkle: 0.3,
    fadeIn: 0.2,
    fadeOut: 0.3,
  },
  steam: {
    look: 'puff',
    startColor: '#ffffff90',
    count: 18,
    life: [1.8, 0.4],
    area: [36, 6],
    angle: [90, 8],
    speed: [110, 25],
    sway: 14,
    startSize: [50, 14],
    endSize: 130,
    rotation: ANY_WAY,
    spin: [0, 40],
    fadeIn: 0.2,
    fadeOut: 0.7,
  },
  bubbles: {
    look: 'bubble',
    count: 14,
    life: [1.4, 0.5],
    area: [60, 16],
    speed: [90, 40],
    sway: 10,
    startSize: [20, 9],
    endSize: 42,
    fadeIn: 0.1,
    fadeOut: 0.08,
  },
  pour: {
    look: 'liquid',
    count: 150,
    life: 0.55,
    area: [2, 0],
    angle: [-90, 1.5],
    speed: [160, 6],
    gravity: [0, -1100],
    uprightGravity: true,
    facesMotion: true,
    startSize: [26, 2],
    endSize: 19,
    fadeOut: 0.08,
  },
  splash: {
    look: 'drop',
    count: 22,
    life: [0.5, 0.12],
    area: [20, 3],
    angle: [90, 45],
    speed: [300, 100],
    gravity: [0, -1200],
    facesMotion: true,
    startSize: [22, 8],
    endSize: 10,
    fadeOut: 0.2,
  },
  powder: {
    look: 'grain',
    count: 170,
    life: [0.65, 0.08],
    area: [10, 3],
    angle: [-90, 16],
    speed: [110, 50],
    gravity: [0, -750],
    uprightGravity: true,
    startSize: [20, 7],
    rotation: ANY_WAY,
    fadeOut: 0.15,
  },
  crumbs: {
    look: 'crumb',
    count: 16,
    duration: 0,
    life: [0.75, 0.2],
    area: [24, 16],
    angle: [90, 80],
    speed: [280, 140],
    gravity: [0, -1200],
    startSize: [22, 9],
    rotation: ANY_WAY,
    spin: [0, 400],
    fadeOut: 0.25,
  },
};

function toXml(value) {
  if (Array.isArray(value)) return `<array>${value.map(toXml).join('')}</array>`;
  if (typeof value === 'boolean') return `<${value}/>`;
  if (Number.isFinite(value)) return `<real>${value}</real>`;
  if (typeof value !== 'string') throw new Error(`${value} cannot go into a particle file`);
  return `<string>${value.replaceAll('&', '&amp;').replaceAll('<', '&lt;')}</string>`;
}

/** `look` picks one of the kit's textures, unless `texture` names a picture of your own. */
function particleFile(name, { look, color, ...keys }) {
  const all = {
    ...(keys.texture ? {} : texture(look)),
    ...keys,
    ...(color ? { startColor: color, endColor: color, colors: [] } : {}),
  };
  const lines = Object.entries(all).map(([key, value]) => {
    if (!KEYS.includes(key)) throw new Error(`"${name}": "${key}" is no particle key`);
    return `  <key>${key}</key>${toXml(value)}\n`;
  });
  return textFile(name, `<plist><dict>\n${lines.join('')}</dict></plist>\n`);
}

module.exports = { particleFile };
for (const [kind, preset] of Object.entries(PRESETS)) {
  module.exports[kind] = (name, changes) => particleFile(name, { ...preset, ...changes });
}
