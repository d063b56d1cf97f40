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

const row = (name, color, fill) =>
  k.picture(name, 150, 115, k.panel(150, 115, color, { fill, radius: 29, border: 5 }));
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
  row('SC9_LS_Normal.png', white, k.mix(cream, white, 0.6)),
  row('SC9_LS_Selected.png', GREEN, k.lighten(lime, 0.68)),
  k.picture('LS_BoxNormal.png', 64, 64, [k.hollow(tickBox, frost), k.edge(tickBox, sky, 4)]),
  k.picture('LS_BoxSelected.png', 64, 64, [k.edge(tickBox, white, 6), k.glossy(tickBox, GREEN)]),
  k.picture('LS_TickSign.png', 48, 48, k.sign('tick', 0, 0, 36, GREEN)),
  k.picture('LS_DoneBtn.png', 200, 84, k.pill(200, 84, GREEN, { radius: 34 })),
  k.family('LS_Flag%d.png', FLAGS, (name, country) => k.picture(name, 80, 60, flag(country)), 0),
];
