// Named poses and moods, for stills and clips alike. rig.js explains the numbers.

const both = (arm) => ({ left: arm, right: arm });

const POSES = {
  stand: {},
  wave: { right: [78, 80], tilt: -5, lean: -2 },
  waveLeft: { left: [78, 80], tilt: 5, lean: 2 },
  cheer: { ...both([112, 34]), stride: 4 },
  jump: { ...both([116, 26]), stride: 16, hop: 40 },
  clap: both([4, -128]),
  cheeks: both([74, 138]),
  hold: both([30, -88]),
  hips: { ...both([48, -92]), stride: 4 },
  tummy: { left: [14, -84], right: [44, -86], tilt: 5 },
  think: { left: [12, -84], right: [-8, -152], tilt: -6, turn: -0.6, nod: 0.8 },
  pointRight: { right: [82, 16], left: [44, -86], turn: 0.8, lean: 3 },
  pointLeft: { left: [82, 16], right: [44, -86], turn: -0.8, lean: -3 },
};

const MOODS = {
  content: { mouth: 'smile' },
  happy: { mouth: 'grin', brows: 0.4 },
  excited: { mouth: 'laugh', brows: 1 },
  laughing: { mouth: 'laugh', eyes: 'happy', brows: 0.5 },
  amazed: { mouth: 'oh', brows: 1 },
  yummy: { mouth: 'yum', eyes: 'happy' },
  hungry: { mouth: 'yum', brows: 0.6 },
  winking: { mouth: 'grin', eyes: 'wink' },
  sad: { mouth: 'pout', worry: 1 },
  dreaming: { mouth: 'smile', eyes: 'shut', brows: 0.3 },
};

module.exports = { POSES, MOODS };
