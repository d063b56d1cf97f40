// Every picture of the cotton-candy level. A picture's box is what a finger must hit, and the
// placements repeat those in src/levels/snowcone_cottoncandy.
const k = require('../../../kit/draw');
const floss = require('./floss');
const machines = require('./machines');
const stall = require('./stall');

const { FLAVOURS, STICKS, WRAPS, RIBBONS } = floss;

const cut = (name, at, size, drawing) => k.cut(name, { at, size }, drawing);
/** Wider than it looks, for small fingers. */
const SWITCH_SIZE = [124, 124];

function icon(number, machine, [x, y], scale, flavour) {
  const whirl = k.at(x, y, floss.swirl(FLAVOURS[flavour].color), { scale });
  const drawing = k.at(-x, -300, machines.assembled(machine, whirl));
  const name = `ph1_part1_selectionitem_${number}.png`;
  return k.picture(name, 260, 260, k.at(0, 2, drawing, { scale: 0.41 }));
}

function tableMachine() {
  const machine = machines.tableMachine();
  return [
    cut('ph2_Machine1masin.png', [539, 273], [640, 490], machine.body),
    cut('ph2_Machine1_class-back.png', [548, 353], [540, 300], machine.bowlBack),
    k.loop('ph2_Machine1_Ani%d.png', 1, 4, (name, phase) =>
      cut(name, [557, 366], [180, 150], machine.head(phase)),
    ),
    cut('ph2_Machine1_class-fant.png', [546, 350], [540, 300], machine.bowlFront),
    cut('ph2_Machine1_butn.png', [544, 159], SWITCH_SIZE, machine.button(false)),
    cut('machine1_off.png', [544, 159], SWITCH_SIZE, machine.button(true)),
    icon(1, machine, [546, 384], 0.9, 0),
  ];
}

function cart() {
  const machine = machines.cart();
  return [
    cut('machineShadow.png', [507, 164], [680, 260], machine.shadow),
    cut('ph1_part1_Machin2_body.png', [520, 289], [610, 450], machine.body),
    cut('ph1_part1_Machin2_class-back.png', [528, 369], [460, 340], machine.bowlBack),
    k.loop('ph1_part1_Machin2_Ani_%d.png', 1, 4, (name, phase) =>
      cut(name, [535, 379], [180, 240], machine.head(phase)),
    ),
    cut('ph1_part1_Machin2_class-fant.png', [529, 377], [460, 320], machine.bowlFront),
    cut('ph1_part1_Machin2_butn.png', [527, 175], SWITCH_SIZE, machine.button(false)),
    cut('machine2_off-2.png', [527, 175], SWITCH_SIZE, machine.button(true)),
    icon(2, machine, [529, 440], 0.8, 1),
  ];
}

function sugarShelf() {
  const JAR_FOOT = 302;
  const JAR_MOUTH = 388;
  const onShelf = (name, at, size, y, drawing) => cut(name, at, size, k.at(0, y, drawing));
  const lid = (name, drawing) => onShelf(name, [2, 411], [220, 180], JAR_MOUTH, drawing);
  const openLid = k.at(-56, 4, k.at(56, 0, stall.lid()), { rotate: -68 });
  return [
    k.picture('ph1_panel_Use.png', 750, 320, stall.shelf()),
    onShelf('ph2_panel_fla..back.png', [2, 355], [200, 170], JAR_FOOT, stall.jarBack()),
    k.family('ph2_ScrollInItem_%d.png', FLAVOURS, (name, flavour) =>
      onShelf(name, [0, 354], [150, 136], JAR_FOOT, stall.sugarJar(flavour)),
    ),
    k.family('ph2_IconScroll_%d.png', FLAVOURS, (name, flavour) =>
      k.picture(name, 150, 140, stall.flavourTag(flavour)),
    ),
    lid('ph1_panel_Close.png', stall.lid()),
    lid('ph1_panel_Open.png', openLid),
    // So long that its handle reaches out from under the control panel's buttons at any jar.
    cut('ph1_part1spoon.png', [140, 60], [280, 120], k.at(54, 45, stall.spoon())),
    k.family('Ph1_Part1_SpoonInside_%d.png', FLAVOURS, (name, flavour) =>
      k.cut(name, { at: [0, 0], size: [100, 70], rotate: -18 }, stall.spoonful(flavour)),
    ),
  ];
}

function flossAndSticks() {
  const layer = (name, drawing) => k.picture(name, 300, 250, drawing);
  return [
    FLAVOURS.map(({ color }, i) =>
      k.loop(`ph1_part1_FlavourAni_${i + 1}_%d.png`, 1, 6, (name, phase) =>
        k.picture(name, 540, 240, floss.swirl(color, phase)),
      ),
    ),
    k.family('ph1_part1_cottoncon_onstick_%d.png', FLAVOURS, (name, { color }) =>
      layer(name, floss.flossLayer(color)),
    ),
    layer('ph1_part1_cottoncon_onstick_1111.png', floss.flossOutline()),
    // The stirring hint starts 50 off the stick's axis, so the picture is much wider than the stick.
    k.family('Ph1_Part1_StickUse_%d.png', STICKS, (name, design) =>
      k.picture(name, 110, 300, floss.stick(design)),
    ),
    k.family('Ph1_Part1_StickThumb_%d.png', STICKS, (name, design) => {
      const short = floss.stick(design, { length: 126, width: 44 });
      return k.picture(name, 110, 144, k.lifted(k.at(0, 2, short, { rotate: 16 }), 3));
    }),
    cut('ph1_part2_stand.png', [388, 360], [250, 120], k.at(388, 390, floss.stand())),
  ];
}

function wrapping() {
  const thumb = (name, drawing) => k.fitted(name, 120, 134, drawing, { margin: 5 });
  return [
    k.family('ph1_part2_Useitem_3_%d.png', WRAPS, (name, wrap) =>
      k.picture(name, 380, 520, k.at(-3, 0, floss.bag(wrap))),
    ),
    k.family('ph1_part2_panelitem_3_%d.png', WRAPS, (name, wrap) =>
      thumb(name, floss.bag(wrap, { film: 0.65, motifScale: 1.7 })),
    ),
    k.family('ph1_part2_Useitem_4_%d.png', RIBBONS, (name, ribbon) =>
      k.picture(name, 174, 128, k.lifted(floss.bow(ribbon), 2)),
    ),
    k.family('ph1_part2_panelitem_4_%d.png', RIBBONS, (name, ribbon) =>
      thumb(name, k.lifted(floss.bow(ribbon), 3)),
    ),
  ];
}

module.exports = [
  k.backdrop('ph1_bg.png', stall.stall()),
  tableMachine(),
  cart(),
  sugarShelf(),
  flossAndSticks(),
  wrapping(),
];
