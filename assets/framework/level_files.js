// The level list's order and its video locks. The host may store other texts in their place.
const { jsonFile } = require('../kit/output');

const PLACES = [1, 2, 3, 4, 5, 6, 7, 8];

function byPlace(valueAt) {
  return Object.fromEntries(PLACES.map((place) => [`Level${place}`, valueAt(place)]));
}

const order = byPlace((place) => place);
const locks = byPlace(() => false);

module.exports = [
  jsonFile('leveldisplaysequece.json', order),
  jsonFile('levelvideodisplay.json', locks),
];
