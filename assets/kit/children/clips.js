// The children's clips. Each is a list of `[seconds, ...parts of a pose]` that ends at ease, and
// the times of its blinks.
const { POSES, MOODS } = require('./poses');

const { wave, waveLeft, cheer, clap, cheeks, hips, tummy, think } = POSES;
const { happy, excited, laughing, amazed, yummy, hungry, winking } = MOODS;

const breathIn = { hop: 0, nod: 0.25, brows: 0.3, left: [28, -14], right: [28, -14] };
const apart = { left: [26, -150], right: [26, -150] };

/** Goes to and fro between two poses, `beat` seconds each. */
function toAndFro(start, beat, count, to, fro) {
  return Array.from({ length: count }, (_, i) => [start + i * beat, ...(i % 2 ? fro : to)]);
}

function waving(side, pose, turn, mood) {
  const [shoulder, elbow] = pose[side];
  const hand = (swing) => [pose, mood, { turn, [side]: [shoulder + swing / 4, elbow + swing] }];
  return {
    keys: [
      [0],
      [0.4, { turn, tilt: turn * 4 }],
      [0.9, { turn, tilt: turn * 5 }, amazed],
      ...toAndFro(1.35, 0.24, 6, hand(16), hand(-10)),
      [3.1],
    ],
    blinks: [0.15],
  };
}

const shared = {
  Idle: {
    keys: [[0], [0.9, breathIn, { tilt: 3, lean: 1 }], [1.8, { tilt: -2, hop: -4 }], [2.4]],
  },
  Idle_EB: {
    keys: [[0], [0.8, breathIn, { tilt: -3, lean: -1 }], [1.6, { tilt: 2, hop: -4 }], [2.2]],
    blinks: [0.5, 1.6, 1.88],
  },
  Happy: {
    keys: [
      [0],
      [0.25, { hop: -22, nod: -0.4 }, happy],
      ...toAndFro(
        0.6,
        0.26,
        5,
        [cheer, excited, { hop: 34, nod: 0.4 }],
        [cheer, excited, { hop: -14, left: [92, 66], right: [92, 66] }],
      ),
      [1.95, { hop: -14, left: [50, 20], right: [50, 20] }, happy],
      [2.4],
    ],
  },
  Happy_EB: {
    keys: [
      [0],
      ...toAndFro(
        0.4,
        0.16,
        9,
        [apart, laughing, { tilt: 5 }],
        [clap, laughing, { tilt: 2, hop: -8 }],
      ),
      [2, cheeks, yummy, { tilt: -6 }],
      [2.5, cheeks, yummy, { tilt: 6 }],
      [3.1],
    ],
  },
  Right: waving('right', wave, 0.9, happy),
  Left: waving('left', waveLeft, -0.9, excited),
};

const Lookaround = {
  keys: [
    [0],
    [0.5, hips, { turn: -1, lean: -3, tilt: -3, brows: 0.7 }],
    [1.1, hips, { turn: -1, lean: -3, tilt: -5, brows: 0.7 }],
    [1.6, hips, { turn: 1, lean: 3, tilt: 3 }],
    [2, hips, amazed, { turn: 1, nod: -0.7, lean: 4, tilt: 5 }],
    ...toAndFro(
      2.5,
      0.25,
      5,
      [tummy, hungry, { turn: 0.7 }],
      [tummy, hungry, { turn: 0.7, left: [6, -104] }],
    ),
    [4.1],
  ],
  blinks: [1.25],
};

const Random = {
  keys: [
    [0],
    [0.5, think],
    [1.1, think, { tilt: -8, brows: 0.8 }],
    ...toAndFro(
      1.6,
      0.36,
      4,
      [hips, happy, { lean: 5, tilt: -8, hop: 6 }],
      [hips, happy, { lean: -5, tilt: 8, hop: -10 }],
    ),
    [3.1, cheeks, winking, { tilt: 7 }],
    [3.6, cheeks, winking, { tilt: 9 }],
    [4.2],
  ],
  blinks: [1.2],
};

module.exports = { boy: { ...shared, Lookaround }, girl: { ...shared, Random } };
