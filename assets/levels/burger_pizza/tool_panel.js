// The tray of tools that both levels slide in, and the sounds of taking things from it.
const k = require('../../kit/draw');
const { effects, fx, layers } = require('../../kit/sound');

const { cream, orange, sky, white } = k.palette;

/** The burger turns it on its side, so it is lit evenly and its shadow falls on every side. */
function tray() {
  const body = k.box(0, 0, 164, 680, 46);
  return [
    k.soft(body.scale(1.03, 1.008), k.palette.plum, 6, 0.28),
    k.solid(body, k.lighten(orange, 0.1), { depth: 5 }),
    k.hollow(k.box(0, 0, 144, 660, 37), cream, { depth: 3 }),
  ];
}

function slot() {
  const well = k.box(0, 0, 124, 114, 28);
  return [
    k.flat(well, k.outward(white, k.lighten(sky, 0.55))),
    k.edge(well, k.lighten(sky, 0.25), 3),
  ];
}

module.exports = [
  k.picture('ClassCleanPanel.png', 228, 712, tray()),
  k.picture('ClassCleanThumb.png', 130, 120, slot()),
  effects({
    'panel entry.mp3': fx.whoosh({ seconds: 0.45, pitch: -4 }),
    'panel exit.mp3': fx.whoosh({ seconds: 0.45, pitch: -4, falling: true }),
    'common fruit put .mp3': layers([fx.squish({ seconds: 0.18 }), fx.pop({ pitch: -2 })]),
  }),
];
