// The two teddies that float across a level with a video on offer. Each is drawn flying left;
// `heading` -1 turns it round without mirroring its play mark.
const k = require('../kit/draw');

const { berry, lemon, sky, mint, grape, cream, wood, cocoa, plum, pink, white } = k.palette;

const WIDTH = 230;
const HEIGHT = 390;

/** Its centre is the origin. It looks a little towards `gaze`. */
function head(fur, gaze) {
  const pale = k.lighten(fur, 0.65);
  const features = [
    [-1, 1].map((side) => [
      k.soft(k.ellipse(side * 29, -9, 9, 6), berry, 3, 0.5),
      k.ball(side * 17, 7, 5.5, plum),
    ]),
    k.solid(k.ellipse(0, -12, 19, 15), pale, { depth: 3 }),
    k.flat(k.wedge(0, -15, 8.5, 90, 270), k.darken(berry, 0.4)),
    k.flat(k.ellipse(0, -21, 4.5, 2.5), pink),
    k.glossy(k.ellipse(0, -6, 7.5, 5.5), k.darken(cocoa, 0.3)),
  ];
  return [
    [-1, 1].map((side) => [
      k.solid(k.circle(side * 34, 31, 17), fur),
      k.hollow(k.circle(side * 35, 32, 9), k.mix(pale, pink, 0.4)),
    ]),
    k.solid(k.ellipse(0, 0, 46, 40), fur),
    k.at(gaze, 0, features),
  ];
}

function limb(from, to, fur) {
  return k.solid(k.curve([from, to], [22, 25]), fur, { depth: 4 });
}

function bowTie(x, y, color) {
  const wing = k.polygon(
    [
      [0, 0],
      [22, 12],
      [22, -12],
    ],
    4,
  );
  return k.at(x, y, [
    k.solid(wing.plus(wing.mirror()), color, { depth: 3 }),
    k.ball(0, 0, 6, color),
  ]);
}

function playMark(x, y, size) {
  return k.at(x, y, [
    k.pill(size, size * 0.84, grape, { radius: size * 0.28, rim: lemon }),
    k.sign('play', 0, 1.5, size * 0.4, grape),
  ]);
}

function partyBalloon(x, y, radius, color, hand) {
  const foot = y - radius * 1.16;
  return [
    k.flat(
      k.curve([[x, foot], [(x + hand[0] * 2) / 3, (foot + hand[1]) / 2], hand], 2),
      k.darken(cream, 0.45),
    ),
    k.solid(k.taper(x, foot - 3, 6, 15, 10, 2), color, { depth: 2 }),
    k.glossy(k.ellipse(x, y, radius, radius * 1.16), color),
  ];
}

function teddyOnBalloons(heading) {
  const fur = k.mix(wood, cocoa, 0.3);
  const hand = [-42, -14];
  const leg = (x, swing) => [
    limb([x, -138], [x + swing, -166], fur),
    k.flat(k.ellipse(x + swing, -167, 7, 6), k.lighten(fur, 0.65)),
  ];
  const drawing = [
    partyBalloon(-62, 88, 40, lemon, hand),
    partyBalloon(52, 96, 40, sky, hand),
    partyBalloon(-6, 124, 52, berry, hand),
    leg(10, 6),
    leg(46, 18),
    limb([6, -94], [-34, -56], fur),
    limb([-34, -56], hand, fur),
    k.solid(k.ellipse(27, -114, 37, 40), fur, {
      inside: k.soft(k.ellipse(23, -120, 22, 25), k.lighten(fur, 0.65), 2),
    }),
    limb([56, -94], [82, -114], fur),
    k.at(26, -44, head(fur, -5), { rotate: 6 }),
    bowTie(23, -87, mint),
  ];
  return [k.at(0, 0, drawing, { flip: heading < 0 }), playMark(-6 * heading, 122, 64)];
}

function teddyInBasket(heading) {
  const fur = k.mix(cream, wood, 0.35);
  const envelope = k.symmetric([
    [0, 182],
    [66, 160],
    [98, 102],
    [80, 44],
    [34, 0, 'corner'],
    [0, 0],
  ]);
  const gores = [
    [0.72, cream],
    [0.42, berry],
  ].map(([share, color]) => k.flat(envelope.scale(share, 1), color));
  const basket = k.taper(0, -148, 112, 92, 66, 16);
  const drawing = [
    [-1, 1].map((side) =>
      k.flat(
        k.line(
          [
            [side * 32, 0],
            [side * 56, -116],
          ],
          3,
        ),
        cocoa,
      ),
    ),
    k.glossy(envelope, mint, { inside: gores }),
    k.solid(k.box(0, 0, 78, 15, 7), lemon),
    limb([-22, -118], [-76, -78], fur),
    k.solid(k.ellipse(0, -122, 34, 30), fur),
    k.at(0, -66, head(fur, -5), { rotate: -5, scale: 0.92 }),
    bowTie(-2, -103, berry),
    k.solid(basket, wood, { inside: k.flat(basket, k.pattern.waffle(null, cocoa, 18), 0.35) }),
    k.solid(k.box(0, -121, 124, 17, 8), k.darken(wood, 0.12)),
    k.solid(k.ellipse(34, -116, 13, 11), fur),
  ];
  return [k.at(0, 0, drawing, { flip: heading < 0 }), playMark(0, 100, 76)];
}

function teddyPicture(name, drawing) {
  return k.picture(name, WIDTH, HEIGHT, k.lifted(k.sticker(drawing, 3, white), 3));
}

module.exports = [teddyOnBalloons, teddyInBasket].map((teddy, index) => [
  teddyPicture(`CMN_Teddy${index + 1}.png`, teddy(1)),
  teddyPicture(`CMN_Teddy${index + 1}_${index + 1}.png`, teddy(-1)),
]);
