// The snow-cone level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const {
  CONES,
  SHAPES,
  FOOT,
  shapedIce,
} = require('../../levels/snowcone_cottoncandy/cone_drawings');
const {
  wholeCrushers,
  tray,
  CELLS,
  cellContents,
} = require('../../levels/snowcone_cottoncandy/ice_machine_drawings');
const { lump } = require('../../levels/snowcone_cottoncandy/snow');
const { SYRUPS, dispenser } = require('../../levels/snowcone_cottoncandy/syrup_drawings');
const { levelCards, tap, drag, rub, cheer, standing } = require('../level_cards');

const [cone] = CONES;
const [dome, , , bear] = SHAPES;
const [strawberry, lemon, blueberry] = SYRUPS;

/** A cone that stands on the origin, with ice drawn about the middle of its rim. */
function filled({ back, lip, rimY }, ice) {
  return k.at(0, -FOOT, [back, k.at(0, rimY, ice), lip]);
}

/** The first syrup lies lowest. */
function coloured(shape, syrups) {
  const coats = syrups.map(({ color }, i) =>
    k.clip(k.wave(0, i * 90 - 40, 400, 220, { waves: 3, phase: i * 0.4 }), shapedIce(shape, color)),
  );
  return [shapedIce(shape), coats.reverse()];
}

const rainbowIce = (shape) => coloured(shape, [strawberry, lemon, blueberry, blueberry]);
const cherries = k.stock('cherries', 70, 230, 110);
const fullTray = k.at(-176, -70, [
  tray,
  [...CELLS].reverse().map(([x, y], i) => k.at(x, y, cellContents(1, i))),
]);

module.exports = levelCards(3, {
  color: k.darken(k.palette.mint, 0.08),
  subject: k.at(0, 0, filled(cone, [rainbowIce(dome), cherries]), { scale: 0.47 }),
  pages: [
    [
      standing(-70, -165, k.at(-272, -428, wholeCrushers[1]), { scale: 0.82, width: 250 }),
      k.at(110, 160, fullTray, { scale: 0.5, rotate: -20 }),
      drag([110, 150], [30, 150], [-40, 105]),
    ],
    [
      standing(0, -190, filled(cone, [lump(0, 30, 128, 62), lump(0, 110, 98, 78, 2)]), {
        scale: 0.68,
        width: 150,
      }),
      rub([-105, 80], [105, 80]),
    ],
    [
      standing(0, -195, filled(cone, coloured(dome, [strawberry, lemon])), {
        scale: 0.45,
        width: 130,
      }),
      k.pour([0, 90], [0, 20], 10, blueberry.color),
      k.at(0, 84, dispenser(blueberry), { scale: 0.48 }),
      tap(50, 150),
    ],
    [
      standing(0, -190, filled(cone, rainbowIce(bear)), { scale: 0.66, width: 150 }),
      cheer(0, 30, 175),
    ],
  ],
});
