// Writes the reference values that our HCT and tonal-spot code is tested against.
// Run once by hand, outside the build:
//   npm install --prefix /tmp/mcu @material/material-color-utilities
//   NODE_PATH=/tmp/mcu/node_modules node tools/material_colour_reference.mjs \
//     > tests/unit/frame/data/material_colour_reference.json
import { createRequire, register } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const require = createRequire(import.meta.url);
const entry = require.resolve('@material/material-color-utilities', {
  paths: (process.env.NODE_PATH || '').split(':').filter(Boolean),
});
// The package imports one of its own files without the ".js" ending; add it when resolving.
register('data:text/javascript,' + encodeURIComponent(`
export async function resolve(specifier, context, next) {
  try { return await next(specifier, context); }
  catch (error) { if (specifier.startsWith('.')) return next(specifier + '.js', context); throw error; }
}`));
const mcu = await import(pathToFileURL(entry).href);
const { Blend, Hct, SchemeTonalSpot, TonalPalette, MaterialDynamicColors } = mcu;

const hex = (argb) => '0x' + (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');
const round = (x) => Math.round(x * 1e6) / 1e6;

// The 46 roles, named as our colour scheme names them; the library's own name where it differs.
const roles = [
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer', 'primaryFixed', 'primaryFixedDim',
  'onPrimaryFixed', 'onPrimaryFixedVariant', 'secondary', 'onSecondary', 'secondaryContainer',
  'onSecondaryContainer', 'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed', 'onSecondaryFixedVariant',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer', 'tertiaryFixed', 'tertiaryFixedDim',
  'onTertiaryFixed', 'onTertiaryFixedVariant', 'error', 'onError', 'errorContainer', 'onErrorContainer',
  'surface', 'onSurface', 'surfaceDim', 'surfaceBright', 'surfaceContainerLowest', 'surfaceContainerLow',
  'surfaceContainer', 'surfaceContainerHigh', 'surfaceContainerHighest', 'onSurfaceVariant', 'outline',
  'outlineVariant', 'shadow', 'scrim', 'inverseSurface', ['onInverseSurface', 'inverseOnSurface'],
  'inversePrimary', 'surfaceTint',
];

function scheme(seed, isDark) {
  const s = new SchemeTonalSpot(Hct.fromInt(seed), isDark, 0.0, '2021');
  const out = {};
  for (const role of roles) {
    const [ours, theirs] = Array.isArray(role) ? role : [role, role];
    out[ours] = hex(MaterialDynamicColors[theirs].getArgb(s));
  }
  return out;
}

// A seeded generator, so the same cases come out on every run.
let state = 0x2545f491;
const next = () => ((state = (Math.imul(state, 1103515245) + 12345) >>> 0) / 2 ** 32);

const fromArgb = [];
for (const argb of [0xff000000, 0xffffffff, 0xff808080, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xffff5722,
                    0xffb02f00, 0xffffff00, 0xff00ffff]) {
  fromArgb.push(argb);
}
for (let i = 0; i < 40; i++) fromArgb.push((0xff000000 | Math.floor(next() * 0x1000000)) >>> 0);

const toArgb = [];
for (let i = 0; i < 120; i++) {
  const hue = round(next() * 360), chroma = round(next() * 120), tone = round(next() * 100);
  toArgb.push({ hue, chroma, tone, argb: hex(Hct.from(hue, chroma, tone).toInt()) });
}

const seed = 0xffff5722;
const seedHct = Hct.fromInt(seed);
const tones = [0, 4, 6, 10, 12, 17, 20, 22, 24, 25, 30, 35, 40, 50, 60, 70, 80, 87, 90, 92, 94, 95, 96, 98, 99, 100];
const palette = (hue, chroma) => {
  const p = TonalPalette.fromHueAndChroma(hue, chroma);
  return Object.fromEntries(tones.map((t) => [String(t), hex(p.tone(t))]));
};

const reference = {
  generator: '@material/material-color-utilities ' + require(path.join(path.dirname(entry), 'package.json')).version,
  hctFromArgb: fromArgb.map((argb) => {
    const h = Hct.fromInt(argb);
    return { argb: hex(argb), hue: round(h.hue), chroma: round(h.chroma), tone: round(h.tone) };
  }),
  hctToArgb: toArgb,
  seed: hex(seed),
  seedPalettes: {
    primary: palette(seedHct.hue, 36),
    tertiary: palette(seedHct.hue + 60, 24),
    neutral: palette(seedHct.hue, 6),
  },
  // Appointment colours turned toward a primary: each colour above toward the one ten after it.
  harmonize: fromArgb.slice(0, 40).map((design, i) => {
    const source = fromArgb[(i + 10) % fromArgb.length];
    return { design: hex(design), source: hex(source), harmonized: hex(Blend.harmonize(design, source)) };
  }),
  tonalSpotLight: scheme(seed, false),
  tonalSpotDark: scheme(seed, true),
};
console.log(JSON.stringify(reference, null, 1));
