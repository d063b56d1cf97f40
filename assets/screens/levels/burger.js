// The burger level's thumbnail and how-to pages.
const k = require('../../kit/draw');
const { levelCards, tap, drag, cheer, standing, stockOnFoot } = require('../level_cards');

const { orange, berry, cocoa, crust, lemon, lime, slate } = k.palette;

const topBun = k.mound(0, 30, 200, 100);
const bottomBun = k.slab(k.ellipse(0, 30, 100, 30), 26, crust);
const bun = [bottomBun, k.glossy(topBun, crust, { inside: k.texture.seeds(topBun) })];
const pattyTop = k.ellipse(0, 0, 96, 32);
const patty = k.slab(pattyTop, 22, cocoa, { inside: k.texture.grill(pattyTop) });
const lettuce = k.solid(k.scallop(0, 0, 108, 34), lime);
const cheese = k.solid(k.taper(0, 0, 130, 170, 50, 8), lemon);

module.exports = levelCards(7, {
  color: orange,
  subject: stockOnFoot('hamburger', 270),
  pages: [
    [
      k.at(0, -125, k.board(380, 130)),
      standing(-30, -130, bun, { scale: 1.15 }),
      k.at(60, 70, k.knife(230), { rotate: -80 }),
      drag([-75, 45], [-150, 0], [-160, -75]),
    ],
    [
      k.shadow(0, -185, 380, 50),
      k.glossy(k.box(0, -150, 350, 80, 24), berry),
      k.at(-30, -100, k.pan(270, slate)),
      k.at(-30, -45, patty, { scale: 0.9 }),
      k.steam(-30, 0, 140, 130),
      tap(10, -50),
    ],
    [
      standing(-40, -170, [bottomBun, k.at(0, 45, lettuce), k.at(0, 74, patty)], { scale: 1.2 }),
      k.at(110, 130, cheese),
      drag([100, 120], [10, 90], [-30, 0]),
    ],
    [
      standing(115, -130, stockOnFoot('french-fries', 200), { width: 150 }),
      standing(-55, -180, stockOnFoot('hamburger', 260), { width: 240 }),
      cheer(0, 0, 165),
    ],
  ],
});
