// Hand tools and machine parts. A tool stands upright, its working end down on the origin.
const { palette, lighten, darken } = require('./color');
const { at, erase, glow } = require('./compose');
const { times, polar, lerp } = require('./numbers');
const { flat, edge, pattern } = require('./paint');
const { box, circle, curve, ellipse, line, path, symmetric, taper, union } = require('./shapes');
const { solid, glossy, hollow, metal, ball, slab } = require('./solids');
const { texture } = require('./textures');

const { berry, steel, wood, cream, white } = palette;

// Tools are drawn 300 long and scaled to the length asked for.
const MODEL_LENGTH = 300;
const scaled = (length, drawing) => at(0, 0, drawing, { scale: length / MODEL_LENGTH });

function grip(from, color) {
  const shape = curve(
    [
      [0, from],
      [0, 256],
    ],
    [20, 27, 32],
  );
  return erase(circle(0, 255, 5), glossy(shape, color));
}

const shaft = (from, to) => metal(box(0, (from + to) / 2, 12, to - from, 5));

/** The origin is the middle of its scoop. */
function spoon(length, color = berry, head = lighten(steel, 0.3)) {
  const scoop = symmetric([
    [0, 44],
    [27, 24],
    [32, -12],
    [0, -44],
  ]);
  return scaled(length, [
    shaft(30, 140),
    solid(scoop, head),
    hollow(scoop.scale(0.8), head),
    flat(ellipse(12, -14, 5, 13).rotate(22), white, 0.7),
    grip(125, color),
  ]);
}

function spatula(length, color = berry) {
  const slots = union([-22, 0, 22].map((x) => box(x, 4, 8, 52, 4)));
  return scaled(length, [
    shaft(35, 150),
    erase(slots, metal(taper(0, 2, 78, 96, 94, 18))),
    grip(135, color),
  ]);
}

function whisk(length, color = berry) {
  const wires = [44, 29, 11].map((reach) => {
    const loop = symmetric([
      [0, 140, 'corner'],
      [reach * 0.6, 65],
      [reach, 0],
      [0, -42],
    ]);
    return [edge(loop, darken(steel, 0.2), 5.5), edge(loop, lighten(steel, 0.7), 2.5)];
  });
  return scaled(length, [wires, grip(150, color), metal(box(0, 138, 26, 26, 7))]);
}

/** Its edge faces left. */
function knife(length, color = berry) {
  const blade = path('M14 150V-32Q13-44 4-36C-30-2-44 60-42 140Q-42 150-32 150Z');
  const bevel = flat(blade, white, 0.7) + flat(blade.move(9, 5), lighten(steel, 0.3));
  return scaled(length, [solid(blade, steel, { inside: bevel, depth: 3 }), grip(158, color)]);
}

/** Level and centred on the origin. */
function rollingPin(length, color = berry) {
  const barrel = box(0, 0, 190, 54, 14);
  return scaled(length, [
    glossy(box(0, 0, 300, 24, 12), color),
    solid(barrel, lighten(wood, 0.25), { inside: texture.grain(barrel), depth: 10 }),
  ]);
}

/** A striped straw through the points. */
function straw(points, color = berry, width = 16) {
  const shape = curve(points, width);
  return solid(shape, white, {
    inside: flat(shape, pattern.stripes(white, color, width * 2, 55)),
    depth: width * 0.2,
  });
}

/** A chopping board, centred on the origin. */
function board(width, height, color = lighten(wood, 0.3)) {
  const top = taper(0, 0, width * 0.92, width, height, height * 0.16);
  const groove = edge(top.scale(0.92, 0.86), darken(color, 0.2), 4, { opacity: 0.4 });
  return slab(top, height * 0.07, color, { inside: [texture.grain(top, { color }), groove] });
}

/** A dial whose pointer is turned clockwise from straight up. */
function knob(x, y, radius, color = berry, turn = 0) {
  const pointer = line([polar(radius * 0.15, turn), polar(radius * 0.58, turn)], radius * 0.2);
  return at(x, y, [
    metal(circle(0, 0, radius)),
    slab(circle(0, 0, radius * 0.8), radius * 0.1, color),
    flat(pointer, cream),
  ]);
}

function lamp(x, y, radius, color, lit = true) {
  const bulb = ball(x, y, radius * 0.76, lit ? lighten(color, 0.15) : darken(color, 0.6));
  return [metal(circle(x, y, radius)), lit ? glow(bulb, radius * 0.5, color) : bulb];
}

/** Cooling slots in a machine of the given colour. */
function vents(x, y, width, height, color, count = 4) {
  const slot = height / (count * 2 - 1);
  const slots = times(count, (_, t) =>
    box(x, y + lerp(-0.5, 0.5, t) * (height - slot), width, slot, slot),
  );
  return hollow(union(slots), darken(color, 0.35));
}

module.exports = { spoon, spatula, whisk, knife, rollingPin, straw, board, knob, lamp, vents };
