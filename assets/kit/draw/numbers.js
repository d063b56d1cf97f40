// Counting, blending and seeded chance.
const radians = (degrees) => (degrees * Math.PI) / 180;
const lerp = (from, to, t) => from + (to - from) * t;
const clamp = (value, low = 0, high = 1) => Math.max(low, Math.min(high, value));

/** Calls `make(i, t)` for each i from 0; t runs from 0 to 1 inclusive. */
function times(count, make) {
  return Array.from({ length: count }, (_, i) => make(i, count > 1 ? i / (count - 1) : 0));
}

/** The point at a distance from the origin; degrees run clockwise from straight up. */
function polar(distance, degrees) {
  return [distance * Math.sin(radians(degrees)), distance * Math.cos(radians(degrees))];
}

/** A seeded source: `chance()` is in 0..1, `chance(a, b)` in a..b, `chance.pick(list)` an item. */
function random(seed = 1) {
  let state = Math.imul(Math.round(seed * 1000) + 1, 2654435761);
  function chance(low = 0, high = 1) {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    const mixed = Math.imul(state ^ (state >>> 15), 2246822519);
    return lerp(low, high, ((mixed ^ (mixed >>> 13)) >>> 0) / 2 ** 32);
  }
  chance.pick = (items) =>
    Array.isArray(items) ? items[Math.floor(chance(0, items.length))] : items;
  return chance;
}

module.exports = { radians, lerp, clamp, times, polar, random };
