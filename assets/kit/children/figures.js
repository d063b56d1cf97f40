// What each child looks like: colours, hair and clothes, as pieces in the form that face.js explains.
const { facePieces, skinOf } = require('./face');
const { PLUM, mix, oval, limb, fill, line, moved, blurred, plump } = require('./paint');

const CREAM = '#fff8ea';
const HEART = 'M0 15C-26-2-16-22 0-9C16-22 26-2 0 15Z';
const STAR = 'M0-15L5-5L15-4L8 4L10 14L0 9L-10 14L-8 4L-15-4L-5-5Z';
const SHIRT = 'M-26-186H26C56-182 68-166 68-140L72-30H-72L-68-140C-68-166-56-182-26-186Z';

const BOY = {
  skin: '#ffd2ad',
  skinShade: '#ee9a7c',
  hair: '#c9682f',
  brow: '#9c4a25',
  iris: '#38b6ff',
  shirt: '#ffd93d',
  shoes: '#ff5c5c',
  freckles: [
    [62, 43],
    [74, 38],
    [76, 49],
  ],
  fringe:
    'M-122-92C-150-150-138-214-84-243C-60-258-30-264-8-262C-12-276-4-290 8-296C8-284 16-274 28-268' +
    'C36-280 52-284 66-280C58-274 56-264 58-254C132-232 150-160 122-92C112-104 106-128 102-156' +
    'C92-160 80-170 72-184C56-166 28-160 4-164C14-170 20-178 22-186C-6-164-50-158-78-168' +
    'C-84-162-94-156-102-154C-106-128-112-104-122-92Z',
};

const GIRL = {
  skin: '#e9ac7e',
  skinShade: '#c4745a',
  hair: '#6b3534',
  brow: '#55282f',
  iris: '#d98a3a',
  shirt: CREAM,
  shoes: '#a678f0',
  lashes: true,
  fringe:
    'M-124-88C-154-170-110-256 0-256C110-256 154-170 124-88C112-100 106-122 104-146' +
    'C66-150 26-172 8-204C-14-170-62-148-104-144C-106-122-112-100-124-88Z',
};

const cloth = (path, color, depth, on) =>
  plump(path, color, { depth, on, shade: mix(color, mix('#c0407a', PLUM, 0.4), 0.36) });

function hairOf(look, path, strands, gleam) {
  const on =
    blurred(1.2, line(strands, mix(look.hair, PLUM, 0.55), 4, 0.45)) +
    blurred(3.5, line(gleam, mix(look.hair, '#ffd9a8', 0.6), 10, 0.7));
  return plump(path, look.hair, { depth: 9, light: 0.3, on });
}

function neck(look) {
  const collar = 'M-31-190C-31-148 31-148 31-190Z';
  const skin = mix(look.skin, look.skinShade, 0.55);
  return fill('M-23-205H23V-175H-23Z', look.skinShade) + fill(collar, skin);
}

function limbs(look, sleeve, trouserLeg) {
  const hand = (side) =>
    moved(
      `scale(${-side} 1)`,
      skinOf(
        look,
        limb(54, 17, 15) +
          oval(0, 68, 22, 22) +
          oval(21, 60, 11, 9) +
          oval(-13, 84, 8, 11) +
          oval(0, 88, 8, 11) +
          oval(13, 84, 8, 11),
        4,
        line('M-6.5 85V96M6.5 85V96', look.skinShade, 2, 0.8),
      ),
    );
  const sole = fill('M-40 156H40V170H-40Z', CREAM);
  const leg =
    skinOf(look, limb(125, 24, 19), 5) +
    cloth(
      'M-21 100Q0 106 21 100V135H-21Z',
      CREAM,
      4,
      line('M-22 111Q0 117 22 111', look.shoes, 5),
    ) +
    cloth('M-31 165C-38 140-20 124 0 124C20 124 38 140 31 165Q0 169-31 165Z', look.shoes, 5, sole) +
    line('M-9 136H9M-10 144H10', CREAM, 4);
  return {
    upperArm: [[-34, -32, 68, 116], skinOf(look, limb(62, 19, 17), 4) + sleeve],
    handLeft: [[-38, -22, 76, 126], hand(-1)],
    handRight: [[-38, -22, 76, 126], hand(1)],
    leg: [[-42, -40, 84, 212], leg + trouserLeg],
  };
}

function boy() {
  const denim = '#3fa4f2';
  const stripes = (...heights) =>
    heights.map((y) => line(`M-80 ${y}Q0 ${y + 12} 80 ${y}`, '#ff9f3c', 10)).join('');
  const strap = (side) =>
    line(`M${side * 43}-178L${side * 33}-120`, mix(denim, PLUM, 0.1), 16) +
    plump(oval(side * 33, -116, 8), CREAM, { depth: 2 });
  const dungarees =
    'M-38-130H38Q47-130 47-120C47-90 54-74 72-70C78-30 72 0 66 14H-66C-72 0-78-30-72-70' +
    'C-54-74-47-90-47-120Q-47-130-38-130Z';
  const torso =
    cloth(SHIRT, BOY.shirt, 8, stripes(-160, -132, -104)) +
    neck(BOY) +
    cloth(dungarees, denim, 6, line('M-72-48Q-46-44-44-72M72-48Q46-44 44-72', '#9bdcff', 3)) +
    strap(-1) +
    strap(1) +
    cloth('M-27-96H27V-70C27-42-27-42-27-70Z', '#7fd0ff', 3) +
    moved('translate(0 -74) scale(.85)', fill(STAR, BOY.shirt), line(STAR, BOY.shirt, 4));
  const sleeve = cloth('M-25 0A25 25 0 0 1 25 0L26 36Q0 44-26 36Z', BOY.shirt, 5, stripes(16));
  const shorts = cloth(
    'M-32-30H32L33 52Q0 60-33 52Z',
    denim,
    6,
    line('M-34 49Q0 57 34 49', '#9bdcff', 13),
  );
  const strands = 'M22-186Q44-206 48-234M72-184Q84-200 82-220M-78-168Q-40-186-22-222';
  return {
    ...facePieces(BOY),
    ...limbs(BOY, sleeve, shorts),
    torso: [[-84, -208, 168, 232], torso],
    fringe: [[-146, -300, 292, 214], hairOf(BOY, BOY.fringe, strands, 'M-104-190Q-84-228-40-238')],
  };
}

function girl() {
  const berry = '#ff5c8a';
  const dots = [-84, -56, -28, 0, 28, 56, 84]
    .map((x, i) => fill(oval(x, (i % 2 ? -18 : 10) - (x * x) / 700, 6.5), CREAM, 0.9))
    .join('');
  const frill = [-87, -58, -29, 0, 29, 58, 87]
    .map((x) => oval(x, 42 - (x * x) / 420, 19, 16))
    .join('');
  const dress =
    'M-36-136H36Q46-136 47-124L62-76C84-50 100-14 104 16Q96 40 0 44Q-96 40-104 16' +
    'C-100-14-84-50-62-76L-47-124Q-46-136-36-136Z';
  const shirt = 'M-26-186H26C54-182 64-166 64-140L60-70H-60L-64-140C-64-166-54-182-26-186Z';
  const torso =
    cloth(frill, CREAM, 4) +
    cloth(shirt, GIRL.shirt, 8) +
    neck(GIRL) +
    line('M-42-177L-34-130M42-177L34-130', berry, 14) +
    cloth(dress, berry, 10, dots + line('M-70-70Q0-54 70-70', '#ffd93d', 14)) +
    moved('translate(0 -102)', fill(HEART, CREAM));
  const sleeve = cloth(oval(0, 6, 29, 31), GIRL.shirt, 6) + line('M-18 34Q0 41 18 34', berry, 7);
  const bunch = (side) =>
    hairOf(
      GIRL,
      oval(side * 10, -26, 46) +
        [0, 1, 2, 3, 4, 5, 6, 7]
          .map((i) =>
            oval(side * 10 + 32 * Math.cos(i * 0.785), -26 + 32 * Math.sin(i * 0.785), 22),
          )
          .join(''),
      `M${side * 10 - 14}-14q14 14 30-2M${side * 10 + 8}-52q18 0 20 18`,
      `M${side * 10 - 30}-36q4-20 24-24`,
    );
  const bow = (side, color) =>
    moved(
      `translate(${side * 80} -218) rotate(${side * 38})`,
      cloth(
        'M0-5C-24-30-36-18-36 0C-36 18-24 26 0 5C24 26 36 18 36 0C36-18 24-30 0-5Z',
        color,
        4,
        line('M-20-5L0 0L20-5', '#ff9f3c', 4, 0.7),
      ),
      cloth(oval(0, -1, 9), color, 3),
    );
  const strands = 'M8-204Q6-230 2-252M-20-206Q-50-176-96-170M36-204Q62-178 98-172';
  const fringe = hairOf(GIRL, GIRL.fringe, strands, 'M-72-206Q-54-228-24-234M34-232Q46-229 54-222');
  const bunchBox = [-70, -86, 140, 120];
  return {
    ...facePieces(GIRL),
    ...limbs(GIRL, sleeve, ''),
    torso: [[-112, -208, 224, 272], torso],
    fringe: [[-142, -262, 284, 180], fringe + bow(-1, '#ffd93d') + bow(1, '#ffd93d')],
    bunchLeft: [bunchBox, bunch(-1)],
    bunchRight: [bunchBox, bunch(1)],
  };
}

module.exports = { boy: boy(), girl: girl() };
