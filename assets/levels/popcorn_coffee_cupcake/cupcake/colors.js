// The colours of the ingredients, which several stages show.
module.exports = { FLOUR: '#fff8ec', WATER: '#8fdcff', YOLK: '#ffb81f', BATTER: '#ffdf8e' };
