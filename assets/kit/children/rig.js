// How the pieces hang together, and what a pose does to them. Here y points down.

/** Name, parent and place on the parent. "Left" is the left of the screen. */
const BONES = [
  ['body', 'root', 0, 0],
  ['legLeft', 'body', -34, -167],
  ['legRight', 'body', 34, -167],
  ['torso', 'body', 0, -160],
  ['head', 'torso', 0, -176],
  ['bunchLeft', 'head', -88, -208],
  ['bunchRight', 'head', 88, -208],
  ['fringe', 'head', 0, 0],
  ['face', 'head', 0, -100],
  ['eyeLeft', 'face', -52, 0],
  ['eyeRight', 'face', 52, 0],
  ['irisLeft', 'eyeLeft', 1.5, 0],
  ['irisRight', 'eyeRight', -1.5, 0],
  ['browLeft', 'face', -54, -52],
  ['browRight', 'face', 54, -52],
  ['mouth', 'face', 0, 52],
  ['armLeft', 'torso', -60, -150],
  ['armRight', 'torso', 60, -150],
  ['handLeft', 'armLeft', 0, 62],
  ['handRight', 'armRight', 0, 62],
];

/** Name, bone and piece at rest, back to front. A child without the piece goes without the slot. */
const SLOTS = [
  ['bunchLeft', 'bunchLeft', 'bunchLeft'],
  ['bunchRight', 'bunchRight', 'bunchRight'],
  ['legLeft', 'legLeft', 'leg'],
  ['legRight', 'legRight', 'leg'],
  ['torso', 'torso', 'torso'],
  ['armLeft', 'armLeft', 'upperArm'],
  ['armRight', 'armRight', 'upperArm'],
  ['head', 'head', 'head'],
  ['cheeks', 'face', 'cheeks'],
  ['whiteLeft', 'eyeLeft', 'white'],
  ['whiteRight', 'eyeRight', 'white'],
  ['irisLeft', 'irisLeft', 'iris'],
  ['irisRight', 'irisRight', 'iris'],
  ['lidLeft', 'eyeLeft', 'openLeft'],
  ['lidRight', 'eyeRight', 'openRight'],
  ['mouth', 'mouth', 'smile'],
  ['browLeft', 'browLeft', 'brow'],
  ['browRight', 'browRight', 'brow'],
  ['fringe', 'fringe', 'fringe'],
  ['held', 'torso', 'held'],
  ['handLeft', 'handLeft', 'handLeft'],
  ['handRight', 'handRight', 'handRight'],
];

/**
 * An arm is `[shoulder, elbow]` in degrees away from the body: 0 hangs, 90 is held out, 180 is up.
 * `hop` lifts the child (below 0 it crouches); `lean` and `tilt` are degrees clockwise of torso and
 * head; `turn` (right), `nod` (up), `brows` (up) and `worry` run from -1 to 1.
 */
const AT_EASE = {
  left: [24, -12],
  right: [24, -12],
  hop: 0,
  lean: 0,
  tilt: 0,
  stride: 0,
  turn: 0,
  nod: 0,
  brows: 0,
  worry: 0,
  eyes: 'open',
  mouth: 'smile',
};

/** What a pose adds to each bone's place at rest. */
function movesOf(changes) {
  const { left, right, hop, lean, tilt, stride, turn, nod, brows, worry } = {
    ...AT_EASE,
    ...changes,
  };
  const squash = Math.min(hop, 0) / 500;
  const gaze = { x: turn * 5, y: nod * -3 };
  const swing = -1.5 * (lean + tilt);
  return {
    body: { y: -Math.max(hop, 0), scaleX: 1 - squash, scaleY: 1 + squash },
    legLeft: { rotation: stride },
    legRight: { rotation: -stride },
    torso: { rotation: lean },
    head: { rotation: tilt, x: turn * 4, y: nod * -3 },
    bunchLeft: { rotation: swing + hop / 3, x: turn * -4 },
    bunchRight: { rotation: swing - hop / 3, x: turn * -4 },
    fringe: { x: turn * 3, y: nod * -2 },
    face: { x: turn * 15, y: nod * -8, scaleX: 1 - Math.abs(turn) * 0.04 },
    irisLeft: gaze,
    irisRight: gaze,
    browLeft: { y: brows * -6, rotation: -5 - worry * 16 },
    browRight: { y: brows * -6, rotation: 5 + worry * 16 },
    armLeft: { rotation: left[0] },
    armRight: { rotation: -right[0] },
    handLeft: { rotation: left[1] },
    handRight: { rotation: -right[1] },
  };
}

/** The piece that each slot of the face shows in a pose; '' is none. */
function swapsOf(changes) {
  const { eyes, mouth } = { ...AT_EASE, ...changes };
  const eye = (side, state) => ({
    [`white${side}`]: state === 'open' ? 'white' : '',
    [`iris${side}`]: state === 'open' ? 'iris' : '',
    [`lid${side}`]: state + side,
  });
  const [left, right] = eyes === 'wink' ? ['open', 'happy'] : [eyes, eyes];
  return { ...eye('Left', left), ...eye('Right', right), mouth };
}

const slotsOf = (pieces) => SLOTS.filter(([, , piece]) => piece in pieces);

module.exports = { BONES, slotsOf, movesOf, swapsOf };
