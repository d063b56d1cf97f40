// Every picture of the pizza level. A picture's box is what a finger or a tool must hit, and the
// placements repeat those in src/levels/burger_pizza/pizza.
const k = require('../../../kit/draw');
const food = require('./food');
const ware = require('./kitchenware');
const bowl = require('./mixing_bowl');
const oven = require('./oven');
const rooms = require('./rooms');

const { cocoa, cream, grape, wood } = k.palette;

/** Taller than most, since it rides up with the view on a tall screen. */
const backdrop = (name, room) => k.backdrop(name, room, { size: [1024, 1980] });

/** A thing on the counter, and its twin without the shadow, whose foot is the picture's lower edge. */
function standingAndCarried(standing, carried, [width, height], drawing) {
  const onCounter = [k.shadow(4, 6, width * 1.05, 40, 0.5), drawing];
  return [
    k.picture(standing, width + 30, height + 40, k.at(0, -height / 2, onCounter)),
    k.picture(carried, width, height, k.at(0, -height / 2, drawing)),
  ];
}

/** The jug is lifted and tipped in three frames, and then runs dry. */
function pouringJug(name, frame) {
  const lift = Math.min(1, frame / 3);
  const drained = Math.max(0, (frame - 3) / 12);
  const jug = ware.jug({
    tilt: -40 * lift - 44 * drained ** 2,
    below: k.lerp(52, -22, lift) + 22 * drained ** 2,
  });
  const [spoutX, spoutY] = ware.JUG_SPOUT;
  const place = { at: [631, 319], size: [300, 500], anchor: [0.5, 0] };
  return k.cut(
    name,
    place,
    k.at(k.lerp(631, 508 - spoutX, lift), k.lerp(319, 586 - spoutY, lift), jug),
  );
}

function mixing() {
  const whole = { at: [403, 315], size: [620, 440] };
  const ingredient = (number, at, size, drawing) =>
    k.cut(`Pizza1_BowlItem${number}.png`, { at, size }, drawing);
  const held = { at: [0, 0], size: [170, 400], anchor: [0.8, 0.8] };
  const whisk = k.whisk(300, grape);
  return [
    backdrop('SW2_Bg.png', rooms.mixing()),
    k.cut('Cakeview1_bowl1.png', whole, bowl.back()),
    k.cut('Cakeview1_bowl2.png', whole, bowl.front()),
    ingredient(1, [378, 347], [400, 200], bowl.flour()),
    ingredient(2, [379, 376], [410, 180], bowl.water()),
    ingredient(3, [378, 394], [240, 100], bowl.salt()),
    ingredient(4, [374, 397], [180, 110], bowl.yeast()),
    k.cut('Cakeview1_MixerDonouts.png', { at: [362, 385], size: [470, 210] }, bowl.dough()),
    k.loop('Nachos1_MixerAnim%d.png', 1, 3, (name, phase) =>
      k.cut(name, { at: [362, 405], size: [440, 210] }, bowl.whirl(phase)),
    ),

    standingAndCarried(
      'CakeView1_PanelTool1.png',
      'CakeView1_MoveTool1.png',
      [184, 234],
      ware.flourBag(),
    ),
    standingAndCarried('Nachos1_PanelTool4.png', 'Nachos1_MoveTool4.png', [260, 208], ware.jug()),
    standingAndCarried(
      'CakeView1_PanelTool7.png',
      'CakeView1_MoveTool7.png',
      [110, 174],
      ware.saltShaker(),
    ),
    standingAndCarried(
      'CakeView1_PanelTool10.png',
      'CakeView1_MoveTool10.png',
      [128, 168],
      ware.yeastPacket(),
    ),
    k.frames('Nachos1_MoveTool4_%d.png', 1, 15, (name, _, frame) => pouringJug(name, frame)),
    k.picture(
      'CakeView1_PanelTool9.png',
      260,
      270,
      k.lifted(k.at(-70, -78, whisk, { rotate: 42 }), 6),
    ),
    k.cut('CakeView1_MoveTool9.png', held, k.at(-72, -196, whisk, { rotate: 19 })),
    k.cut('CakeView1_MoveTool9_1.png', held, k.at(-40, -196, whisk)),
  ];
}

function toppingIcon(name, draw) {
  const pieces = [
    [-0.42, 0.3],
    [0.42, 0.22],
    [0, -0.36],
  ];
  const spread = { onion: 50, tomato: 56, olive: 34, capsicum: 52, meat: 46 }[draw.name];
  const heap = pieces.map(([x, y]) => k.lifted(k.at(x * spread, y * spread, draw()), 2));
  return k.fitted(name, 110, 110, heap, { margin: 6 });
}

function making() {
  const pin = (name, turn) =>
    k.picture(name, 530, 100, k.lifted(k.at(0, 4, ware.rollingPin(turn)), 5));
  const spoon = { at: [120, 160], size: [220, 270], anchor: [0.8, 0.8] };
  const pot = (name, drawing) => k.picture(name, 270, 310, drawing);
  const toppings = Object.values(food.TOPPINGS);
  return [
    backdrop('Donuts2_Bg.png', rooms.rolling()),
    k.cut(
      'Donuts2_Plate.png',
      { at: [415, 350], size: [720, 650] },
      k.lifted(k.at(505, 410, ware.paddle(252, 252, [-300, -215])), 7),
    ),
    k.frames('Pizza2_rollimg%d.png', 1, 5, (name, rolled) => {
      const size = Math.round(k.lerp(290, 490, rolled ** 0.8) / 2) * 2;
      return k.picture(
        name,
        size,
        size,
        k.lifted(k.at(10, 2, food.dough(rolled)), k.lerp(9, 4, rolled)),
      );
    }),
    k.picture(
      'Donuts2_PanelTool1.png',
      290,
      390,
      k.lifted(k.at(-6, 6, ware.rollingPin(), { rotate: -56, scale: 0.8 }), 6),
    ),
    pin('Donuts2_MoveTool1.png', 0),
    k.frames('Pizza2_RollerAnim%d.png', 1, 25, pin),

    pot('Pizza2_PanelTool2.png', ware.saucePot({ withSpoon: true })),
    pot('Pizza2_PanelTool2_1.png', ware.saucePot({ withSpoon: false })),
    k.cut('Pizza2_MoveTool2.png', spoon, k.lifted(ware.sauceSpoon(), 4)),
    k.cut(
      'Pizza2_PizzaSauce.png',
      { at: [506, 403], size: [384, 396] },
      k.at(505, 410, food.sauce()),
    ),

    k.family('Pizza2_SubpanelItem%d.png', toppings, toppingIcon),
    k.family('Pizza2_SubpanelMoveItem%d.png', toppings, (name, draw) =>
      k.picture(name, 100, 100, k.lifted(draw(), 2, 0.45)),
    ),
    pot('Pizza2_PanelTool3.png', ware.cheeseBowl()),
    k.frames('Pizza2_cheeseTopping%d.png', 1, 4, (name, _, n) =>
      k.picture(name, 28, 16, food.shred(n - 1)),
    ),
  ];
}

function baking() {
  const door = (name, drawing) => k.cut(name, { at: [540, 210], size: [730, 790] }, drawing);
  // These lie in the paddle's own space, where the pizza is at (398, 183).
  const onPaddle = (name, at, size, drawing) => k.cut(name, { at, size }, k.at(398, 183, drawing));
  const pizza = (name, baked) =>
    onPaddle(name, [398, 183], [450, 256], food.lyingPizza(216, 108, { baked }));
  return [
    backdrop('Burgerview4_Bg.png', rooms.baking()),
    k.cut('Burgerview4_Oven1.png', { at: [540, 265], size: [740, 1000] }, oven.body()),
    k.cut('Burgerview4_Oven2.png', { at: [540, 342], size: [480, 700] }, oven.heat()),
    door('Burgerview4_Door1.png', oven.swungDoor(168)),
    door('Burgerview4_Door1_1.png', oven.swungDoor(196)),
    door('Burgerview4_Door2.png', oven.swungDoor(450)),
    door('Burgerview4_Door.png', oven.closedDoor()),

    onPaddle('Pizza3_PizzaObj1.png', [394, 136], [620, 300], k.shadow(4, -42, 600, 290, 0.6)),
    onPaddle(
      'Pizza3_PizzaObj2.png',
      [335, 160],
      [670, 320],
      k.at(0, -8, ware.paddle(250, 130, [-366, 0])),
    ),
    pizza('Pizza3_PizzaObj3.png', false),
    pizza('Pizza3_PizzaObj4.png', true),
  ];
}

function cutting() {
  const [middle, radii] = [
    [577, 294],
    [258, 126],
  ];
  const served = k.at(...middle, [
    k.lifted(k.at(0, -12, ware.paddle(298, 154, [-400, -110], k.lighten(wood, 0.1))), 8, 0.4),
    k.shadow(4, -18, 600, 300, 0.6),
    food.lyingPizza(...radii, { baked: true }),
  ]);
  const cutLine = (name, at, size, ends) =>
    k.cut(
      name,
      { at, size },
      k.clip(k.ellipse(...middle, ...radii), [
        k.flat(k.line(ends, 8).move(0, -2), cream, 0.8),
        k.flat(k.line(ends, 6), k.darken(cocoa, 0.2)),
      ]),
    );
  const cutter = (name, spin) => k.picture(name, 260, 360, k.lifted(ware.cutter(spin), 5));
  return [
    backdrop('SW1_Bg.png', rooms.table()),
    k.cut('Pizza4_PizzaWithPlate.png', { at: [480, 254], size: [840, 400] }, served),
    cutLine(
      'Pizza4_CutterLine1.png',
      [562, 298],
      [410, 180],
      [
        [770, 387],
        [354, 212],
      ],
    ),
    cutLine(
      'Pizza4_CutterLine2.png',
      [603, 294],
      [360, 212],
      [
        [425, 400],
        [775, 196],
      ],
    ),
    cutter('Pizza4_Cutter.png', 0),
    cutter('Pizza4_CutterAni1.png', 45),
    cutter('Pizza4_CutterAni2.png', 135),
    // Off to the right in their pictures, which brings them over the pizza.
    k.loop('FinalSteamFrame_%d.png', 1, 36, (name, phase) =>
      k.picture(name, 420, 280, k.fade(0.75, k.steam(145, -134, 110, 170, { phase, count: 2 }))),
    ),
  ];
}

module.exports = [mixing(), making(), baking(), cutting()];
