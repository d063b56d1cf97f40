// Fill the square's board: squares of waffle, through which the child pipes strawberry icing.
const k = require('../../kit/draw');

const { berry, cream, white } = k.palette;

const CLOTH = '#22b3ad';
const WAFFLE = '#f6bd62';
const PITCH = 110;

function waffleSquare() {
  const well = k.box(0, 1, 72, 70, 14);
  const toasted = k.darken(WAFFLE, 0.1);
  const crumb = k.texture.specks(k.box(0, 0, 96, 96), {
    count: 40,
    size: 1.3,
    color: k.palette.crust,
  });
  return [
    k.soft(k.box(0.5, -1.5, 95, 94, 20), k.palette.plum, 1, 0.45),
    k.solid(k.box(0, 1.5, 97, 95, 20), k.lighten(WAFFLE, 0.18), {
      depth: 5,
      inside: k.fade(0.5, crumb),
    }),
    k.hollow(well, k.mix(toasted, k.palette.orange, 0.35), {
      depth: 6,
      inside: k.flat(well, k.outward([cream, 0.45], [cream, 0])),
    }),
  ];
}

/**
 * Both a covered cell and the link between two. It is turned and overlaps its neighbours, so it is
 * the same on every side and even in colour towards its edges.
 */
function icing() {
  const pale = k.lighten(berry, 0.4);
  return [
    k.flat(k.box(0, 0, 76, 76, 12), berry),
    k.flat(k.circle(0, 0, 34), k.outward([pale, 0.6], [pale, 0])),
    k.flat(k.circle(0, 0, 9), k.outward(white, [cream, 1, 0.6], k.lighten(berry, 0.55))),
  ];
}

/** A small board round the origin. `route` lists its cells as [column, row]; `iced` of them are covered. */
function board(route, iced) {
  const [columns, rows] = [0, 1].map((axis) => Math.max(...route.map((cell) => cell[axis])));
  const places = route.map(([c, r]) => [(c - columns / 2) * PITCH, (rows / 2 - r) * PITCH]);
  const path = places.slice(0, iced);
  const links = path.slice(1).map(([x, y], i) => [(x + path[i][0]) / 2, (y + path[i][1]) / 2]);
  return [
    places.map((place) => k.at(...place, waffleSquare())),
    [...links, ...path].map((place) => k.at(...place, icing())),
  ];
}

module.exports = { CLOTH, waffleSquare, icing, board };
