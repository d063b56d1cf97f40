const assert = require('node:assert/strict');
const { test } = require('node:test');
const sharp = require('sharp');
const k = require('../kit/draw');

const RED = '#ff0000';

/** The box of a picture's opaque pixels, as [left, top, right, bottom] from its top-left corner. */
async function inkOf(picture) {
  const image = sharp(await picture.make())
    .ensureAlpha()
    .extractChannel('alpha')
    .raw();
  const { data, info } = await image.toBuffer({ resolveWithObject: true });
  const inked = [...data.keys()].filter((i) => data[i] > 127);
  const xs = inked.map((i) => i % info.width);
  const ys = inked.map((i) => Math.floor(i / info.width));
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs) + 1, Math.max(...ys) + 1];
}

test('a cut layer lands where it was drawn', async () => {
  const mark = k.flat(k.box(310, 520, 8, 8), RED);
  const cases = [
    [{}, [56, 26, 64, 34]],
    [{ anchor: [0, 1], at: [300, 540] }, [6, 16, 14, 24]],
    [{ scale: 2 }, [53, 38, 57, 42]],
    [{ rotate: 90 }, [26, 36, 34, 44]],
  ];
  for (const [placement, ink] of cases) {
    const layer = k.cut('a.png', { at: [300, 500], size: [100, 100], ...placement }, mark);
    assert.deepEqual(await inkOf(layer), ink, JSON.stringify(placement));
  }
});

test('a small cut from a large shaded scene is whole', async () => {
  const scene = [
    k.lifted(k.solid(k.box(384, 512, 700, 900, 40), RED)),
    k.glossy(k.circle(-200, 1300, 30), RED),
  ];
  const layer = k.cut('a.png', { at: [650, 150], size: [40, 40] }, scene);
  assert.deepEqual(await inkOf(layer), [0, 0, 40, 40]);
});

test('a filtered stock drawing that far overhangs its picture still renders', async () => {
  const strip = k.picture('a.png', 200, 24, k.lifted(k.stock('star', 0, 0, 190, { rotate: 30 })));
  const [, top, , bottom] = await inkOf(strip);
  assert.deepEqual([top, bottom], [0, 24]);
});

test('a fitted drawing is centred and fills its picture', async () => {
  const drawing = k.flat(k.box(300, 700, 400, 200), RED);
  assert.deepEqual(
    await inkOf(k.fitted('a.png', 60, 60, drawing, { margin: 10 })),
    [10, 20, 50, 40],
  );
});
