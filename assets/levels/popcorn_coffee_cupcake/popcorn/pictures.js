// The popcorn level's pictures, cut round the positions in its view.
const k = require('../../../kit/draw');
const food = require('./food');
const machine = require('./machine');

const { cherry, cream, lemon, orange, sky, white } = k.palette;
const { FLAVOURS, CARTONS, bowl } = food;

const layer = (name, at, size, drawing) => k.cut(name, { at, size }, drawing);

function machineLayers() {
  const kettle = (name, drawing) => layer(name, [274, 468], [220, 300], drawing);
  const powerSwitch = (name, isOn) => layer(name, [272, 209], [90, 90], machine.powerSwitch(isOn));
  // The game stretches the sill, so it is squeezed by as much here.
  const sill = k.at(0, 0, k.at(-272, -437, machine.sill()), { scale: [1 / 1.19, 1 / 0.94] });
  return [
    layer('PV_Stand.png', [272, 215], [370, 190], machine.stand()),
    powerSwitch('PV_Machine_Off.png', false),
    powerSwitch('PV_Machine_On.png', true),
    layer('PV_Back-Mirror.png', [274, 521], [256, 516], machine.backGlass()),
    layer('PV_BackPart.png', [275, 508], [260, 490], machine.floor()),
    layer('PV_Back-Stand.png', [270, 529], [232, 396], machine.backPosts()),
    kettle('PV_Vessel_Close.png', machine.kettleBack(false)),
    kettle('PV_Vessel_Open.png', machine.kettleBack(true)),
    kettle('PV_Vessel_Up part.png', machine.kettleFront()),
    layer('PV_Front-Stand.png', [279, 526], [288, 530], machine.frontPosts()),
    layer('PV_Front-Mirror.png', [274, 521], [244, 460], machine.door()),
    k.picture('PV_FrontPart.png', 250, 390, sill),
    layer('PV_Hood.png', [278, 674], [304, 260], machine.hood()),
    layer('PV_PopCorn_Text.png', [269, 690], [232, 100], machine.sign()),
  ];
}

function bowlLayers() {
  const piece = (name, drawing) => k.picture(name, 260, 230, k.at(0, -88, drawing));
  return [
    piece('PV_Bowl.png', bowl.back),
    k.family('PV_Flavour_%d.png', FLAVOURS, (name, kind) => piece(name, food.cornInBowl(kind))),
    piece('PV_Bowl1.png', bowl.front),
    k.family('PV_Flavour_Tag_%d.png', FLAVOURS, (name, kind) =>
      piece(name, food.flavourLabel(kind)),
    ),
  ];
}

/** Corn in the air, from the lip of the tipped bowl to the kettle. */
function fallingCorn({ corn }) {
  const chance = k.random(4);
  return k.times(46, (_, t) => {
    const x = k.lerp(430, 312, t) + chance(-13, 13);
    const y = k.lerp(590, 500, t * t) + chance(-14, 14);
    return k.at(x, y, food.grain(corn), { rotate: chance(0, 360) });
  });
}

/** The tag picture includes the bowl's front, since it is the one that lies over the corn. */
function pouringLayers() {
  const tipped = (drawing) => k.at(552, 582, drawing, { rotate: -58, scale: 0.9 });
  return [
    layer('PV_Use_Bowl.png', [519, 542], [240, 400], tipped(bowl.back)),
    FLAVOURS.map((kind, i) => [
      layer(`PV_corn_${i + 1}_1.png`, [500, 589], [230, 290], tipped(food.cornInBowl(kind, 62))),
      // It slides by (-50, -30) while it shows, so it is cut where it is halfway.
      layer(`PV_corn_${i + 1}_2.png`, [465, 568], [360, 200], fallingCorn(kind)),
      layer(
        `PV_corn_bowl_tag_${i + 1}.png`,
        [548, 507],
        [290, 460],
        tipped([bowl.front, food.flavourLabel(kind)]),
      ),
    ]),
  ];
}

function cartonLayers() {
  const piece = (name, drawing) => k.picture(name, 237, 240, k.at(0, -102, drawing));
  return CARTONS.map(food.carton).map(({ back, front }, i) => [
    piece(`PV_PopcornBox_${i + 1}.png`, [back, front]),
    piece(`PV_PopcornBox_Up_${i + 1}.png`, front),
  ]);
}

/** A stall under an awning, with a place for each of the four choices. */
function choiceBoard() {
  const places = [354, 690].flatMap((x) =>
    [501, 260].map((y) => k.hollow(k.box(x, y, 296, 232, 34), k.mix(sky, white, 0.72))),
  );
  const awning = k.times(11, (i) =>
    k.solid(k.box(522 + (i - 5) * 66, 690, 66, 110, 30), i % 2 ? cream : cherry, { depth: 5 }),
  );
  return [
    k.at(522, 400, k.panel(710, 610, orange, { border: 16, radius: 50 })),
    places,
    k.lifted(awning, 6),
    k.solid(k.box(522, 738, 732, 30, 15), lemon, { gloss: 0.5 }),
    k.at(522, 758, food.popcornHeap(190, 62)),
  ];
}

module.exports = [
  machineLayers(),
  bowlLayers(),
  pouringLayers(),
  cartonLayers(),
  layer('PV_Panel.png', [515, 403], [756, 870], choiceBoard()),
  k.picture('PV_Plate.png', 260, 240, [
    k.shadow(0, -66, 258, 104),
    k.at(0, -44, k.plate(236, white, { tilt: 0.48, trim: cherry })),
  ]),
  // Its size puts the carton in the corner of the photo.
  k.picture('PV_Shadow.png', 217, 260, k.shadow(10, -90, 130, 40)),
  k.picture('PV_Corn.png', 52, 52, food.puff(24, 2)),
  k.picture('PV_PopCorn.png', 210, 190, k.at(0, -16, food.popcornHeap(190, 92))),
  k.picture('PV_Spoon.png', 340, 150, k.lifted(k.at(-50, -4, food.scoop()), 4)),
];
