// The coffee level's pictures. Their sizes decide where tools are held and when they pour.
const k = require('../../../kit/draw');
const food = require('./food');
const rooms = require('./rooms');
const tools = require('./tools');
const { bowl, burner, cup, mixingBowl, pot, stoveSwitch } = require('./kitchenware');

const { berry, orange } = k.palette;
const { COLORS } = food;

/** Makes pictures of one size, with the drawing's origin at (x, y) from their lower-left corner. */
function canvas(width, height, x, y) {
  return (name, drawing) =>
    k.picture(name, width, height, k.at(x - width / 2, y - height / 2, drawing));
}

function panel() {
  const jar = canvas(150, 190, 84, 17);
  const sized = (scale, drawing) => k.at(0, 0, drawing, { scale });
  return [
    k.cut('CM1_panel.png', { at: [95, 501], size: [210, 780] }, tools.rack()),
    canvas(170, 190, 100, 8)('CM1_PanelTool_Milk.png', sized(0.8, tools.carton())),
    jar('CM1_PanelTool_Coffe.png', tools.coffeeJar(false)),
    jar('CM1_PanelTool_Coffe1.png', tools.coffeeJar(true)),
    jar('CM1_PanelTool_Sugar.png', tools.sugarJar(false)),
    jar('CM1_PanelTool_Sugar1.png', tools.sugarJar(true)),
    canvas(170, 212, 101, 6)('CM1_PanelTool_4.png', sized(0.55, tools.blender(false))),
    k.picture('CM1_shadow.png', 150, 52, k.shadow(0, 0, 146, 44)),
  ];
}

function movingTools() {
  const spoon = canvas(240, 220, 42, 17);
  const blender = canvas(160, 380, 80, 6);
  return [
    // So wide that it pours where the hint's hand ends.
    canvas(270, 240, 135, 8)('CM1_MovetoolMilk.png', tools.carton()),
    spoon('CM1_MovetoolSpoonCoffe.png', tools.spoon(orange, [166, 172])),
    spoon('CM1_MovetoolSpoonCoffe1.png', tools.spoonful(COLORS.grounds)),
    spoon('CM1_spoonSugar.png', tools.spoon(berry, [140, 176])),
    spoon('CM1_spoonSugar1.png', tools.spoonful(COLORS.sugar)),
    blender('CM1_USeblander.png', tools.blender(false)),
    blender('CM1_USeblander1.png', tools.blender(true)),
  ];
}

function mixing() {
  const pool = canvas(320, 320, 160, 160);
  return [
    k.cut('CM1_bowl.png', { at: [471, 553], size: [500, 500] }, k.at(487, 561, mixingBowl())),
    pool('CM1_milkinBowl.png', food.milkPool()),
    pool('CM1_cofeeinbowl.png', food.coffeePool()),
    k.family('CM1_BladerMixureAni_%d.png', food.mixtures(), pool),
  ];
}

function transferBowl() {
  const foot = [110, 30];
  const layer = canvas(220, 260, ...foot);
  const liquid = { at: [104, 89], size: [320, 130], anchor: [0.3, 0.5] };
  const flow = k.pour([520, 708], [462, 584], 26, COLORS.coffee);
  return [
    layer('CM2_Bowl1.png', bowl.back),
    k.cut('CM2_Bowl2.png', liquid, k.at(...foot, food.brew(bowl, 0.88))),
    layer('CM2_Bowl3.png', bowl.front),
    // Cut where it shows once the bowl is tipped.
    k.cut('CM2_FLow.png', { at: [498, 669], size: [120, 210] }, flow),
  ];
}

function stove() {
  const potLayer = canvas(520, 400, 344, 68);
  return [
    potLayer('CM2_Stove3.png', pot.back),
    potLayer('CM2_Stove2.png', pot.coffee),
    potLayer('CM2_Stove1.png', pot.front),
    k.picture('CM2_Stove4.png', 300, 210, burner(false)),
    k.picture('CM2_Stove5.png', 300, 210, burner(true)),
    k.picture('CM2_StoveShadow.png', 180, 110, k.shadow(24, 30, 120, 34, 0.16)),
    // Named for what a tap does.
    k.picture('CM2_Machineon2.png', 100, 100, stoveSwitch(false)),
    k.picture('CM2_Machineoff2.png', 100, 100, stoveSwitch(true)),
  ];
}

function cups() {
  const layer = canvas(300, 260, 124, 80);
  return k.family('CM3_Cup%d.png', [cup.back, cup.coffee, cup.front, cup.saucer], layer);
}

module.exports = [
  k.backdrop('CM1_BG.png', rooms.mixingTable()),
  k.backdrop('CM2_Bg.png', rooms.stoveCorner()),
  k.backdrop('CM3_Bg.png', rooms.servingTable()),
  panel(),
  movingTools(),
  mixing(),
  transferBowl(),
  stove(),
  cups(),
];
