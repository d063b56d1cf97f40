// A picture cut out of a drawing shows where it was drawn only if the game puts it at the same
// point. Where the game names that point, the two must agree.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { collect } = require('../pipeline/sources');

const SOURCES = path.join(__dirname, '../../src');

const numbered = (format, first, last) =>
  Array.from({ length: last - first + 1 }, (_, i) => format.replace('%d', first + i));

// The file under src/, the constant, the pictures that the game puts there, and the constant of
// their scale where the game gives one.
const PLACES = [
  ['levels/burger_pizza/burger/burger_layout.h', 'kBoardPlace', ['BGR1_Shadow.png']],
  ['levels/burger_pizza/burger/bun_slicing.cpp', 'kGuidePlace', ['BGR1_Line.png'], 'kGuideScale'],
  ['levels/burger_pizza/burger/frying_pan.cpp', 'kPanPlace', ['BGR2_Pan.png', 'BGR2_PanUp.png']],
  ['levels/burger_pizza/burger/frying_pan.h', 'kPoolPlace', numbered('Bg2_ButterAnim%d.png', 1, 2)],
  ['levels/burger_pizza/burger/frying_pan.h', 'kOilPlace', numbered('Bg2_Oil2Anim%d.png', 1, 2)],
  [
    'levels/burger_pizza/pizza/dough_mixing.cpp',
    'kBowlPlace',
    numbered('Cakeview1_bowl%d.png', 1, 2),
  ],
  [
    'levels/burger_pizza/pizza/pizza_baking.cpp',
    'kPizzaOnPaddle',
    numbered('Pizza3_PizzaObj%d.png', 3, 4),
  ],
  ['levels/burger_pizza/pizza/pizza_cutting.cpp', 'kPizzaPlace', ['Pizza4_PizzaWithPlate.png']],
  [
    'levels/popcorn_coffee_cupcake/cupcake/batter.cpp',
    'kBowlPlace',
    numbered('Cupcake_Bowl_%d.png', 1, 11),
  ],
  [
    'levels/popcorn_coffee_cupcake/gift_box/gift_box.cpp',
    'kOpenLidPlace',
    numbered('LV_box_%d_3.png', 1, 8),
  ],
  [
    'levels/popcorn_coffee_cupcake/popcorn/popcorn_machine.cpp',
    'kDoorShut',
    ['PV_Front-Mirror.png'],
  ],
  [
    'levels/popcorn_coffee_cupcake/popcorn/popcorn_machine.cpp',
    'kVesselPlace',
    ['PV_Vessel_Close.png', 'PV_Vessel_Open.png', 'PV_Vessel_Up part.png'],
  ],
  ['levels/slushy_icecandy/ice_candy/freezing.cpp', 'kTimerPlace', ['v5_timer.png']],
  [
    'levels/slushy_icecandy/ice_candy/stick_choice.cpp',
    'kMouldPlace',
    ['back-part.png', 'up-part.png'],
  ],
  [
    'levels/slushy_icecandy/slushy/glass.h',
    'kGlassPlace',
    [1, 2, 3, 4, 5].flatMap((n) =>
      ['Shadow', 'BackPart', 'UpPart'].map((part) => `SM_G_${part}${n}.png`),
    ),
  ],
  ['levels/slushy_icecandy/slushy/slush_machine.h', 'kPivot', ['SM_off.png']],
  [
    'levels/snowcone_cottoncandy/freezer.h',
    'kSwitchPlace',
    numbered('P1_FridgePart4_%d.png', 0, 1),
  ],
  [
    'levels/snowcone_cottoncandy/syrup_bottle.cpp',
    'kValveShut',
    numbered('L4_Color_%d_7.png', 1, 9),
  ],
];

const NUMBER = String.raw`(-?[\d.]+)f?`;

/** The numbers of `constexpr TYPE name{...}` or `constexpr TYPE name = ...` in a source file. */
function valueIn(file, type, name, count) {
  const text = fs.readFileSync(path.join(SOURCES, file), 'utf8');
  const numbers = Array(count).fill(NUMBER).join(', ');
  const pattern = String.raw`\b${type} ${name}(?:\{${numbers}\}| = ${numbers};)`;
  const found = text.match(new RegExp(pattern));
  assert.ok(found, `${file} has no ${type} ${name}`);
  return found.slice(1).filter(Boolean).map(Number);
}

test('the game puts each cut picture at the point that it was cut from', () => {
  const cuts = new Map(
    collect(path.join(__dirname, '..'))
      .filter((output) => output.placement)
      .map((output) => [output.name, output.placement]),
  );
  for (const [file, name, pictures, scaleName] of PLACES) {
    const point = valueIn(file, 'Vec2', name, 2);
    const [scale] = scaleName ? valueIn(file, 'float', scaleName, 1) : [];
    for (const picture of pictures) {
      const placement = cuts.get(picture);
      assert.ok(placement, `${picture} is not cut from a drawing`);
      assert.deepEqual([placement.x, placement.y], point, `${picture} against ${name} in ${file}`);
      if (scaleName)
        assert.equal(placement.scale, scale, `${picture} against ${scaleName} in ${file}`);
    }
  }
});
