// The language and age pickers.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const treats = require('./treats');

const { lime, leaf, sky, cream, white, plum, frost } = k.palette;

// A country for each row of the translation table.
const FLAGS =
  'gb fr de nl cn it id kr sa vn es ir pt jp ru in gr tr th hu my ph ph in ng mm ua ro in bd in pl'.split(
    ' ',
  );
const GREEN = k.mix(lime, leaf);

function flag(country) {
  const cloth = k.box(4, 1, 64, 48, 9);
  return [
    k.soft(cloth.move(0, -2).scale(1.06), plum, 1.5, 0.45),
    k.edge(cloth, white, 4),
    k.clip(cloth, k.flag(country, 4, 1, 64)),
  ];
}

/** The children on a cloud, with something between them. */
function onCloud(centrepiece) {
  return [
    k.solid(k.scallop(0, -138, 300, 44, { bumps: 16, depth: 0.1 }), white, { depth: 6 }),
    centrepiece,
    child('boy', -190, -146, { height: 320, pose: 'waveLeft', mood: 'happy' }),
    child('girl', 190, -146, { height: 320, pose: 'wave', mood: 'excited' }),
  ];
}

// A plump key on a darker lip, which reads as pressable however wide the row is stretched.
function row(name, color, fill) {
  const key = k.box(0, 5, 140, 94, 30);
  const lip = key.move(0, -8);
  const face = k.box(0, 7, 124, 76, 22);
  const sheen = k.box(0, 31, 100, 16, 8);
  return k.picture(name, 150, 115, [
    k.soft(lip.move(0, -3), plum, 2, 0.35),
    k.flat(lip, k.darken(color, 0.22)),
    k.solid(key, color, { depth: 4 }),
    k.solid(face, fill, {
      depth: 3,
      inside: k.flat(sheen, k.downward([white, 0.85], [white, 0.1])),
    }),
  ]);
}
const tickBox = k.box(0, 0, 54, 54, 17);

module.exports = [
  // Stretched to the screen, which upright stripes survive.
  k.picture(
    'LS_BG.png',
    1152,
    96,
    k.flat(
      k.box(0, 0, 1152, 96),
      k.pattern.stripes(k.mix(sky, white, 0.62), k.mix(sky, white, 0.72), 128),
    ),
  ),
  k.picture(
    'LS_Globe.png',
    660,
    384,
    onCloud([k.shadow(0, -132, 190), k.stock('globe-showing-europe-africa', 0, -26, 240)]),
  ),
  k.picture('LS_Cupcake.png', 660, 384, onCloud(treats.served(treats.cupcake(), 0, -132, 0.95))),
  row('SC9_LS_Normal.png', k.mix(sky, white, 0.35), k.mix(cream, white, 0.6)),
  row('SC9_LS_Selected.png', GREEN, k.lighten(lime, 0.68)),
  k.picture('LS_BoxNormal.png', 64, 64, [k.hollow(tickBox, frost), k.edge(tickBox, sky, 4)]),
  k.picture('LS_BoxSelected.png', 64, 64, [k.edge(tickBox, white, 6), k.glossy(tickBox, GREEN)]),
  k.picture('LS_TickSign.png', 48, 48, k.sign('tick', 0, 0, 36, GREEN)),
  k.picture('LS_DoneBtn.png', 200, 84, k.pill(200, 84, GREEN, { radius: 34 })),
  k.family('LS_Flag%d.png', FLAGS, (name, country) => k.picture(name, 80, 60, flag(country)), 0),
];
