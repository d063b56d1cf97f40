// Words to speech, through festival.

const { writeFile } = require('node:fs/promises');
const { LEVELS, master, trim } = require('./master');
const { bandPass, highPass, RATE, mix, resample, semitones } = require('./signal');
const { readPcm, run, withScratchFiles } = require('./tools');

const VOICE_RATE = 32000;
const RAISE = 2;
// A little slower than the voice's own pace, for young listeners.
const PACE = 0.95;
// A word or two of praise would be over before it is noticed.
const SHORT_LINE_PACE = 0.78;
const FASTEST_PACE = 1.6;
const BREATH_DEPTH = 42;

// Words that the dictionary lacks or gets wrong: syllables as ((phones) stress).
const PRONUNCIATIONS = {
  wembleton: '((w eh m) 1) ((b ax l) 0) ((t ax n) 0)',
  slushy: '((s l ah) 1) ((sh iy) 0)',
  aww: '((aa) 1)',
};

function settings(pace) {
  const entries = Object.entries(PRONUNCIATIONS).map(
    ([word, syllables]) => `(lex.add.entry '("${word}" nil (${syllables})))`,
  );
  return `(begin
    (voice_cmu_us_slt_arctic_hts)
    (set! hts_engine_params (append hts_engine_params '(("-r" ${pace.toFixed(4)}))))
    ${entries.join('\n')})`;
}

function speak(words, pace, raise) {
  // Speaking slowly and playing back fast lifts the timbre with the pitch: a younger voice.
  const lift = semitones(raise);
  return withScratchFiles(async (file) => {
    await writeFile(file('words.txt'), words.replaceAll('’', "'"));
    await run('text2wave', [
      ...['-eval', settings(pace / lift), '-otype', 'raw'],
      ...['-o', file('speech.raw'), file('words.txt')],
    ]);
    // festival reports success even when it has no such voice.
    const [speech] = await readPcm(file('speech.raw'), 1).catch(() => [[]]);
    if (speech.length === 0) {
      throw new Error('festival said nothing; is festvox-us-slt-hts installed?');
    }
    const body = highPass(resample(speech, (lift * VOICE_RATE) / RATE), 110);
    const presence = bandPass(body, 3500);
    return trim(mix([0, body], [0, presence, 0.6]), BREATH_DEPTH);
  });
}

async function renderSpeech({ words, maxSeconds = Infinity, raise = RAISE, volume }) {
  let pace = words.split(' ').length <= 2 ? SHORT_LINE_PACE : PACE;
  let speech = await speak(words, pace, raise);
  while (speech.length / RATE > maxSeconds) {
    const seconds = speech.length / RATE;
    if (pace >= FASTEST_PACE) {
      throw new Error(`"${words}" takes ${seconds.toFixed(2)} s even in a hurry; use fewer words`);
    }
    pace = Math.min(FASTEST_PACE, (1.03 * pace * seconds) / maxSeconds);
    speech = await speak(words, pace, raise);
  }
  return master([speech], LEVELS.voice, volume);
}

module.exports = { renderSpeech };
