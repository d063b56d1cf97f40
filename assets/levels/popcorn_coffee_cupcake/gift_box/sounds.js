// What is said while a treat is wrapped.
const { voices } = require('../../../kit/sound');

module.exports = [
  voices({
    "Let's put it in a Gift Box.mp3": "Let's put it in a gift box!",
    "Let's wrape it up for her.mp3": "Let's wrap it up for her.",
    'Yup,She liked that.mp3': 'Yes! She will love that!',
  }),
];
