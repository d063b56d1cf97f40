// The frames of a level's thumbnail and how-to pages, and the gestures that the pages show.
const k = require('../kit/draw');

const { berry, orange, lemon, cream, wood, white } = k.palette;

const THUMBNAIL = { width: 356, height: 388, footY: -146 };
const PAGE = { width: 476, height: 490, horizon: -50 };

function rays(y, color) {
  const beams = k.times(12, (i) => k.wedge(0, y, 400, i * 30, i * 30 + 15));
  return [
    k.flat(k.box(0, 0, 500, 500), k.lighten(color, 0.42)),
    k.flat(k.union(beams), white, 0.25),
    k.flat(k.circle(0, y, 190), k.outward([cream, 0.95], [cream, 0])),
  ];
}

function tabletop(horizon) {
  const top = k.box(0, horizon - 150, 500, 300);
  return [
    k.flat(top, k.downward(k.lighten(wood, 0.5), k.lighten(wood, 0.05))),
    k.flat(k.box(0, horizon - 2, 500, 4), cream, 0.7),
  ];
}

function frame(outline, opening, color, scene) {
  return [
    k.soft(outline.move(0, -3), k.palette.plum, 2.5, 0.4),
    k.solid(outline, color, { depth: 6 }),
    k.clip(opening, scene),
    k.edge(opening, cream, 4),
  ];
}

/** The game writes the level's name in white on the frame's broad top. */
function thumbnail(name, color, subject) {
  const { width, height, footY } = THUMBNAIL;
  const outline = k.box(0, 1, width - 16, height - 16, 44);
  const opening = k.box(0, -21, width - 42, height - 86, 32);
  const scene = [
    rays(-20, color),
    tabletop(footY + 52),
    k.shadow(0, footY + 2, 230, 44),
    k.at(0, footY, subject),
  ];
  const stars = [-1, 1].map((side) => k.glossy(k.star(side * 130, 157, 16, { round: 3 }), lemon));
  const card = frame(outline, opening, k.darken(color, 0.1), scene);
  return k.picture(name, width, height, [card, stars]);
}

function page(name, color, number, drawing) {
  const { width, height, horizon } = PAGE;
  const outline = k.box(0, 1, width - 10, height - 12, 50);
  const opening = k.box(0, 1, width - 40, height - 42, 36);
  const paper = k.pattern.stripes(k.mix(color, white, 0.66), k.mix(color, white, 0.76), 72);
  const scene = [k.flat(opening, paper), tabletop(horizon), drawing];
  const badge = k.button(80, color, k.flat(k.text(String(number), 0, 0, 46), white));
  return k.picture(name, width, height, [
    frame(outline, opening, color, scene),
    k.at(-188, 194, badge),
  ]);
}

/** The four how-to pages. Each drawing has the middle of the page as its origin. */
function howToPages(view, color, pages) {
  if (pages.length !== 4) throw new Error('a level has four how-to pages');
  return k.family(`NEW_LS_Level_${view}_%d.png`, pages, (name, drawing, number) =>
    page(name, color, number, drawing),
  );
}

/** All five pictures of the level with that view number. `subject` stands on the origin. */
function levelCards(view, { color, subject, pages }) {
  return [thumbnail(`NEW_LS_Thumb${view}.png`, color, subject), howToPages(view, color, pages)];
}

function arrowHead([fromX, fromY], [x, y]) {
  const corners = [
    [-22, -8],
    [22, -8],
    [0, 28],
  ];
  const degrees = (Math.atan2(x - fromX, y - fromY) * 180) / Math.PI;
  return k.polygon(corners, 5).rotate(degrees, [0, 0]).move(x, y);
}

/** Along a smooth curve through the points. */
function arrow(points, { bothWays = false } = {}) {
  const trail = k.along(k.spline(points), 24);
  const parts = [k.curve(points, 14), arrowHead(...trail.slice(-2))];
  if (bothWays) parts.push(arrowHead(trail[1], trail[0]));
  const shape = k.union(parts);
  return [k.lifted(k.edge(shape, white, 8), 2), k.solid(shape, orange, { depth: 3 })];
}

const hand = (x, y) => k.at(x, y, k.hand(berry));

const tap = (x, y) => [k.at(x, y, k.hintRing(76, lemon)), hand(x, y)];

/** The hand is at the first point. The arrow starts a little further on, clear of what it holds. */
function drag(...points) {
  const way = k.along(k.spline(points), 16);
  const isClear = ([x, y]) => Math.hypot(x - way[0][0], y - way[0][1]) > 42;
  const start = k.clamp(way.findIndex(isClear), 0, way.length / 2);
  return [arrow(way.slice(start)), hand(...points[0])];
}

function rub(from, to) {
  const middle = [k.lerp(from[0], to[0], 0.5), k.lerp(from[1], to[1], 0.5)];
  return [arrow([from, middle, to], { bothWays: true }), hand(...middle)];
}

function stir(x, y, radiusX, radiusY = radiusX / 2) {
  const round = k.times(9, (_, t) => {
    const [across, up] = k.polar(1, 130 + 290 * t);
    return [x + across * radiusX, y + up * radiusY];
  });
  return drag(...round);
}

/** Twinkles round a finished treat. */
function cheer(x, y, radius) {
  const twinkles = [
    [-70, 1, 20],
    [-35, 1.1, 12],
    [40, 1.05, 22],
    [75, 1, 13],
  ];
  return twinkles.map(([degrees, reach, size]) => {
    const [across, up] = k.polar(radius * reach, degrees);
    const shape = k.twinkle(x + across, y + up, size);
    return [k.edge(shape, white, 4), k.flat(shape, k.downward(lemon, orange))];
  });
}

/** A drawing that stands on its origin, put on the counter with its shadow. */
function standing(x, y, drawing, { scale = 1, width = 200 } = {}) {
  return k.at(x, y, [k.shadow(0, 0, width, width * 0.22), drawing], { scale });
}

/** A stock drawing that stands on the origin. */
const stockOnFoot = (name, size) => k.stock(name, 0, size * 0.42, size);

module.exports = {
  levelCards,
  howToPages,
  arrow,
  hand,
  tap,
  drag,
  rub,
  stir,
  cheer,
  standing,
  stockOnFoot,
};
