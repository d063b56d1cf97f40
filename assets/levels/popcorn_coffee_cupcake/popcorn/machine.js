// The popcorn machine, layer by layer, in the coordinates of the level's view.
const k = require('../../../kit/draw');
const { puff } = require('./food');

const { cherry, cream, lemon, lime, orange, slate, steel, white } = k.palette;

const MIDDLE = 274;
const GOLD = k.mix(lemon, orange, 0.3);
const CABINET = k.box(MIDDLE, 458, 250, 384);

function stand() {
  const body = k.box(MIDDLE, 213, 274, 116, 22);
  return [
    k.shadow(MIDDLE + 8, 148, 340, 50, 0.5),
    [-1, 1].map((side) => k.solid(k.box(MIDDLE + side * 98, 153, 46, 26, 11), slate)),
    k.solid(body, cherry, { depth: 9, gloss: 0.5 }),
    k.edge(k.box(MIDDLE, 208, 246, 82, 14), GOLD, 3),
    [-1, 1].map((side) => k.glossy(k.star(MIDDLE + side * 84, 207, 22, { round: 3 }), lemon)),
  ];
}

function powerSwitch(isOn) {
  const button = k.button(88, isOn ? lime : orange, 'power', { rim: cream });
  return k.at(272, 209, button);
}

/** The back of the cabinet, lit by a warm lamp. */
function backGlass() {
  return [
    k.flat(CABINET, k.downward(k.mix(lemon, cream, 0.5), k.lighten(orange, 0.2)), 0.93),
    k.clip(CABINET, k.flat(k.ellipse(MIDDLE, 600, 170, 190), k.outward([white, 0.9], [white, 0]))),
  ];
}

/** The tray on which the popcorn lands. */
function floor() {
  const tray = k.taper(MIDDLE, 303, 204, 252, 74, 4);
  const holes = k.flat(tray, k.pattern.dots(null, k.darken(steel, 0.5), 18), 0.5);
  return k.solid(tray, k.darken(steel, 0.15), { depth: 4, inside: holes });
}

/** The far posts, and the rods from which the kettle hangs. */
function backPosts() {
  return [-1, 1].map((side) => [
    k.solid(k.box(MIDDLE + side * 103, 490, 10, 310, 4), k.darken(cherry, 0.12)),
    k.metal(k.box(MIDDLE + 4 + side * 80, 565, 7, 170, 3)),
  ]);
}

const kettle = k.pot(166, 66, k.palette.blue, {
  tilt: 0.2,
  behind: null,
  inside: (wall) => k.flat(wall.stripe(0.4, 0.56), white, 0.85),
});
const hung = (drawing) => k.at(MIDDLE + 4, 424, drawing);

function kettleBack(isOpen) {
  const dome = [
    [82, 0],
    [68, 16],
    [36, 28],
    [1, 31],
  ];
  const lid = k.at(82, 0, [k.lathe(dome, steel, { tilt: 0.16 }), k.ball(0, 37, 11, cherry)]);
  return hung([kettle.back, k.at(-82, 68, lid, { rotate: isOpen ? -42 : 0 })]);
}

const kettleFront = () => hung(kettle.front);

const framed = (pane) => [k.fade(0.8, k.glass(pane)), k.edge(pane, GOLD, 5)];

/** The near posts, with the fixed pane above the door. */
function frontPosts() {
  return [
    framed(k.box(MIDDLE, 518, 240, 264, 6)),
    [-1, 1].map((side) => k.solid(k.box(MIDDLE + side * 124, 458, 24, 388, 6), cherry)),
  ];
}

/** A hatch so low that the hood hides all of it once it has slid up. */
function door() {
  const pane = k.box(MIDDLE, 332, 220, 98, 8);
  return [framed(pane), k.glossy(k.box(MIDDLE, pane.top - 13, 54, 11, 5), GOLD)];
}

/** The sill beneath the door. */
const sill = () => k.solid(k.box(MIDDLE, 270, 282, 22, 10), GOLD, { gloss: 0.4 });

function hood() {
  const roof = k.taper(MIDDLE, 700, 272, 284, 104, 18);
  const valance = k.times(7, (i) => {
    const x = MIDDLE + (i - 3) * 40;
    return k.solid(k.box(x, 638, 40, 52, 19), i % 2 ? cream : cherry, { depth: 3 });
  });
  const crown = [
    [-44, 756, 25],
    [44, 756, 25],
    [0, 766, 32],
  ].map(([x, y, radius], i) => k.at(MIDDLE + x, y, puff(radius, i + 2)));
  return [
    crown,
    k.lifted(valance, 4),
    k.solid(roof, cherry, { depth: 9, gloss: 0.6 }),
    k.solid(k.box(MIDDLE, 652, 286, 16, 8), GOLD),
    k.times(9, (i) => k.ball(MIDDLE + (i - 4) * 31, 652, 5, cream)),
  ];
}

function sign() {
  const plaque = k.box(MIDDLE, 702, 204, 60, 26);
  return [
    k.lifted(k.solid(plaque, cream, { depth: 4 }), 3),
    k.edge(plaque, GOLD, 4),
    k.solid(k.text('POPCORN', MIDDLE, 702, 38, { width: 174 }), cherry, { depth: 1.5 }),
  ];
}

/** The whole machine, standing on the origin. `contents` are in the view's coordinates. */
function wholeMachine({ isOn = false, contents } = {}) {
  return k.at(-MIDDLE, -140, [
    [stand(), powerSwitch(isOn), backGlass(), floor(), backPosts(), kettleBack(true)],
    [kettleFront(), contents, frontPosts(), door(), sill(), hood(), sign()],
  ]);
}

module.exports = {
  stand,
  powerSwitch,
  backGlass,
  floor,
  backPosts,
  kettleBack,
  kettleFront,
  frontPosts,
  door,
  sill,
  hood,
  sign,
  wholeMachine,
};
