// The slushy level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { child } = require('../../kit/children');
const { FLAVOURS } = require('../../levels/slushy_icecandy/slushy/flavours');
const { GLASSES, standingGlass } = require('../../levels/slushy_icecandy/slushy/glasses');
const { wholeMachine } = require('../../levels/slushy_icecandy/slushy/machine');
const { GARNISHES, STICKERS } = require('../../levels/slushy_icecandy/slushy/stickers');
const { straw } = require('../../levels/slushy_icecandy/slushy/straws');
const { levelCards, tap, drag, cheer, standing } = require('../level_cards');

const { berry, sky, blue, grape } = k.palette;

const glass = GLASSES[1];
const [blueberry, cherry] = [FLAVOURS[2], FLAVOURS[6]];

/** About 560 high, standing on the origin. */
function slushy(flavour, ...decorations) {
  return standingGlass(
    glass,
    k.at(440, 470, straw(1), { scale: 0.62 }),
    glass.filling(flavour),
    decorations,
  );
}

const wheel = k.at(268, 572, GARNISHES[0]);
const sticker = k.at(374, 430, STICKERS[1]);

const emptyGlass = (n) => [k.tint(blue, 0.6, standingGlass(GLASSES[n])), standingGlass(GLASSES[n])];
const halfFull = standingGlass(glass, k.clip(k.box(374, 300, 400, 300), glass.filling(blueberry)));
const pouring = [
  k.pour([473, 390], [473, 200], 22, blueberry.color),
  k.at(474, 73, halfFull, { scale: 0.5 }),
];

module.exports = levelCards(1, {
  color: berry,
  subject: [
    k.at(-88, 16, standingGlass(GLASSES[0], GLASSES[0].filling(FLAVOURS[1])), { scale: 0.33 }),
    k.at(92, 16, standingGlass(GLASSES[4], GLASSES[4].filling(blueberry)), { scale: 0.31 }),
    k.at(0, 0, slushy(cherry, wheel), { scale: 0.47 }),
  ],
  pages: [
    [
      [0, 1, 3].map((n, i) =>
        standing((i - 1) * 136, -150, emptyGlass(n), { scale: 0.48, width: 260 }),
      ),
      tap(0, -30),
    ],
    [
      k.at(-20, -215, k.at(-473, 0, wholeMachine(blueberry, pouring)), { scale: 0.5 }),
      drag([50, 34], [112, -30], [112, -130]),
    ],
    [
      standing(-60, -185, slushy(cherry, wheel), { scale: 0.66, width: 280 }),
      [STICKERS[2], STICKERS[1]].map((choice, i) =>
        k.at(135, 110 - i * 130, [
          k.tile(124, 116, i ? grape : sky),
          k.at(0, 0, choice, { scale: 0.68 }),
        ]),
      ),
      tap(150, -45),
    ],
    [
      child('girl', 105, -250, { height: 420, pose: 'cheeks', mood: 'yummy' }),
      standing(-90, -185, slushy(cherry, wheel, sticker), { scale: 0.6, width: 280 }),
      cheer(-90, 20, 110),
    ],
  ],
});
