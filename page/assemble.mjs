// Puts the page together: page.html with the library, the programs' wasm
// (base64) and their scripts, the worker and the page's script inlined, so
// that movements.html is one file that loads nothing else.
//   node assemble.mjs SOURCE_DIR BUILD_DIR EXAMPLES_DIR OUTPUT
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, build, examples, output] = process.argv.slice(2);
const programs = ['movegen', 'movetext', 'pdfcards', 'movesearch'];

// A script's text must not end the element it stands in.
function scriptText(text, what) {
  if (/<\/script|<!--/i.test(text)) {
    console.error(`make_page: ${what} holds '</script' or '<!--'`);
    process.exit(1);
  }
  return text;
}

const files = {};
for (const name of readdirSync(examples).sort()) {
  if (name.endsWith('.asc') || name.endsWith('.txt')) {
    files[name] = readFileSync(join(examples, name), 'utf8');
  }
}
const library = JSON.stringify({ index: readFileSync(join(examples, 'index.md'), 'utf8'), files })
  .replace(/</g, '\\u003c');

const parts = { LIBRARY: library };
for (const p of programs) {
  parts[`WASM_${p}`] = readFileSync(join(build, p, `${p}.wasm`)).toString('base64');
  parts[`GLUE_${p}`] = scriptText(readFileSync(join(build, p, `${p}.js`), 'utf8'), `${p}.js`);
}
parts.WORKER = scriptText(readFileSync(join(source, 'search_worker.js'), 'utf8'), 'search_worker.js');
parts.PAGE = scriptText(readFileSync(join(source, 'page.js'), 'utf8'), 'page.js');

const page = readFileSync(join(source, 'page.html'), 'utf8')
  .replace(/@([A-Za-z_]+)@/g, (all, key) => {
    if (!(key in parts)) {
      console.error(`make_page: page.html names no part ${key}`);
      process.exit(1);
    }
    return parts[key];
  });
writeFileSync(output, page);
