// Writes a child as a skeleton: the JSON file, the atlas and its picture. The game's y points up,
// so every y changes sign here.
const { jsonFile } = require('../output');
const { svgPicture } = require('../svg_picture');
const clips = require('./clips');
const figures = require('./figures');
const { moved } = require('./paint');
const { BONES, slotsOf, movesOf, swapsOf } = require('./rig');

const ATLAS_WIDTH = 1024;
const PIXELS_PER_POINT = 1.25;
const GUTTER = 4;
const BLINK_SECONDS = 0.11;
/** A face changes this far into the move towards its pose. */
const SWAP_SHARE = 0.45;
/** Seconds by which loose parts trail the rest. */
const LAG = { head: 0.04, bunchLeft: 0.12, bunchRight: 0.12, handLeft: 0.03, handRight: 0.03 };

const round = (value) => Math.round(value * 1000) / 1000;
const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));

/** Lays the pieces out in rows, tallest first. */
function pack(figure) {
  const pieces = {};
  let [x, y, bottom, art] = [GUTTER, GUTTER, 0, ''];
  const tallestFirst = Object.entries(figure).sort(([, [a]], [, [b]]) => b[3] - a[3]);
  for (const [name, [[left, top, width, height], drawing]] of tallestFirst) {
    const [columns, rows] = [width * PIXELS_PER_POINT, height * PIXELS_PER_POINT];
    if (x + columns + GUTTER > ATLAS_WIDTH) [x, y] = [GUTTER, bottom];
    pieces[name] = { source: [x, y, columns, rows], box: [left, -top - height, width, height] };
    art += moved(
      `translate(${x} ${y}) scale(${PIXELS_PER_POINT}) translate(${-left} ${-top})`,
      drawing,
    );
    x += Math.ceil(columns) + GUTTER;
    bottom = Math.max(bottom, y + Math.ceil(rows) + GUTTER);
  }
  return { pieces, art, height: bottom };
}

function boneCurves(poses) {
  return mapValues(movesOf({}), (properties, bone) =>
    mapValues(properties, (_, property) => {
      const keys = poses.map(([time, pose]) => [
        round(time + (LAG[bone] ?? 0)),
        round(movesOf(pose)[bone][property] * (property === 'y' ? -1 : 1)),
      ]);
      return keys.every(([, value]) => value === keys[0][1]) ? [keys[0]] : keys;
    }),
  );
}

function slotCurves(poses, blinks) {
  const faces = poses.map(([time, pose], i) => {
    const before = poses[Math.max(i - 1, 0)][0];
    return [before + (time - before) * SWAP_SHARE, pose];
  });
  const isBlinking = (time) =>
    blinks.some((start) => time >= start && time < start + BLINK_SECONDS);
  const faceAt = (time) => {
    const [, pose] = faces.findLast(([start]) => start <= time);
    return swapsOf(isBlinking(time) ? { ...pose, eyes: 'shut' } : pose);
  };
  const times = [
    ...faces.map(([time]) => time),
    ...blinks.flatMap((at) => [at, at + BLINK_SECONDS]),
  ];
  times.sort((a, b) => a - b);
  return mapValues(swapsOf({}), (_, slot) => ({
    attachment: times
      .map((time) => [round(time), faceAt(time)[slot]])
      .filter(([, piece], i, keys) => i === 0 || piece !== keys[i - 1][1]),
  }));
}

function clipOf({ keys, blinks = [] }) {
  const poses = keys.map(([time, ...parts]) => [time, Object.assign({}, ...parts)]);
  return { duration: poses.at(-1)[0], bones: boneCurves(poses), slots: slotCurves(poses, blinks) };
}

/** `root` is the first bone's `{ position, scale }`: where the soles are, from the node's position. */
function childSkeleton(name, who, root) {
  const { pieces, art, height } = pack(figures[who]);
  const picture = `${name}_pieces.png`;
  const bones = BONES.map(([bone, parent, x, y]) => ({ name: bone, parent, position: [x, -y] }));
  const slots = slotsOf(pieces).map(([slot, bone, attachment]) => ({
    name: slot,
    bone,
    attachment,
  }));
  return [
    svgPicture(picture, ATLAS_WIDTH, height, art, { exact: true }),
    jsonFile(`${name}.atlas`, { picture, pieces }),
    jsonFile(`${name}.json`, {
      bones: [{ name: 'root', ...root }, ...bones],
      slots,
      clips: mapValues(clips[who], clipOf),
    }),
  ];
}

module.exports = { childSkeleton };
