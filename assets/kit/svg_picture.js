const { render, RASTERISER } = require('../pipeline/render');
const { dependencies } = require('../package.json');
const { output, versionOf } = require('./output');

const RENDERING_PACKAGES = ['@resvg/resvg-js', 'sharp', '@iconify-json/fluent-emoji'];
const RENDERER = [versionOf(RASTERISER), ...RENDERING_PACKAGES.map((name) => dependencies[name])];

/**
 * A PNG from bare SVG elements, in SVG's own coordinates (origin top left, y down).
 * `blank` allows a picture with nothing in it; `exact` forbids reducing it to 256 colours;
 * `fitMargin` scales and centres what is drawn to lie that far inside the picture.
 */
function svgPicture(name, width, height, body, { blank = false, exact = false, fitMargin } = {}) {
  if (![width, height].every((side) => Number.isInteger(side) && side > 0)) {
    throw new Error(`"${name}": ${width} x ${height} is not a size in whole pixels`);
  }
  const key = [RENDERER, width, height, blank, exact, fitMargin, body].join('\n');
  return output(name, key, () => {
    const withoutImages = body.replace(/;base64,[^"]*/g, '');
    const slip = withoutImages.match(/NaN|undefined|Infinity|\[object /);
    if (slip) {
      const context = withoutImages.slice(Math.max(0, slip.index - 60), slip.index + 30);
      throw new Error(`a value is missing or of the wrong kind near: ${context}`);
    }
    return render({ body, width, height, blank, exact, fitMargin });
  });
}

module.exports = { svgPicture };
