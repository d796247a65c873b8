// The page in a real browser: Debian's chromium, driven by playwright-core,
// opens movements.html from disk and does what a director does there; every
// figure, report and file the page shows or offers is compared with what the
// native programs of the build write for the same input.
//   node page_test.mjs PAGE MOVEGEN MOVETEXT PDFCARDS MOVESEARCH EXAMPLES
// PAGE_SCREENSHOTS=DIR also writes the page at laptop and phone width there.
// PLANT_PDF_FAULT=1 changes one byte of every PDF the page offers, which the
// comparisons must catch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [pagePath, movegen, movetext, pdfcards, movesearch, examples] = process.argv.slice(2);
const pageUrl = 'file://' + pagePath;
const work = mkdtempSync(join(tmpdir(), 'page-test-'));
const screenshots = process.env.PAGE_SCREENSHOTS || '';

// A native program run in a fresh directory holding the inputs given.
function native(program, args, inputs = {}) {
  const dir = mkdtempSync(join(work, 'run-'));
  for (const [name, data] of Object.entries(inputs)) writeFileSync(join(dir, name), data);
  const run = spawnSync(program, args, { cwd: dir });
  return { out: run.stdout.toString(), err: run.stderr.toString(), status: run.status,
           file: name => readFileSync(join(dir, name)) };
}

const example = name => readFileSync(join(examples, name));
const lines = text => text.split('\n').filter(l => l !== '');

// Debian's chromium, from CHROMIUM or PATH; never a browser of Playwright's.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`]).stdout.toString().trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH');
}

let context;
let page;
const requests = [];
let readyMs = 0;

async function openPage(locale) {
  const profile = mkdtempSync(join(work, 'profile-'));
  const c = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    locale,
    acceptDownloads: true,
    viewport: { width: 1280, height: 900 },
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  if (process.env.PLANT_PDF_FAULT === '1') {
    await c.addInitScript(() => {
      const RealBlob = window.Blob;
      window.Blob = function (parts, options) {
        if (options && options.type === 'application/pdf') {
          const bytes = new Uint8Array(parts[0]);
          bytes[bytes.length >> 1] ^= 1;
          return new RealBlob([bytes], options);
        }
        return new RealBlob(parts, options);
      };
    });
  }
  const p = c.pages()[0] || await c.newPage();
  p.on('request', r => requests.push(r.url()));
  p.on('pageerror', e => console.log('page error:', e.message));
  const start = Date.now();
  await p.goto(pageUrl);
  await p.waitForSelector('body[data-ready=yes]', { timeout: 15000 });
  return { c, p, ms: Date.now() - start };
}

before(async () => {
  const opened = await openPage('en-US');
  context = opened.c;
  page = opened.p;
  readyMs = opened.ms;
});

after(async () => {
  await context.close();
  rmSync(work, { recursive: true, force: true });
});

const text = async id => (await page.textContent('#' + id)).trim();

async function figures() {
  const f = {};
  for (const k of ['findings', 'badness', 'bound', 'tables', 'sets', 'boards2', 'boards3', 'stays']) {
    f[k] = await text('fig-' + k);
  }
  return f;
}

// The table as shown, one string a cell, against movetext's CSV of the
// same movement file: "NS-EW" and the boards under them, "N Pause" for the
// pair that sits out.
async function shownTable() {
  return page.$$eval('#movement-table tbody tr', rows =>
    rows.map(r => [...r.querySelectorAll('td')].map(td => td.textContent)));
}
function tableOfCsv(csv, tables, rounds) {
  const grid = Array.from({ length: rounds }, () => Array(tables).fill(''));
  for (const line of lines(csv).slice(1)) {
    const [round, table, ns, ew, , first, last] = line.split(',').map(Number);
    const pairs = ns === 0 || ew === 0 ? `${ns || ew} Pause` : `${ns}-${ew}`;
    grid[round - 1][table - 1] = pairs + (first ? `${first}-${last}` : '');
  }
  return grid;
}

async function download(id) {
  const clicked = performance.now();
  const [d] = await Promise.all([page.waitForEvent('download'), page.click('#' + id)]);
  const ms = performance.now() - clicked;
  return { name: d.suggestedFilename(), bytes: readFileSync(await d.path()), ms };
}

// What the page shows for the movement against the native run that made it
// and movetext's CSV of its movement file.
async function checkMovement(run, pairs, rounds, fileName) {
  assert.equal(await page.textContent('#report'), run.out);
  assert.equal(await page.textContent('#findings'), run.err);
  const f = await figures();
  assert.equal(f.findings, String(lines(run.err).length));
  assert.equal(f.badness, /averaged badness is\s+(\S+)/.exec(run.out)[1]);
  assert.equal(f.tables, String(Math.floor((pairs + 1) / 2)));
  const csv = native(movetext, [`-p${pairs}`, `-r${rounds}`, '-c', fileName],
                     { [fileName]: run.file(fileName) });
  assert.deepEqual(await shownTable(), tableOfCsv(csv.out, Math.floor((pairs + 1) / 2), rounds));
  return f;
}

test('the page is ready from disk (benchmark row)', () => {
  console.log(`benchmark: movements.html ready from file:// in ${readyMs} ms`);
  assert.ok(readyMs > 0);
});

test('14 pairs in 13 rounds, chosen with the keyboard, show movegen\'s figures', async () => {
  await page.focus('#pairs');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('14');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('13');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('current-name').textContent === 'fair07.txt');
  const run = native(movegen, ['-p14', '-r13', '-b13', 'fair07.txt'], { 'fair07.txt': example('fair07.txt') });
  assert.equal(run.status, 0);
  const f = await checkMovement(run, 14, 13, 'brip0713.fr');
  // The description's own comments: 13 board sets, no findings, 3.43, and
  // "Pair 14 stays at table 1".
  assert.deepEqual(f, { findings: '0', badness: '3.43', bound: '–', tables: '7', sets: '13',
                        boards2: '26', boards3: '39', stays: 'pair 14 at table 1' });
});

test('the three PDFs, the text, the CSV and the movement file are the native programs\' bytes', async () => {
  const movement = native(movegen, ['-p14', '-r13', '-b13', 'fair07.txt'], { 'fair07.txt': example('fair07.txt') })
    .file('brip0713.fr');
  const cards = (args, name) =>
    native(pdfcards, ['-p14', '-r13', ...args, 'brip0713.fr'], { 'brip0713.fr': movement }).file(name);
  const guide = await download('get-cards');
  const began = performance.now();
  cards([], 'bri0713.pdf');
  const nativeMs = performance.now() - began;
  console.log(`benchmark: 14-pair guide cards offered ${guide.ms.toFixed(0)} ms after the click; ` +
              `native pdfcards in a fresh directory ${nativeMs.toFixed(0)} ms; ` +
              `ratio ${(guide.ms / nativeMs).toFixed(1)}`);
  assert.equal(guide.name, 'bri0713.pdf');
  assert.ok(guide.bytes.equals(cards([], 'bri0713.pdf')), 'guide cards differ from pdfcards\'');
  const tables = await download('get-tables');
  assert.equal(tables.name, 'brt0713.pdf');
  assert.ok(tables.bytes.equals(cards(['-t'], 'brt0713.pdf')), 'table cards differ from pdfcards -t');
  const sheet = await download('get-sheet');
  assert.equal(sheet.name, 'brm0713.pdf');
  assert.ok(sheet.bytes.equals(cards(['-m'], 'brm0713.pdf')), 'sheet differs from pdfcards -m');
  await page.fill('#extra', '3');
  const extra = await download('get-cards');
  await page.fill('#extra', '');
  assert.ok(extra.bytes.equals(cards(['+3'], 'bri0713.pdf')), 'guide cards +3 differ from pdfcards +3');
  if (screenshots) writeFileSync(join(screenshots, 'cards.pdf'), guide.bytes);

  const asc = await download('get-asc');
  assert.equal(asc.bytes.toString(),
               native(movetext, ['-p14', '-r13', 'brip0713.fr'], { 'brip0713.fr': movement }).out);
  const csv = await download('get-csv');
  assert.equal(csv.bytes.toString(),
               native(movetext, ['-p14', '-r13', '-c', 'brip0713.fr'], { 'brip0713.fr': movement }).out);
  const fr = await download('get-fr');
  assert.equal(fr.name, 'brip0713.fr');
  assert.ok(fr.bytes.equals(movement));
});

test('the page at laptop and phone width', async () => {
  for (const [name, width, height] of [['laptop', 1280, 900], ['phone', 390, 844]]) {
    await page.setViewportSize({ width, height });
    // Nothing but the movement's own table scrolls sideways.
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(wide <= width, `${name}: the page is ${wide} px wide`);
    if (screenshots) await page.screenshot({ path: join(screenshots, `page-${name}.png`), fullPage: true });
  }
  await page.setViewportSize({ width: 1280, height: 900 });
});

test('an .asc from disk shows movetext\'s report and findings', async () => {
  const name = 'club-16-pairs-09-rounds.asc';
  const path = join(work, name);
  copyFileSync(join(examples, name), path);
  await page.setInputFiles('#file', path);
  await page.waitForFunction(n => document.getElementById('current-name').textContent === n, name);
  const run = native(movetext, [name], { [name]: example(name) });
  const f = await checkMovement(run, 16, 9, 'brip0809.fr');
  // The file's comments: 9 board sets, the bound 1.30.
  assert.deepEqual([f.sets, f.boards2, f.boards3, f.bound], ['9', '18', '27', '1.30']);
});

test('13 pairs: the pair that sits out is shown with Pause', async () => {
  await page.fill('#pairs', '13');
  await page.fill('#rounds', '13');
  await page.press('#rounds', 'Enter');
  await page.waitForFunction(() => document.getElementById('current-name').textContent === 'fair07-13-pairs.txt');
  const run = native(movegen, ['-p13', '-r13', '-b13', 'fair07-13-pairs.txt'],
                     { 'fair07-13-pairs.txt': example('fair07-13-pairs.txt') });
  await checkMovement(run, 13, 13, 'brip0713.fr');
  assert.equal((await shownTable())[0][0], '1 Pause1-2');
});

test('a broken .asc shows movetext\'s one-line message and changes nothing else', async () => {
  const before = await page.textContent('#report');
  const path = join(work, 'broken.asc');
  const broken = '16  8  9  9 0\n 1- 2 A bad\n';
  writeFileSync(path, broken);
  await page.setInputFiles('#file', path);
  const run = native(movetext, ['broken.asc'], { 'broken.asc': broken });
  assert.equal(run.status, 1);
  const message = lines(run.err).at(-1);
  await page.waitForFunction(m => document.getElementById('open-message').textContent === m, message);
  assert.equal(await page.textContent('#report'), before);
  assert.equal(await text('current-name'), 'fair07-13-pairs.txt');
});

test('a movement file and a description from disk are read with the counts above', async () => {
  const made = native(movetext, ['club-16-pairs-09-rounds.asc'],
                      { 'club-16-pairs-09-rounds.asc': example('club-16-pairs-09-rounds.asc') });
  const frPath = join(work, 'brip0809.fr');
  writeFileSync(frPath, made.file('brip0809.fr'));
  await page.fill('#pairs', '16');
  await page.fill('#rounds', '9');
  await page.setInputFiles('#file', frPath);
  await page.waitForFunction(() => document.getElementById('current-name').textContent === 'brip0809.fr');
  const text = native(movetext, ['-p16', '-r9', 'brip0809.fr'], { 'brip0809.fr': made.file('brip0809.fr') });
  const run = native(movetext, ['brip0809.asc'], { 'brip0809.asc': text.out });
  await checkMovement(run, 16, 9, 'brip0809.fr');

  await page.fill('#pairs', '14');
  await page.fill('#rounds', '13');
  await page.fill('#desc-sets', '13');
  const descPath = join(work, 'fair07.txt');
  copyFileSync(join(examples, 'fair07.txt'), descPath);
  await page.setInputFiles('#file', descPath);
  await page.waitForFunction(() => document.getElementById('current-name').textContent === 'fair07.txt');
  await checkMovement(native(movegen, ['-p14', '-r13', '-b13', 'fair07.txt'],
                             { 'fair07.txt': example('fair07.txt') }), 14, 13, 'brip0713.fr');
});

// The searched movement as native movetext reads the .asc the page offers:
// its findings and badness are the ones shown.
async function checkSearched(pairs, rounds) {
  const asc = await download('get-asc');
  const run = native(movetext, [asc.name], { [asc.name]: asc.bytes });
  assert.equal(run.status, 0, run.err);
  const f = await figures();
  assert.equal(f.findings, String(lines(run.err).length));
  assert.equal(f.badness, /averaged badness is\s+(\S+)/.exec(run.out)[1]);
  assert.equal(await page.textContent('#report'), run.out);
  const first = asc.bytes.toString().split('\n')[0].trim().split(/\s+/);
  assert.deepEqual([first[0], first[2]], [String(pairs), String(rounds)]);
}

test('a 3-second search for 16 pairs in 9 rounds becomes the current movement', async () => {
  await page.fill('#pairs', '16');
  await page.fill('#rounds', '9');
  await page.fill('#seconds', '3');
  await page.click('#search-start');
  // The page answers while the worker searches.
  await page.waitForFunction(() => /best so far/.test(document.getElementById('search-status').textContent));
  await page.click('#language');
  assert.equal(await text('search-start'), 'Gerechtere Bewegung finden');
  await page.click('#language');
  await page.waitForFunction(() => /^Done/.test(document.getElementById('search-status').textContent),
                             null, { timeout: 20000 });
  assert.equal(await text('current-name'), 'search-16-09.asc');
  await checkSearched(16, 9);
  assert.equal(await page.$eval('#search-bar', b => b.value), 1);
});

test('a search with its board sets and a pair that stays', async () => {
  await page.fill('#pairs', '12');
  await page.fill('#rounds', '8');
  await page.fill('#seconds', '2');
  await page.fill('#search-sets', '9');
  await page.fill('#kept', '12');
  await page.click('#search-start');
  await page.waitForFunction(() => /^Done/.test(document.getElementById('search-status').textContent),
                             null, { timeout: 20000 });
  await page.fill('#search-sets', '');
  await page.fill('#kept', '');
  await checkSearched(12, 8);
  const f = await figures();
  assert.equal(f.sets, '9');
  assert.match(f.stays, /(^|, )pair 12 at table \d+(,|$)/);
});

test('a search movesearch refuses shows its one-line message', async () => {
  const before = await page.textContent('#report');
  await page.fill('#kept', '99');
  await page.click('#search-start');
  const run = native(movesearch, ['-p12', '-r8', '-t2', '-j1', '-k99']);
  assert.equal(run.status, 1);
  const message = lines(run.err).at(-1);
  await page.waitForFunction(m => document.getElementById('search-message').textContent === m, message);
  await page.fill('#kept', '');
  assert.equal(await page.textContent('#report'), before);
  assert.equal(await page.$eval('#search-start', b => b.disabled), false);
});

// Stopped at once, while the ring movements are searched (a quarter of the
// first 10 s of 12), which keeps a description, and again later, while the
// seats are annealed, which keeps a seating plan.
for (const [when, wait, kept] of [['at once', 300, 'description'], ['after 4 s', 4000, 'plan']]) {
  test(`Stop ends a longer search ${when} and keeps its best movement so far`, async () => {
    await page.fill('#pairs', '12');
    await page.fill('#rounds', '8');
    await page.fill('#seconds', '12');
    await page.click('#search-start');
    await page.waitForFunction(() => /best so far/.test(document.getElementById('search-status').textContent));
    await page.waitForTimeout(wait);
    const shown = /check findings (\d+), badness ([\d.]+)/.exec(await text('search-status'));
    await page.click('#search-stop');
    await page.waitForFunction(() => /^Stopped:/.test(document.getElementById('search-status').textContent));
    assert.ok(await page.$eval('#search-stop', b => b.disabled));
    assert.equal(await page.$eval('#search-start', b => b.disabled), false);
    assert.equal(await text('current-name'), 'search-12-08.asc');
    assert.equal(await page.$eval('#search-status', s => s.dataset.kept), kept);
    await checkSearched(12, 8);
    // The best so far as told, or one found between the look and the click.
    const f = await figures();
    assert.ok(+f.findings < +shown[1] || (f.findings === shown[1] && +f.badness <= +shown[2] + 0.005),
              `kept ${f.findings}, ${f.badness}; shown ${shown[1]}, ${shown[2]}`);
  });
}

test('German for a German browser, and the switch', async () => {
  const opened = await openPage('de-DE');
  try {
    assert.equal(await opened.p.textContent('h1'), 'Bewegungen für Paarturniere');
    assert.equal(await opened.p.textContent('#get-cards'), 'Laufkarten (PDF)');
    await opened.p.click('#language');
    assert.equal(await opened.p.textContent('#get-cards'), 'Guide cards (PDF)');
  } finally {
    await opened.c.close();
  }
});

test('the page made no request but for itself', () => {
  const others = requests.filter(u => u !== pageUrl && !u.startsWith('blob:') && !u.startsWith('data:'));
  assert.deepEqual(others, []);
  assert.ok(requests.includes(pageUrl));
});

