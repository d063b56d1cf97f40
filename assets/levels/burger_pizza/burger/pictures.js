// Every picture of the burger level. A picture's box is what a finger or a tool must hit, and the
// placements repeat those in src/levels/burger_pizza/burger.
const k = require('../../../kit/draw');
const food = require('./food');
const ware = require('./kitchenware');
const stages = require('./stages');
const range = require('./stove');

const { grape, sky } = k.palette;

const icon = (name, drawing) => k.fitted(name, 116, 116, drawing, { margin: 7 });
/** A layer of the stack, with the shadow that it casts on the one below. */
const filling = (name, width, height, drawing) =>
  k.picture(name, width, height, k.lifted(drawing, 3, 0.35));

function slicing() {
  const line = { at: [338, 471], size: [600, 120], scale: 0.6 };
  return [
    k.backdrop('BGR1_Bg.png', stages.kitchen()),
    k.cut('BGR1_Shadow.png', { at: [382, 453], size: [680, 290] }, [
      stages.board(),
      stages.bunShadow(),
    ]),
    k.picture('BGR1_BurgerPart1.png', 340, 160, food.bottomBun()),
    k.picture('BGR1_BurgerPart2.png', 340, 216, food.topBun()),
    k.cut('BGR1_Line.png', line, stages.cutGuide()),
    k.picture('BGR1_Knife.png', 124, 480, k.lifted(ware.breadKnife(), 4)),
  ];
}

function frying() {
  const pan = { at: [456, 594], size: [570, 270] };
  const flame = { at: [375, 518], size: [700, 300], scale: 0.6 };
  const pool = { at: [378, 590], size: [308, 202], scale: 0.6 };
  const oil = { at: [378, 585], size: [545, 345], scale: 0.55 };
  const lamp = { at: [432, 399], size: [56, 56] };
  // Low in its picture, since the arrow that points at it hangs over the upper half.
  const tray = (name, contents) =>
    k.picture(name, 188, 190, k.at(0, -36, [ware.dish(84, 44, grape), contents]));
  const patty = (name, cooked) => filling(name, 200, 136, stages.pattyInPan(cooked));
  return [
    k.cut('BGR2_Machine.png', { at: [436, 506], size: [570, 380] }, range.stove()),
    k.loop('Bg2_GasFlame%d.png', 1, 6, (name, phase) => k.cut(name, flame, range.flames(phase))),
    k.cut('BGR2_Pan.png', pan, range.pan()),
    k.cut('BGR2_PanUp.png', pan, range.panFront()),
    // Wider than it looks, for small fingers.
    k.cut('BGR2_OnOffBtn.png', { at: [386, 400], size: [90, 90] }, range.stoveSwitch()),
    k.cut('BGR2_Btn1.png', { at: [338, 399], size: [46, 46] }, range.stoveKnob()),
    k.cut('BGR2_Btn2.png', lamp, range.stoveLamp(false)),
    k.cut('BGR2_Btn2_1.png', lamp, range.stoveLamp(true)),
    k.frames('Bg2_ButterAnim%d.png', 1, 2, (name, _, n) => k.cut(name, pool, range.butterPool(n))),
    k.frames('Bg2_Oil2Anim%d.png', 1, 2, (name, _, n) => k.cut(name, oil, range.oil(n))),
    tray('BGR2_Tool.png'),
    tray('BGR2_Tool1.png', k.lifted(k.at(0, 14, food.butterBlock()), 3)),
    tray(
      'BGR2_Tool2.png',
      k.lifted(k.at(0, 8, stages.pattyInPan(false), { scale: [0.7, 0.6] }), 3),
    ),
    k.picture('BGR2_MoveTool1.png', 110, 72, food.butterBlock()),
    patty('BGR2_MoveTool2.png', false),
    patty('BGR2_MoveTool2_1.png', true),
    k.picture(
      'BGR2_Spoon.png',
      204,
      228,
      k.lifted(k.at(-42, -54, ware.spatula(), { rotate: 38 }), 3),
    ),
  ];
}

/** The bottle is carried lying on its left side, so what drips from it runs left here. */
function mayonnaiseBottle(name, squeeze, dripLength) {
  const drip = k.curve(
    [
      [0, 292],
      [-14, 303],
      [-dripLength * 0.6, 301],
      [-dripLength, 297],
    ],
    [8, 10, 17],
  );
  const drawing = [k.solid(drip, food.COLORS.mayonnaise), ware.mayonnaiseBottle(squeeze)];
  return k.picture(name, 280, 320, k.lifted(k.at(0, -160, drawing), 2));
}

function butterKnife(name, rotate) {
  // It swings about the finger, which is at the anchor.
  const swung = k.at(9, 84, k.at(-9, -84, ware.butterKnife()), { rotate });
  return k.picture(name, 90, 280, k.lifted(swung, 3));
}

function assembly() {
  const butterDish = [ware.dish(84, 50, sky), k.at(0, 16, food.butterBlock(), { scale: 1.1 })];
  const knifeOnDish = k.at(42, 52, ware.butterKnife(), { rotate: 32, scale: 0.55 });
  // Small, flat things are easier to know when they are tipped up.
  const tipped = (drawing, by) => k.at(0, 0, drawing, { scale: [1, by] });
  const pair = (drawing) => [
    k.at(-22, 26, tipped(drawing, 1.6)),
    k.lifted(k.at(22, -26, tipped(drawing, 1.6))),
  ];
  return [
    k.picture('BGR3_Butter.png', 300, 100, food.butterSpread()),
    k.frames('BGR3_Cabage%d.png', 1, 2, (name, _, n) => filling(name, 316, 156, food.lettuce(n))),
    filling('BGR3_Movetool3.png', 312, 142, food.patty()),
    filling('BGR3_Movetool4.png', 320, 152, food.cheese()),
    filling('BGR3_Movetool5.png', 164, 84, food.onion()),
    filling('BGR3_Movetool6.png', 168, 92, food.tomato()),
    k.picture('BGR3_BurgerMayo.png', 280, 92, food.mayonnaise()),

    butterKnife('SW1_Movetool1.png', 0),
    butterKnife('SW1_Movetool1_1.png', 4),
    butterKnife('SW1_Movetool1_2.png', -4),
    mayonnaiseBottle('SW1_Movetool7.png', 0, 48),
    mayonnaiseBottle('SW1_Movetool7_1.png', 7, 122),

    k.picture(
      'BGR3_PanelTool1.png',
      116,
      116,
      k.at(0, -16, [butterDish, knifeOnDish], { scale: 0.6 }),
    ),
    k.picture('SW1_PanelTool1_1.png', 116, 116, k.at(0, -16, butterDish, { scale: 0.6 })),
    icon('BGR3_PanelTool2.png', k.at(0, 0, tipped(food.lettuce(), 1.8), { rotate: -25 })),
    icon('BGR3_PanelTool3.png', [ware.dish(112, 76, sky), k.at(0, 8, stages.pattyInPan(true))]),
    icon('BGR3_PanelTool3_1.png', ware.dish(112, 76, sky)),
    icon('BGR3_PanelTool4.png', tipped(food.cheese(), 1.9)),
    icon('BGR3_PanelTool5.png', pair(food.onion())),
    icon('BGR3_PanelTool6.png', pair(food.tomato())),
    icon(
      'BGR3_PanelTool7.png',
      k.at(0, 0, ware.mayonnaiseBottle(), { rotate: 24, scale: [1.25, 1] }),
    ),
  ];
}

function serving() {
  return [
    k.cut('BGR4_Plate.png', { at: [375, 500], size: [650, 320] }, stages.plate()),
    k.cut('BGR4_Burger.png', { at: [435, 600], size: [370, 480] }, stages.servedBurger()),
    k.family('BGR4_Chips%d.png', stages.HANDFULS, (name, sticks) =>
      k.picture(name, 160, 124, stages.handfulOfFries(sticks)),
    ),
    k.picture('BGR4_SauceOnPlate.png', 220, 130, k.at(-36, 0, ware.ketchupPot())),
    k.picture(
      'SW4_Movetool2.png',
      110,
      250,
      k.lifted(k.at(0, -118, ware.ketchupBottle(), { scale: 0.8 }), 3),
    ),
    icon('BGR4_PanelTool1.png', ware.friesCarton()),
    icon('BGR4_PanelTool2.png', k.at(0, 0, ware.ketchupBottle(), { rotate: 24, scale: [1.25, 1] })),
  ];
}

module.exports = [slicing(), frying(), assembly(), serving()];
