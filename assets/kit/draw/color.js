// The palette, and how its colours are shaded. Colours are "#rrggbb".
const palette = {
  berry: '#ff5c8a',
  orange: '#ff9f3c',
  lemon: '#ffd93d',
  lime: '#7ed957',
  mint: '#5fdcc4',
  sky: '#55bfff',
  grape: '#a678f0',
  cream: '#fff3dc',
  wood: '#e8a866',
  cocoa: '#8a4b32',
  steel: '#b9c4dc',
  plum: '#5a1f5e',
  white: '#ffffff',
  cherry: '#f2384f',
  pink: '#ffa3c7',
  leaf: '#3fae56',
  blue: '#4a7df0',
  frost: '#cdefff',
  dough: '#f7d9a0',
  crust: '#d98a3d',
  slate: '#4b4878',
};

const WARM_WHITE = '#fffbe8';

/** Seven colours that a child tells apart, for families of variants. */
const rainbow = ['berry', 'orange', 'lemon', 'lime', 'mint', 'sky', 'grape'].map(
  (name) => palette[name],
);

function channelsOf(color) {
  if (!/^#[0-9a-f]{6}$/i.test(color)) throw new Error(`${color} is not a colour like "#rrggbb"`);
  return [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));
}

function colorOf(channels) {
  const byte = (value) => Math.max(0, Math.min(255, Math.round(value)));
  return `#${channels.map((value) => byte(value).toString(16).padStart(2, '0')).join('')}`;
}

function mix(from, to, amount = 0.5) {
  const target = channelsOf(to);
  return colorOf(channelsOf(from).map((value, i) => value + (target[i] - value) * amount));
}

function lighten(color, amount = 0.3) {
  return mix(color, WARM_WHITE, amount);
}

/** Deepens the colour before it turns to plum: plum alone makes yellows and greens muddy. */
function darken(color, amount = 0.3) {
  const channels = channelsOf(color);
  const strongest = Math.max(...channels, 1);
  const deep = channels.map((value) => value * (value / strongest) ** (amount * 2));
  return mix(colorOf(deep), palette.plum, amount * 0.75);
}

module.exports = { palette, rainbow, mix, lighten, darken };
