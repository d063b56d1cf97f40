// The head, eyes and mouths that both children share. A piece is `[box, art]`, where the box is
// `[left, top, width, height]` from its joint.
const { mix, oval, fill, line, moved, blurred, within, graded, plump } = require('./paint');

const INK = '#43203f';
const THROAT = '#8e2347';
const TONGUE = '#ff7d97';
const LIP = '#a83a4e';
const BLUSH = '#ff5f7e';

const HEAD =
  'M0-232C78-232 122-184 123-116C134-44 84 2 0 2C-84 2-134-44-123-116C-122-184-78-232 0-232Z';
const EYE = 'M0-35C19-35 30-19 30 2C30 22 19 32 0 32C-19 32-30 22-30 2C-30-19-19-35 0-35Z';
const EYE_BOX = [-48, -48, 96, 88];
const MOUTH_BOX = [-46, -18, 92, 66];

function skinOf(look, path, depth, on) {
  return plump(path, look.skin, { depth, shade: look.skinShade, light: 0.35, on });
}

function head(look) {
  const ear = (side) =>
    skinOf(look, oval(side * 124, -86, 21, 25), 5) +
    blurred(2, fill(oval(side * 129, -86, 8, 13), look.skinShade, 0.8));
  const fringeShadow = blurred(
    5,
    moved('translate(2 10)', fill(look.fringe, look.skinShade, 0.75)),
  );
  return [[-150, -238, 300, 246], ear(-1) + ear(1) + skinOf(look, HEAD, 11, fringeShadow)];
}

function cheeks(look) {
  const freckle = (side, [x, y]) => fill(oval(side * x, y, 2.4), '#c9714f', 0.6);
  const cheek = (side) =>
    blurred(7, fill(oval(side * 74, 44, 23, 15), BLUSH, 0.5)) +
    (look.freckles ?? []).map((at) => freckle(side, at)).join('');
  const nose =
    blurred(2.5, fill(oval(1, 32, 12, 8), look.skinShade)) +
    graded(oval(0, 27, 11, 8), look.skin, mix(look.skin, BLUSH, 0.3)) +
    blurred(1.2, fill(oval(-3, 24, 4.5, 2.6), '#ffffff', 0.65));
  return [[-116, 8, 232, 72], cheek(-1) + cheek(1) + nose];
}

function iris(look) {
  const art =
    graded(oval(0, 0, 23, 27), mix(look.iris, INK, 0.75), mix(look.iris, INK, 0.3)) +
    within(oval(0, 0, 20.5, 24.5), blurred(4, fill(oval(0, 17, 19, 15), look.iris))) +
    fill(oval(0, -2, 13.5, 16), INK) +
    fill(oval(-8, -11, 8.5, 9), '#ffffff') +
    fill(oval(9, 10, 4), '#ffffff', 0.9);
  return [[-28, -34, 56, 66], moved('translate(0 -2) scale(1.08 1.1)', art)];
}

/** `side` is -1 for the eye on the left of the screen: lashes flick outwards. */
function lids(look, side) {
  const lid = (art, lashes) => [
    EYE_BOX,
    moved(`scale(${side} 1)`, art, look.lashes ? line(lashes, INK, 4.5) : ''),
  ];
  const open =
    'M-30.5 2C-34-24-19-39 0-39C20-39 35-24 31.5 3C29-18 18-31 0-31C-17-31-28-19-30.5 2Z';
  return {
    open: lid(fill(open, INK) + line(open, INK, 1.5), 'M27-15Q36-14 41-22M21-27Q30-28 33-36'),
    shut: lid(line('M-27 6Q0 26 27 6', INK, 7), 'M26 7Q34 9 39 4M19 13Q25 19 32 18'),
    happy: lid(line('M-26 10C-18-17 18-17 26 10', INK, 8), 'M25 5Q34 5 39-1M20-3Q28-5 31-13'),
  };
}

function openMouth(path, tongueAt, teeth = true) {
  const inside = [
    graded(oval(0, tongueAt, 21, 14), TONGUE, '#f2567c'),
    teeth ? fill('M-21-14H21V-1Q20 5 14 6Q0 7.5-14 6Q-20 5-21-1Z', '#ffffff') : '',
  ];
  return (
    line(path, LIP, 2.5) + graded(path, mix(THROAT, INK, 0.4), THROAT) + within(path, ...inside)
  );
}

const MOUTHS = {
  smile: line('M-25 1Q0 25 25 1', LIP, 6),
  grin: openMouth('M-26-3Q0 3 26-3Q31-3 29 3C24 37-24 37-29 3Q-31-3-26-3Z', 27),
  laugh: openMouth('M-31-6Q0 1 31-6Q37-6 36 1C32 46-32 46-36 1Q-37-6-31-6Z', 33),
  oh: openMouth(oval(0, 12, 14, 17), 31, false),
  yum:
    moved('rotate(-22 12 12)', graded('M0 10V19A12 12 0 0 0 24 19V10Z', '#f2567c', TONGUE)) +
    line('M-26 1Q0 23 27-1', LIP, 6),
  pout: line('M-17 15Q0 0 17 15', LIP, 6),
};

function facePieces(look) {
  const white = graded(EYE, '#ddd6ee', '#ffffff') + fill(oval(0, 5, 28, 27), '#ffffff');
  const pieces = {
    head: head(look),
    cheeks: cheeks(look),
    white: [[-34, -38, 68, 74], white],
    iris: iris(look),
    brow: [[-26, -14, 52, 24], line('M-18 3Q0-8 18 3', look.brow, look.lashes ? 5 : 7)],
  };
  for (const [name, side] of Object.entries({ Left: -1, Right: 1 })) {
    for (const [state, piece] of Object.entries(lids(look, side))) pieces[state + name] = piece;
  }
  for (const [name, art] of Object.entries(MOUTHS)) pieces[name] = [MOUTH_BOX, art];
  return pieces;
}

module.exports = { facePieces, skinOf };
