// The candy's six shapes, the juice in them and the moulds round them. All are centred on the origin.
const k = require('../../../../kit/draw');

const { berry, orange, lemon, mint, sky, grape, white, plum, frost, cream } = k.palette;

/** Every mould layer, fill and mask has this size, and so has the photo of the candy. */
const SIZE = [394, 554];
/** The flat end, where the stick goes in: 92 % of the height from the tip's end of the picture. */
const BASE = -233;

function fromRightHalf(data) {
  const [half] = k.path(data).rings;
  return k.polygon([...half, ...half.map(([x, y]) => [-x, y]).reverse()]);
}

const grooves = (places, top) => places.map((x) => k.box(x, (top - 130) / 2, 34, top + 130, 17));
const ribs = (levels) => levels.map((y) => k.box(0, y, 270, 12, 6));

/** `upright` has its tip up, as it is eaten; `cavity` has it down, as it is poured. */
const MOULDS = [
  [berry, 'H140Q168-233 168-205V120C168 215 125 251 50 251H0', grooves([-58, 58], 160)],
  [orange, 'H140Q168-233 169-205C176-60 180 60 140 150C110 215 50 251 0 251', grooves([0], 150)],
  [
    grape,
    'H70Q96-233 102-208C125-110 175 10 175 130C175 210 135 251 88 251C48 251 15 230 0 196',
    [],
  ],
  [
    lemon,
    'H140Q168-233 168-205V40C168 85 158 115 140 140C192 165 182 251 114 251C80 251 58 226 56 192Q30 200 0 200',
    [k.circle(-114, 194, 27), k.circle(114, 194, 27)],
  ],
  [
    mint,
    'H125C180-233 180-140 146-122C182-105 182-20 146 0C182 20 182 105 146 122C190 150 175 251 95 251H0',
    ribs([-122, 0, 122]),
  ],
  [
    k.palette.blue,
    'H148Q174-233 174-205V-40Q174-8 152-2V70Q152 104 124 110C122 175 70 225 12 249Q6 251 0 251',
    [k.box(0, -4, 280, 12, 6), k.box(0, 108, 220, 12, 6)],
  ],
].map(([color, side, dents]) => {
  const upright = fromRightHalf(`M0 ${BASE}${side}`);
  return { color, dents, upright, cavity: upright.rotate(180, [0, 0]) };
});

/** In the order of the game's flavour numbers. */
const FLAVOURS = [
  { name: 'Kiwi', color: '#8fdf3f', seeds: '#3d5a1e' },
  { name: 'WaterMelon', color: '#ff5257', seeds: '#6b2030' },
  { name: 'StrawBerry', color: '#ff82ab', seeds: '#fff0b0' },
  { name: 'Grapes', color: '#ad6be0' },
  { name: 'Mango', color: '#ffcb2e' },
  { name: 'Raspberry', color: '#e5357f' },
  { name: 'Blue-Berry', color: '#6c86f0' },
  { name: 'Orange', color: '#ff9a2e' },
];

/** Juice that fills a shape. It is lit only from the side, because the candy is turned over later. */
function juice(shape, { color, seeds }) {
  const light = k.across(color, [k.lighten(color, 0.18), 1, 0.25], color, k.darken(color, 0.08));
  return [
    k.flat(shape, light),
    k.clip(shape, [
      k.texture.specks(shape, { color: k.lighten(color, 0.6), size: 3, count: 90 }),
      k.fade(0.55, k.texture.bubbles(shape, { size: 7, count: 22, seed: 3 })),
      seeds && k.fade(0.6, k.texture.seeds(shape, { color: seeds, size: 4.5, count: 26, seed: 5 })),
    ]),
  ];
}

/** A wash along those edges of a shape that a slide by (dx, dy) uncovers. */
function rim(shape, [dx, dy], color, blur, opacity) {
  return k.soft(k.box(0, 0, 520, 680).minus(shape.move(dx, dy)), color, blur, opacity);
}

/** What makes flat juice look frozen and plump: light, shade, dents and hoar frost. */
function frozenGloss({ upright, dents }) {
  const underside = k.ellipse(0, BASE + 8, upright.width * 0.52, 34);
  return [
    k.clip(upright, [
      dents.map((dent) => [
        k.clip(dent, rim(dent, [7, -7], plum, 4, 0.3)),
        k.clip(dent, rim(dent, [-5, 5], white, 2.5, 0.55)),
      ]),
      rim(upright, [14, -16], white, 10, 0.55),
      rim(upright, [-20, 14], plum, 14, 0.28),
      rim(upright, [0, 0], plum, 2.5, 0.4),
      k.soft(underside, plum, 3, 0.14),
      k.soft(k.box(0, BASE + 17, 66, 16, 8), plum, 3, 0.4),
      k.fade(0.6, k.texture.crystals(upright, { size: 4, count: 130 })),
      k.texture.sparkles(upright.scale(0.85), { size: 10, count: 6, seed: 4 }),
      k.soft(k.box(upright.left * 0.56, -20, 20, 230, 10), white, 5, 0.28),
    ]),
    k.shine(upright, 0.9),
  ];
}

/** Bands of juice from the tip on, as a child might pour them. `flavours` are indices. */
function stripedJuice(shape, flavours) {
  const height = shape.height / flavours.length;
  return flavours.map((flavour, i) => {
    const band = k.box(0, shape.top - (i + 0.5) * height, 400, height + 1);
    return k.clip(band, juice(shape, FLAVOURS[flavour]));
  });
}

/** The block of plastic round the cavity, with its collar and foot. */
function mouldBlock({ cavity, color }) {
  const block = k.box(0, -8, 380, 520, 44);
  const pale = k.lighten(color, 0.5);
  const dotted = k.flat(block, k.pattern.dots(null, white, 44), 0.6);
  const collar = k.box(0, 252, 392, 46, 20);
  return [
    k.erase(cavity, [
      k.solid(block, pale, { inside: dotted, depth: 9 }),
      k.edge(cavity.move(1, -3), k.darken(color, 0.3), 26, { opacity: 0.35 }),
      k.edge(cavity, color, 22),
      k.edge(cavity, k.lighten(color, 0.55), 6),
    ]),
    k.solid(k.box(0, -266, 392, 22, 11), color),
    k.glossy(collar, color, { inside: k.hollow(k.box(0, 267, 300, 12, 6), k.darken(color, 0.3)) }),
  ];
}

/** The clear pane over the cavity. It is drawn over the juice, so it must stay faint. */
function mouldPane({ cavity }) {
  return k.clip(cavity, [
    k.flat(cavity, frost, 0.12),
    rim(cavity, [6, -10], plum, 8, 0.22),
    k.soft(k.box(-92, 50, 24, 280, 12), white, 2, 0.4),
    k.soft(k.box(-62, 105, 9, 170, 5), white, 1.5, 0.3),
  ]);
}

/** An empty mould turned tip up on its stand, about 190 x 270 with its foot on y = -122. */
function mouldOnStand({ upright, color, dents }, chosen) {
  const well = k.lighten(color, chosen ? 0.25 : 0.5);
  const relief = dents.map((dent) => k.solid(dent, color, { depth: 6 }));
  const body = [
    k.edge(upright.move(3, -9), k.darken(color, 0.3), 52),
    k.edge(upright, k.downward(k.lighten(color, 0.25), color), 52),
    k.edge(upright.move(-4, 5), k.lighten(color, 0.6), 12, { opacity: 0.7 }),
    k.hollow(upright, well, { inside: relief, depth: 18 }),
    k.shine(upright),
  ];
  const whole = [
    k.solid(k.box(0, -85, 30, 70, 10), k.lighten(k.palette.wood, 0.25)),
    k.glossy(k.taper(0, -112, 76, 104, 24, 10), cream),
    k.at(0, 32, body, { scale: 0.39 }),
  ];
  return chosen ? k.glow(k.sticker(whole, 5), 7, lemon) : whole;
}

module.exports = {
  SIZE,
  MOULDS,
  FLAVOURS,
  ROOM: sky,
  juice,
  stripedJuice,
  frozenGloss,
  mouldBlock,
  mouldPane,
  mouldOnStand,
};
