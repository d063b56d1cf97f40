// The ice-candy level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const appliances = require('../../levels/slushy_icecandy/ice_candy/drawings/appliances');
const candy = require('../../levels/slushy_icecandy/ice_candy/drawings/candy');
const { fruit } = require('../../levels/slushy_icecandy/ice_candy/drawings/fruit');
const {
  STICKS,
  heldStick,
  looseStick,
} = require('../../levels/slushy_icecandy/ice_candy/drawings/sticks');
const { FACES } = require('../../levels/slushy_icecandy/ice_candy/drawings/toppings');
const { levelCards, tap, drag, cheer, standing } = require('../level_cards');

const { lime, cherry, white } = k.palette;
const [classic, , , bear] = candy.MOULDS;
const STRIPES = [2, 4, 0];

const pieces = [
  k.at(-70, 120, fruit.kiwi),
  k.at(70, 10, fruit.orange),
  k.at(-50, -120, fruit.strawberry),
];

/** About 340 x 680, standing on the end of its handle. */
function lolly(mould, flavours, topping) {
  const frozen = [candy.stripedJuice(mould.upright, flavours), candy.frozenGloss(mould), topping];
  return [k.at(0, 40, heldStick(STICKS[0], 400)), k.at(0, 425, frozen)];
}

/** About 390 x 550, standing on the origin. */
function filledMould(contents) {
  return k.at(0, 277, [
    k.flat(classic.cavity, white, 0.6),
    contents,
    candy.mouldPane(classic),
    candy.mouldBlock(classic),
  ]);
}

const juice = candy.stripedJuice(classic.cavity, [...STRIPES].reverse());
const mango = candy.FLAVOURS[4].color;

/** A drawing made for the whole canvas, shrunk on to a page. */
const shrunk = (drawing, scale) => k.at(0, -170, k.at(-350, -170, drawing), { scale });

const pouring = [
  appliances.machineShadow,
  appliances.tankBack,
  appliances.tankJuice(mango, fruit.mango, 0),
  appliances.machine(),
  appliances.tankGlass(),
  k.at(491, 292, k.button(132, lime, 'drop', { rim: white })),
  k.flat(k.box(176, 450, 20, 210), k.roundPaint(mango)),
  k.at(176, 176, filledMould(k.clip(k.box(0, -130, 400, 300), juice)), { scale: 0.62 }),
];

const freezing = [
  appliances.freezer(),
  appliances.timerWindow,
  k.at(...appliances.SWITCH, appliances.powerButton(84, cherry)),
  appliances.freezerDoor(-72),
  k.at(
    390,
    410,
    [k.at(0, 520, looseStick(STICKS[0]), { scale: 0.73 }), filledMould([juice, pieces])],
    { scale: 0.52 },
  ),
];

const smiling = lolly(classic, STRIPES, k.at(0, 20, FACES[0]));

module.exports = levelCards(2, {
  color: candy.ROOM,
  subject: [
    k.at(-35, -10, lolly(bear, [3, 6, 5], k.at(0, 20, FACES[2])), { rotate: -15, scale: 0.33 }),
    k.at(25, -10, smiling, { rotate: 12, scale: 0.37 }),
  ],
  pages: [
    [shrunk(pouring, 0.6), tap(85, -97)],
    [
      standing(-50, -175, filledMould([juice, pieces]), { scale: 0.58, width: 440 }),
      k.at(145, 130, fruit.kiwi),
      k.at(150, 30, fruit.orange),
      tap(-10, -10),
    ],
    [shrunk(freezing, 0.53), drag([120, -105], [105, -35], [55, 25])],
    [
      k.at(-10, -195, k.erase(k.scallop(150, 640, 100, 100, { bumps: 9 }), smiling), {
        scale: 0.57,
        rotate: 4,
      }),
      cheer(0, 30, 170),
      tap(70, 30),
    ],
  ],
});
