// Renders an SVG file into a PNG of the given size with resvg, or, for an OUTPUT ending in
// ".svg", writes resvg's laid-out document with text turned into outlines.
// Usage: node resvg-render.cjs MODULE_FOLDER INPUT.svg OUTPUT.png|OUTPUT.svg WIDTH HEIGHT
'use strict';
const fs = require('fs');
const path = require('path');

const [moduleFolder, input, output, width, height] = process.argv.slice(2);
const { Resvg } = require(path.join(moduleFolder, 'node_modules', '@resvg', 'resvg-js'));

const resvg = new Resvg(fs.readFileSync(input), {
  fitTo: { mode: 'width', value: Number(width) },
  font: { loadSystemFonts: true, defaultFontFamily: 'DejaVu Sans' },
});
if (output.endsWith('.svg')) {
  fs.writeFileSync(output, resvg.toString());
  process.exit(0);
}
const image = resvg.render();
// resvg scales uniformly only; a height that does not follow from the width cannot be honoured.
if (image.height !== Number(height)) {
  console.error(`${input} renders at ${image.width} x ${image.height}, not ${width} x ${height}`);
  process.exit(2);
}
fs.writeFileSync(output, image.asPng());
