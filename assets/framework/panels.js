// Popups, panels, dimmers and the other furniture that several areas share.
const k = require('../kit/draw');

const { berry, lemon, orange, sky, grape, mint, cherry, white } = k.palette;

function dimmer(name, size, opacity) {
  return k.picture(name, size, size, k.flat(k.box(0, 0, size, size), '#000000', opacity));
}

function offlineIcon() {
  return [k.button(100, sky, 'wifi'), k.at(28, -28, k.button(44, cherry, 'close', { rim: white }))];
}

function stickerFrame() {
  const outline = k.box(0, 0, 192, 160, 14);
  return [k.edge(outline, grape, 6), k.edge(outline, white, 3, { dash: 9 })];
}

function selectionFrame() {
  const outline = k.box(0, 0, 114, 138, 24);
  return [
    k.edge(outline, orange, 10),
    k.edge(outline, lemon, 6.5),
    k.edge(outline.move(-0.5, 1), white, 1.5, { opacity: 0.8 }),
  ];
}

module.exports = [
  // Large enough to cover any screen unscaled, even 200 below the centre.
  dimmer('Complete_PopupBg.png', 2200, 0.55),
  dimmer('PopUp_Bg.png', 1100, 0.55),
  dimmer('Sc9_Common_DarkTransparent.png', 60, 0.8),
  k.picture('SC9_Popup.png', 240, 240, k.panel(240, 240, grape, { radius: 60, border: 18 })),
  k.picture('ST_Header.png', 420, 84, k.banner(420, 84, berry)),
  k.picture('AlertInternetIcon.png', 100, 100, offlineIcon()),
  k.picture('CommonPanel.png', 768, 206, k.panel(768, 206, mint)),
  k.picture('CommonSelectedItem.png', 126, 150, selectionFrame()),
  // This ratio keeps a sticker from jumping round when its corner handle is grabbed.
  k.picture('stiker_frame.png', 200, 168, stickerFrame()),
  k.picture('Common_Shadow.png', 320, 110, k.shadow(0, 0, 320, 110)),
  k.picture('Common_shedow.png', 300, 90, k.shadow(0, 0, 300, 90)),
];
