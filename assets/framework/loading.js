// The wait overlay's spinner and the loading cover with the game's title.
const k = require('../kit/draw');

const { berry, sky, lemon, dough, crust } = k.palette;

// language, the title as it is written there, font
const TITLES = [
  ['Engilsi', 'Wembleton', 'title'],
  ['French', 'Wembleton', 'title'],
  ['German', 'Wembleton', 'title'],
  ['Spanish', 'Wembleton', 'title'],
  ['Arabic', 'ويمبلتون', 'arabic'],
  ['Hindi', 'वेम्बलटन', 'devanagari'],
  ['Japanese', 'ウェンブルトン', 'cjk'],
];
const SWEETS = 13;

/** A ring of sweets, largest at the head of the chase. */
function spinner(t) {
  return k.times(SWEETS, (i) => {
    const age = (t - i / SWEETS + 1.001) % 1;
    return k.ball(
      ...k.polar(46, (i * 360) / SWEETS),
      k.lerp(12.5, 3.5, age),
      k.rainbow[i % k.rainbow.length],
    );
  });
}

function doughnut() {
  const icing = k.blob(0, 0, 58, 58, { wobble: 0.06, lumps: 16 }).minus(k.circle(0, 0, 25));
  return [
    k.solid(k.ring(0, 0, 66, 66, 47), k.mix(dough, crust)),
    k.glossy(icing, berry, { inside: k.texture.sprinkles(k.ring(0, 0, 51, 51, 20), { size: 10 }) }),
  ];
}

function title(words, font) {
  return [
    k.stock('cupcake', -135, 88, 116, { rotate: -14 }),
    k.stock('hamburger', 135, 84, 110, { rotate: 14 }),
    k.stock('shaved-ice', 0, 104, 134),
    k.lettering(words, 0, -30, 116, berry, {
      font,
      width: 570,
      arch: 22,
      face: k.lighten(lemon, 0.6),
    }),
  ];
}

module.exports = [
  k.loop('FB_LB_RoundLoad%d.png', 0, SWEETS - 1, (name, t) =>
    k.picture(name, 120, 120, spinner(t)),
  ),
  k.picture('Loading_Loading.png', 140, 140, doughnut()),
  k.backdrop('Loading_Bgipad.png', [k.sunburst(384, 560, sky), k.bunting(1040)]),
  TITLES.map(([language, words, font]) =>
    k.picture(`Title_${language}.png`, 640, 320, k.at(0, -20, title(words, font))),
  ),
];
