// The level list's stall, the tags on its thumbnails, and the how-to pager's controls.
const k = require('../kit/draw');
const { howToPages, tap, drag, stir, cheer, standing, stockOnFoot } = require('./level_cards');

const {
  berry,
  orange,
  lemon,
  lime,
  leaf,
  mint,
  sky,
  grape,
  cherry,
  cream,
  wood,
  white,
  plum,
  dough,
} = k.palette;

// The game stretches the stall's middle third. The thumbnails scroll out of sight under its rail, and
// their two columns lie a little to the right of its middle.
const STALL = { width: 728, height: 540, railDrop: 140, middle: 6 };

function awning(width, top, height) {
  const count = 11;
  const pitch = width / count;
  const hem = top - height + pitch / 2;
  const stripes = k.times(count, (i) => {
    const x = (i - (count - 1) / 2) * pitch;
    const cloth = i % 2 ? cream : k.lighten(berry, 0.08);
    return [
      k.flat(
        k.box(x, (top + hem) / 2, pitch + 0.5, top - hem),
        k.downward(k.darken(cloth, 0.14), k.lighten(cloth, 0.2)),
      ),
      k.flat(
        k.wedge(x, hem + 0.5, pitch / 2, 90, 270),
        k.downward(k.lighten(cloth, 0.2), k.darken(cloth, 0.12)),
      ),
    ];
  });
  return k.lifted(stripes, 4);
}

function stall() {
  const width = STALL.width - 2 * STALL.middle;
  const top = STALL.height / 2;
  const rail = top - STALL.railDrop;
  return k.at(STALL.middle, 0, [
    k.flat(k.box(0, 0, width, STALL.height), cream, 0.8),
    k.flat(k.box(0, rail - 12, width, 24), k.downward([plum, 0.2], [plum, 0])),
    k.solid(k.box(0, rail + 30, width, 60, 6), wood, { depth: 4 }),
    awning(width, top, 118),
  ]);
}

/** The wall and the stall's two posts: all upright, because the game stretches them to any height. */
function wallAndPosts(width, height) {
  const grain = k.across(k.lighten(wood, 0.35), wood, k.darken(wood, 0.25));
  const posts = [-375, 370].map((x) => k.flat(k.box(x, 0, 30, height), grain));
  return [k.flat(k.box(0, 0, width, height), k.lighten(mint, 0.3)), posts];
}

function miniGamesButton() {
  const toys = [
    k.stock('puzzle-piece', -24, 4, 62, { rotate: -10 }),
    k.stock('game-die', 27, 2, 56, { rotate: 12 }),
  ];
  return [k.pill(150, 100, grape, { radius: 34 }), k.lifted(toys, 2)];
}

function dot(radius, color) {
  return [k.flat(k.circle(0, 0, radius + 2), white), k.ball(0, 0, radius, color)];
}

/** For a level that has no pages of its own: the gestures that all levels share. */
function generalPages() {
  const bowl = k.bowl(250, 110, sky);
  const batter = standing(0, -160, bowl.holding(bowl.liquid(dough, 0.85)), { width: 240 });
  const fruit = ['strawberry', 'tangerine', 'grapes'].map((name, i) =>
    standing(i * 135 - 135, -110, stockOnFoot(name, 130), { width: 110 }),
  );
  return howToPages('Z', sky, [
    [fruit, tap(0, -60)],
    [batter, k.stock('strawberry', 120, 130, 100), drag([115, 110], [30, 90], [0, 10])],
    [batter, stir(0, -45, 90, 40)],
    [standing(0, -160, stockOnFoot('cupcake', 290)), cheer(0, 0, 170)],
  ]);
}

module.exports = [
  k.picture('LS_BG_New.png', 1152, 96, wallAndPosts(1152, 96)),
  k.picture('RE_ScrollBack.png', STALL.width, STALL.height, stall()),
  k.picture('MiniGameBTN.png', 150, 100, miniGamesButton()),
  k.picture('LVL_NewTag.png', 126, 42, k.pill(126, 42, cherry, { rim: lemon })),
  k.picture('LVL_WatchAdBack.png', 330, 84, k.pill(330, 84, k.mix(lime, leaf), { radius: 32 })),
  k.picture('Lvl_NextPrevBTN.png', 206, 78, k.pill(206, 78, k.mix(lime, leaf), { radius: 28 })),
  k.picture('NEW_LS_SmallDot.png', 20, 20, dot(7, k.lighten(grape, 0.4))),
  k.picture('NEW_LS_BigDot.png', 32, 32, dot(13, orange)),
  generalPages(),
];
