// The drawing kit. Everywhere in it, as in the game: y runs UP and angles run clockwise.
const { along, spline } = require('./outline');
const { lathe, cylinder } = require('./turned');
const { vessel } = require('./vessel');

module.exports = {
  along,
  spline,
  lathe,
  cylinder,
  vessel,
  ...require('./color'),
  ...require('./numbers'),
  ...require('./shapes'),
  ...require('./paint'),
  ...require('./compose'),
  ...require('./solids'),
  ...require('./textures'),
  ...require('./vessels'),
  ...require('./ribbons'),
  ...require('./utensils'),
  ...require('./food'),
  ...require('./stock'),
  ...require('./lettering'),
  ...require('./symbols'),
  ...require('./controls'),
  ...require('./rooms'),
  ...require('./pictures'),
};
