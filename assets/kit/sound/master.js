// The last steps of every sound: trimming, levelling, encoding and checking the result.

const { readFile, writeFile } = require('node:fs/promises');
const { decibels, fade, highPass, RATE, samples, shape } = require('./signal');
const { readPcm, run, toPcm, withScratchFiles } = require('./tools');

/** Loudness in dB of full scale: the voice above effects, effects above the music. */
const LEVELS = { voice: -14, effect: -19, loop: -22, music: -23 };

// Leaves room for the encoder's overshoot and for sounds that play together.
const PEAK_CEILING = decibels(-3);
const CLIPPED = 0.99;
const SILENT = decibels(-50);
const LOUDNESS_WINDOW = samples(0.2);
const KILOBITS_PER_CHANNEL = 80;

function peak(channels) {
  const peakOf = (signal) => signal.reduce((top, value) => Math.max(top, Math.abs(value)), 0);
  return Math.max(...channels.map(peakOf));
}

/** The RMS of the loudest moment, leaving out the bass that a small speaker cannot play. */
function loudness(channels) {
  let loudest = 0;
  for (const signal of channels.map((channel) => highPass(channel, 120))) {
    let energy = 0;
    for (let i = 0; i < signal.length; i++) {
      energy += signal[i] ** 2 - (i >= LOUDNESS_WINDOW ? signal[i - LOUDNESS_WINDOW] ** 2 : 0);
      loudest = Math.max(loudest, energy);
    }
  }
  return Math.sqrt(loudest / LOUDNESS_WINDOW);
}

/** Drops whatever at either end is more than `depth` dB below the peak. */
function trim(signal, depth = 54) {
  const floor = peak([signal]) * decibels(-depth);
  const audible = (value) => Math.abs(value) > floor;
  const kept = signal.subarray(signal.findIndex(audible), signal.findLastIndex(audible) + 1);
  return fade(kept, 0.0005, 0.008);
}

function refuseSilence(channels) {
  // Written this way round so that NaN is refused too.
  if (!(peak(channels) > SILENT)) {
    throw new Error('the sound is silent');
  }
}

/** Levels to `level` (see LEVELS), adds `volume` dB and returns the bytes of an mp3 file. */
async function master(channels, level, volume = 0) {
  refuseSilence(channels);
  const gain = Math.min(decibels(level) / loudness(channels), PEAK_CEILING / peak(channels));
  const levelled = channels.map((signal) => shape(signal, gain * decibels(volume)));

  return withScratchFiles(async (file) => {
    await writeFile(file('in.raw'), toPcm(levelled));
    // lame must write to a file, not a pipe: only then does it go back and note its padding in
    // the header, which the decoder needs in order to start at once and to loop without a gap.
    await run('lame', [
      ...['--quiet', '-r', '-s', RATE / 1000, '--resample', RATE / 1000],
      ...['-m', channels.length === 1 ? 'm' : 'j', '-b', KILOBITS_PER_CHANNEL * channels.length],
      ...['--noreplaygain', file('in.raw'), file('out.mp3')],
    ]);
    const mp3 = await readFile(file('out.mp3'));

    const heard = await decode(mp3, channels.length);
    refuseSilence(heard);
    if (Math.max(peak(levelled), peak(heard)) >= CLIPPED) {
      throw new Error('the sound clips; lower its volume');
    }
    if (heard[0].length !== channels[0].length) {
      throw new Error('the encoder padded the sound, so it would not loop cleanly');
    }
    return mp3;
  });
}

function decode(mp3, channelCount) {
  return withScratchFiles(async (file) => {
    await writeFile(file('in.mp3'), mp3);
    await run('lame', ['--quiet', '--decode', '-t', file('in.mp3'), file('out.raw')]);
    return readPcm(file('out.raw'), channelCount);
  });
}

module.exports = { LEVELS, peak, loudness, trim, master, decode };
