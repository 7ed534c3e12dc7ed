// Writes the cities file the Places page carries: one "CODE<tab>City" row per city and state,
// sorted by state code and then by city name, from the ZIP-code table of the npm package
// `zipcodes` (BSD licence; its data came from a U.S. government ZIP-code list).
// Usage: node make-us-cities.js <unpacked zipcodes package folder> <output file> [YYYY-MM-DD]
// (the day that version of the package was published, shown as the list's date)
'use strict';
const fs = require('fs');
const path = require('path');

const [pkgDir, outFile, published] = process.argv.slice(2);
if (!pkgDir || !outFile) {
  console.error('usage: node make-us-cities.js <zipcodes package folder> <output file>');
  process.exit(2);
}
const pkg = JSON.parse(fs.readFileSync(path.join(pkgDir, 'package.json'), 'utf8'));
const { codes } = require(path.resolve(pkgDir, 'lib', 'codes.js'));

const rows = new Set();
for (const zip of Object.keys(codes)) {
  const { city, state } = codes[zip];
  if (typeof city !== 'string' || typeof state !== 'string') continue;
  const name = city.replace(/[\u0000-\u001f\u007f]/g, ' ').replace(/\s+/g, ' ').trim();
  if (!/^[A-Z]{2}$/.test(state) || !name) continue;
  rows.add(state + '\t' + name);
}
const byCode = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
const sorted = [...rows].sort(byCode);
const header = `# U.S. cities by state, from the ZIP-code table of ${pkg.name} ${pkg.version} ` +
  `(${pkg.license} licence); made by scripts/cities/make-us-cities.sh\n` +
  (published ? `# as of ${published}\n` : '');
fs.writeFileSync(outFile, header + sorted.join('\n') + '\n');
console.log(`${sorted.length} rows written to ${outFile}`);
