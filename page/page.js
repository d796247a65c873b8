// The page: runs the tool set's own programs, compiled to WebAssembly, on an
// in-memory file system, a fresh instance for every run, and shows and offers
// what they write. Nothing here computes a movement's figures: they are read
// from the programs' reports.
'use strict';

const words = {
  de: {
    title: 'Bewegungen für Paarturniere', loading: 'Wird geladen …', choose: 'Paare und Runden',
    pairs: 'Paare', rounds: 'Runden', propose: 'Bewegung vorschlagen', entries: 'Aus der Bibliothek',
    current: 'Die Bewegung', findings: 'Prüfbefunde', badness: 'Gemittelte Ungerechtigkeit',
    bound: 'Untere Schranke', tables: 'Tische', sets: 'Boardsätze', boards2: 'Boards bei 2 je Runde',
    boards3: 'Boards bei 3 je Runde', stays: 'Paar bleibt am Tisch', extra: 'Paar am Extratisch (+N)',
    cards: 'Laufkarten (PDF)', tablecards: 'Tischkarten (PDF)', sheet: 'Übersicht (PDF)',
    asc: 'Text (.asc)', csv: 'CSV', fr: 'Bewegungsdatei',
    table: 'Ablauf: eine Zeile je Runde, eine Spalte je Tisch (NS-OW über den Boards)',
    report: 'Bericht', findinglines: 'Prüfbefunde (Zeilen)', open: 'Datei öffnen',
    opennote: 'Eine .asc-Datei, eine Bewegungsdatei (.fr, .tue; mit den Paaren und Runden oben) ' +
      'oder eine Beschreibung für movegen (.txt; mit den Paaren und Runden oben und den Boardsätzen).',
    file: 'Datei', descsets: 'Boardsätze (movegen -b)', search: 'Gerechtere Bewegung suchen',
    seconds: 'Sekunden', searchsets: 'Boardsätze (leer: wie movesearch)', kept: 'Bleibende Paare (-k)',
    find: 'Gerechtere Bewegung finden', stop: 'Anhalten', round: 'Runde', table_: 'Tisch',
    pause: 'Pause', none: 'keines', noBound: '–', other: 'Sprache',
    ready: '', libraryHas: n => n === 1 ? 'Die Bibliothek hat eine Bewegung dafür.'
      : `Die Bibliothek hat ${n} Bewegungen dafür.`,
    libraryLacks: 'Die Bibliothek hat keine Bewegung für diese Zahlen: unten eine suchen.',
    entry: e => `${e.sets} Boardsätze: Befunde ${e.findings}, Ungerechtigkeit ${e.badness} (${e.file})`,
    stayText: s => s.map(x => `Paar ${x.pair} an Tisch ${x.table}`).join(', '),
    progress: (used, limit, best, bound) => `${used.toFixed(1)} von ${limit} s` +
      (best ? `; bisher beste: Prüfbefunde ${best.findings}, Ungerechtigkeit ${best.badness}` : '') +
      (bound !== null ? `; untere Schranke ${bound}` : ''),
    stopped: 'Angehalten: die beste bisher gefundene Bewegung ist jetzt die aktuelle.',
    stoppedNone: 'Angehalten, bevor eine Bewegung gefunden war.',
    searched: 'Fertig: die gefundene Bewegung ist jetzt die aktuelle.',
    search_of: (p, r) => `Suche: ${p} Paare, ${r} Runden`,
    language: 'English',
  },
  en: {
    title: 'Movements for pairs tournaments', loading: 'Loading …', choose: 'Pairs and rounds',
    pairs: 'Pairs', rounds: 'Rounds', propose: 'Propose a movement', entries: 'From the library',
    current: 'The movement', findings: 'Check findings', badness: 'Averaged badness',
    bound: 'Lower bound', tables: 'Tables', sets: 'Board sets', boards2: 'Boards at 2 a round',
    boards3: 'Boards at 3 a round', stays: 'Pair stays at its table', extra: 'Pair at an extra table (+N)',
    cards: 'Guide cards (PDF)', tablecards: 'Table cards (PDF)', sheet: 'Movement sheet (PDF)',
    asc: 'Text (.asc)', csv: 'CSV', fr: 'Movement file',
    table: 'The movement: a row a round, a column a table (NS-EW over the boards)',
    report: 'Report', findinglines: 'Check findings (lines)', open: 'Open a file',
    opennote: 'An .asc file, a movement file (.fr, .tue; with its pairs and rounds above) ' +
      'or a description for movegen (.txt; with its pairs and rounds above and the board sets).',
    file: 'File', descsets: 'Board sets (movegen -b)', search: 'Search a fairer movement',
    seconds: 'Seconds', searchsets: 'Board sets (empty: as movesearch)', kept: 'Pairs that stay (-k)',
    find: 'Find a fairer movement', stop: 'Stop', round: 'Round', table_: 'Table',
    pause: 'Pause', none: 'none', noBound: '–', other: 'Language',
    libraryHas: n => n === 1 ? 'The library has a movement for these counts.'
      : `The library has ${n} movements for these counts.`,
    libraryLacks: 'The library has no movement for these counts: search one below.',
    entry: e => `${e.sets} board sets: findings ${e.findings}, badness ${e.badness} (${e.file})`,
    stayText: s => s.map(x => `pair ${x.pair} at table ${x.table}`).join(', '),
    progress: (used, limit, best, bound) => `${used.toFixed(1)} of ${limit} s` +
      (best ? `; best so far: check findings ${best.findings}, badness ${best.badness}` : '') +
      (bound !== null ? `; lower bound ${bound}` : ''),
    stopped: 'Stopped: the best movement found so far is now the current one.',
    stoppedNone: 'Stopped before a movement was found.',
    searched: 'Done: the movement found is now the current one.',
    search_of: (p, r) => `search: ${p} pairs, ${r} rounds`,
    language: 'Deutsch',
  },
};

let language = (navigator.language || 'de').toLowerCase().startsWith('de') ? 'de' : 'en';
const $ = id => document.getElementById(id);
const say = key => words[language][key];

// ---- The programs -------------------------------------------------------

const compiled = {};

function embeddedBytes(id) {
  const text = atob($(id).textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// Runs one program as on a command line, in a directory of its own holding
// the input files given; returns its standard output and error, its status
// and the files it wrote.
async function runProgram(program, args, inputs = {}) {
  const out = [];
  const err = [];
  let status = 0;
  const module = await window[program + '_module']({
    thisProgram: program,
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(compiled[program], imports).then(instance => done(instance));
      return {};
    },
    stdin: () => null,
    stdout: c => { if (c !== null) out.push(c); },
    stderr: c => { if (c !== null) err.push(c); },
    print() {}, printErr() {},
    onExit(code) { status = code; },
  });
  module.FS.mkdir('/run');
  module.FS.chdir('/run');
  for (const [name, data] of Object.entries(inputs)) module.FS.writeFile(name, data);
  try {
    module.callMain(args);
  } catch (e) {
    if (!(e && e.name === 'ExitStatus')) throw e;
  }
  // The programs give their files the modes a umask would leave; the page
  // reads them all.
  module.FS.ignorePermissions = true;
  const files = {};
  for (const name of module.FS.readdir('/run')) {
    if (name !== '.' && name !== '..' && !(name in inputs)) files[name] = module.FS.readFile(name);
  }
  return { out: decoder.decode(new Uint8Array(out)), outBytes: new Uint8Array(out),
           err: decoder.decode(new Uint8Array(err)), status, files };
}

// The one-line message of a program that failed: its last line.
function lastLine(text) {
  const lines = text.split('\n').filter(l => l !== '');
  return lines.length ? lines[lines.length - 1] : '';
}

const two = n => String(n).padStart(2, '0');
const tableCount = pairs => Math.floor((pairs + 1) / 2);
const movementFileName = (pairs, rounds) => `brip${two(tableCount(pairs))}${two(rounds)}.fr`;

// ---- The library ----------------------------------------------------------

const library = JSON.parse($('library').textContent);

// Every row of the index's chooser tables: the counts, the figures and the
// file. A row reads | pairs | rounds | tables | board sets | boards at 2 |
// boards at 3 | pair that stays | findings | badness | bound | ring | file |.
function libraryEntries() {
  const entries = [];
  for (const line of library.index.split('\n')) {
    const cells = line.split('|').map(c => c.trim());
    if (cells.length < 14 || !/^\d+$/.test(cells[1]) || !/^`examples\//.test(cells[12])) continue;
    entries.push({
      pairs: +cells[1], rounds: +cells[2], tables: +cells[3], sets: +cells[4],
      findings: cells[8], badness: cells[9], bound: cells[10],
      file: cells[12].replace(/`/g, '').replace(/^examples\//, ''),
    });
  }
  return entries;
}
const entries = libraryEntries();

// ---- The current movement ---------------------------------------------------

let current = null;

// Makes a movement file and its report the current movement, from the run
// that read or made it (movegen, or movetext from a text file).
async function takeMovement(name, pairs, rounds, run, bound) {
  const fileName = movementFileName(pairs, rounds);
  const movement = run.files[fileName];
  if (run.status !== 0 || !movement) return lastLine(run.err) || 'no movement file';
  const text = await runProgram('movetext', [`-p${pairs}`, `-r${rounds}`, fileName],
                                { [fileName]: movement });
  const csv = await runProgram('movetext', [`-p${pairs}`, `-r${rounds}`, '-c', fileName],
                               { [fileName]: movement });
  if (text.status !== 0 || csv.status !== 0) return lastLine(text.err || csv.err);
  current = { name, pairs, rounds, fileName, movement, report: run.out, findings: run.err,
              asc: text.out, csv: csv.out, bound };
  showMovement();
  return '';
}

// The lower bound an .asc's comments give, as movesearch writes them, or ''.
function commentedBound(text) {
  const found = /^# Lower bound for a movement without findings: averaged badness (\d+\.\d+)/m.exec(text);
  return found ? found[1] : '';
}

// The board sets of the movement: the header of its text format.
const boardSetsOf = asc => +asc.split('\n')[0].trim().split(/\s+/)[3];

function showMovement() {
  const c = current;
  $('current').classList.remove('hidden');
  $('current-name').textContent = c.name;
  const findingLines = c.findings.split('\n').filter(l => l !== '');
  const badness = /averaged badness is\s+(\S+)/.exec(c.report);
  const sets = boardSetsOf(c.asc);
  $('fig-findings').textContent = String(findingLines.length);
  $('fig-badness').textContent = badness ? badness[1] : '';
  $('fig-bound').textContent = c.bound || say('noBound');
  $('fig-tables').textContent = String(tableCount(c.pairs));
  $('fig-sets').textContent = String(sets);
  $('fig-boards2').textContent = String(2 * sets);
  $('fig-boards3').textContent = String(3 * sets);
  $('report').textContent = c.report;
  $('findings').textContent = c.findings;
  $('findings-box').classList.toggle('hidden', findingLines.length === 0);
  drawTable();
  $('download-message').textContent = '';
}

// The movement as a table: a row a round, a column a table, the pairs over
// the boards; from movetext's CSV.
function drawTable() {
  const c = current;
  const rows = c.csv.trim().split('\n').slice(1).map(l => l.split(',').map(Number));
  const tables = tableCount(c.pairs);
  const cell = {};
  const seat = {};  // pair -> set of tables
  for (const [round, table, ns, ew, , first, last] of rows) {
    cell[`${round},${table}`] = { ns, ew, first, last };
    for (const p of [ns, ew]) {
      if (p === 0) continue;
      (seat[p] = seat[p] || new Set()).add(table);
    }
  }
  const stays = [];
  for (let p = 1; p <= c.pairs; ++p) {
    if (seat[p] && seat[p].size === 1) stays.push({ pair: p, table: [...seat[p]][0] });
  }
  $('fig-stays').textContent = stays.length ? words[language].stayText(stays) : say('none');
  const table = $('movement-table');
  table.textContent = '';
  const head = table.createTHead().insertRow();
  const corner = document.createElement('th');
  corner.textContent = say('round');
  head.appendChild(corner);
  for (let t = 1; t <= tables; ++t) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = `${say('table_')} ${t}`;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (let r = 1; r <= c.rounds; ++r) {
    const row = body.insertRow();
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = String(r);
    row.appendChild(th);
    for (let t = 1; t <= tables; ++t) {
      const td = row.insertCell();
      const g = cell[`${r},${t}`];
      if (!g) continue;
      const pairs = g.ns === 0 || g.ew === 0 ? `${g.ns || g.ew} ${say('pause')}` : `${g.ns}-${g.ew}`;
      td.append(pairs);
      const boards = document.createElement('small');
      boards.textContent = g.first ? `${g.first}-${g.last}` : '';
      td.appendChild(boards);
    }
  }
}

// ---- Choosing counts --------------------------------------------------------

function counts() {
  return { pairs: Math.trunc(+$('pairs').value), rounds: Math.trunc(+$('rounds').value) };
}

async function propose() {
  const { pairs, rounds } = counts();
  const found = entries.filter(e => e.pairs === pairs && e.rounds === rounds);
  const select = $('entries');
  select.textContent = '';
  for (const e of found) {
    const option = document.createElement('option');
    option.value = e.file;
    option.textContent = words[language].entry(e);
    select.appendChild(option);
  }
  $('entries-label').classList.toggle('hidden', found.length === 0);
  $('library-note').textContent =
    found.length ? words[language].libraryHas(found.length) : say('libraryLacks');
  if (found.length) {
    await loadEntry(found[0]);
  } else {
    $('seconds').focus();
  }
}

async function loadEntry(entry) {
  const text = encoder.encode(library.files[entry.file]);
  let run;
  if (entry.file.endsWith('.asc')) {
    run = await runProgram('movetext', [entry.file], { [entry.file]: text });
  } else {
    run = await runProgram('movegen', [`-p${entry.pairs}`, `-r${entry.rounds}`, `-b${entry.sets}`,
                                       entry.file], { [entry.file]: text });
  }
  const bound = entry.bound === '–' ? '' : entry.bound;
  const message = await takeMovement(entry.file, entry.pairs, entry.rounds, run, bound);
  $('library-note').textContent = message || $('library-note').textContent;
}

// ---- Downloads --------------------------------------------------------------

function offer(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

async function offerCards(which) {
  const c = current;
  const args = [`-p${c.pairs}`, `-r${c.rounds}`];
  if (which) args.push(which);
  const extra = Math.trunc(+$('extra').value);
  if ($('extra').value !== '' && extra > 0) args.push(`+${extra}`);
  args.push(c.fileName);
  const run = await runProgram('pdfcards', args, { [c.fileName]: c.movement });
  const names = Object.keys(run.files).filter(n => n.endsWith('.pdf'));
  if (run.status !== 0 || names.length === 0) {
    $('download-message').textContent = lastLine(run.err);
    return;
  }
  $('download-message').textContent = '';
  for (const name of names) offer(name, run.files[name], 'application/pdf');
}

// ---- Opening a file ---------------------------------------------------------

async function openFile(file) {
  const data = new Uint8Array(await file.arrayBuffer());
  const name = file.name;
  const { pairs, rounds } = counts();
  let run;
  let made = { pairs, rounds };
  if (name.endsWith('.asc')) {
    run = await runProgram('movetext', [name], { [name]: data });
    const header = decoder.decode(data).split('\n')[0].trim().split(/\s+/);
    made = { pairs: +header[0], rounds: +header[2] };
  } else if (/\.(fr|tue)$/.test(name)) {
    // Read as movetext reads a movement file, then checked and reported as
    // movetext checks its own text.
    const text = await runProgram('movetext', [`-p${pairs}`, `-r${rounds}`, name], { [name]: data });
    if (text.status !== 0) {
      $('open-message').textContent = lastLine(text.err);
      return;
    }
    const ascName = name.replace(/\.(fr|tue)$/, '.asc');
    run = await runProgram('movetext', [ascName], { [ascName]: text.outBytes });
  } else {
    const sets = Math.trunc(+$('desc-sets').value) || 0;
    run = await runProgram('movegen', [`-p${pairs}`, `-r${rounds}`, `-b${sets}`, name], { [name]: data });
  }
  if (run.status !== 0) {
    $('open-message').textContent = lastLine(run.err);
    return;
  }
  const bound = name.endsWith('.asc') ? commentedBound(decoder.decode(data)) : '';
  $('open-message').textContent = await takeMovement(name, made.pairs, made.rounds, run, bound);
}

// ---- The search -------------------------------------------------------------

let search = null;

function searchArgs() {
  const { pairs, rounds } = counts();
  const seconds = Math.max(1, Math.trunc(+$('seconds').value) || 30);
  const args = [`-p${pairs}`, `-r${rounds}`, `-t${seconds}`, '-j1'];
  const setsText = $('search-sets').value;
  if (setsText !== '') args.push(`-b${Math.trunc(+setsText)}`);
  const kept = $('kept').value.split(/[\s,;]+/).filter(k => k !== '');
  for (const k of kept) args.push(`-k${k}`);
  const sets = setsText !== '' ? Math.trunc(+setsText) : Math.max(rounds, tableCount(pairs));
  return { pairs, rounds, seconds, args, boundCounts: [pairs, rounds, sets, kept.length] };
}

function startSearch() {
  if (search) return;
  const request = searchArgs();
  const code = $('glue-movesearch').textContent + '\n' + $('search-worker').textContent;
  const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
  const worker = new Worker(url);
  URL.revokeObjectURL(url);
  search = { worker, request, started: performance.now(), best: null, plan: null, bound: null,
             timer: 0 };
  $('search-message').textContent = '';
  $('search-progress').classList.remove('hidden');
  $('search-start').disabled = true;
  $('search-stop').disabled = false;
  $('search-stop').focus();
  worker.onmessage = e => searchMessage(e.data);
  worker.onerror = e => {
    endSearch();
    $('search-message').textContent = e.message;
  };
  worker.postMessage({ wasm: compiled.movesearchBytes, args: request.args, bound: request.boundCounts });
  search.timer = setInterval(showSearchProgress, 200);
  showSearchProgress();
}

function showSearchProgress() {
  if (!search) return;
  const used = Math.min((performance.now() - search.started) / 1000, search.request.seconds);
  $('search-bar').value = used / search.request.seconds;
  $('search-status').textContent =
    words[language].progress(used, search.request.seconds, search.best, search.bound);
}

function endSearch() {
  clearInterval(search.timer);
  search.worker.terminate();
  search = null;
  $('search-start').disabled = false;
  $('search-stop').disabled = true;
}

async function searchMessage(m) {
  if (!search) return;
  if (m.type === 'line') {
    const told = /check findings (\d+), averaged badness (\S+)/.exec(m.text);
    if (told) search.best = { findings: told[1], badness: told[2] };
  } else if (m.type === 'bound') {
    search.bound = m.bound < 0 ? null : m.bound.toFixed(2);
  } else if (m.type === 'best') {
    search.plan = m;
  } else if (m.type === 'done') {
    const { request } = search;
    const bound = search.bound || '';
    endSearch();
    $('search-bar').value = 1;
    if (m.status !== 0) {
      $('search-message').textContent = lastLine(m.err);
      return;
    }
    await takeSearched(m.out, request, bound, say('searched'));
  }
  showSearchProgress();
}

// The searched movement, read as movetext reads any text file.
async function takeSearched(text, request, bound, note) {
  const name = `search-${two(request.pairs)}-${two(request.rounds)}.asc`;
  const run = await runProgram('movetext', [name], { [name]: encoder.encode(text) });
  current = null;
  const message = await takeMovement(name, request.pairs, request.rounds, run,
                                     commentedBound(text) || bound);
  if (current) current.searchText = text;
  $('search-message').textContent = message;
  $('search-status').textContent = message ? '' : note;
}

async function stopSearch() {
  if (!search) return;
  const { request, plan } = search;
  const bound = search.bound || '';
  endSearch();
  if (plan === null) {
    $('search-status').textContent = say('stoppedNone');
    return;
  }
  let text = plan.text;
  if (plan.kind === 'description') {
    // A ring movement: movegen makes it, and movetext writes it as text.
    const { pairs, rounds } = request;
    const fileName = movementFileName(pairs, rounds);
    const made = await runProgram('movegen', [`-p${pairs}`, `-r${rounds}`, `-b${plan.boardSets}`,
                                              'ring.txt'], { 'ring.txt': encoder.encode(plan.text) });
    const written = made.files[fileName];
    const asc = written && await runProgram('movetext', [`-p${pairs}`, `-r${rounds}`, fileName],
                                            { [fileName]: written });
    if (!asc || asc.status !== 0) {
      $('search-message').textContent = lastLine(made.err) || (asc ? lastLine(asc.err) : '');
      return;
    }
    text = asc.out;
  }
  await takeSearched(text, request, bound, say('stopped'));
  $('search-status').dataset.kept = plan.kind;
}

// ---- Words and wiring -------------------------------------------------------

function setLanguage(next) {
  language = next;
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-t]')) {
    element.textContent = say(element.dataset.t);
  }
  $('language').textContent = say('language');
  $('language').lang = language === 'de' ? 'en' : 'de';
  $('kept').placeholder = language === 'de' ? 'z. B. 14' : 'e.g. 14';
  if (current) showMovement();
  if (search) showSearchProgress();
}

// Runs a handler of the page's controls; what it throws is shown in the
// message line given instead of being lost.
function guarded(messageId, handler) {
  return async (...args) => {
    try {
      await handler(...args);
    } catch (e) {
      $(messageId).textContent = String(e && e.message ? e.message : e);
    }
  };
}

function downloadText(name, text, type) {
  offer(name, encoder.encode(text), type);
}

async function start() {
  setLanguage(language);
  await Promise.all(['movegen', 'movetext', 'pdfcards'].map(async program => {
    compiled[program] = await WebAssembly.compile(embeddedBytes('wasm-' + program));
  }));
  compiled.movesearchBytes = embeddedBytes('wasm-movesearch');
  $('language').addEventListener('click', () => setLanguage(language === 'de' ? 'en' : 'de'));
  $('counts-form').addEventListener('submit', guarded('library-note', e => {
    e.preventDefault();
    return propose();
  }));
  $('pairs').addEventListener('input', () => {
    const p = Math.trunc(+$('pairs').value);
    if (p >= 2) $('rounds').value = p % 2 ? p : p - 1;
  });
  $('entries').addEventListener('change', guarded('library-note', () => {
    const e = entries.find(x => x.file === $('entries').value);
    return e ? loadEntry(e) : undefined;
  }));
  $('get-cards').addEventListener('click', guarded('download-message', () => offerCards('')));
  $('get-tables').addEventListener('click', guarded('download-message', () => offerCards('-t')));
  $('get-sheet').addEventListener('click', guarded('download-message', () => offerCards('-m')));
  $('get-asc').addEventListener('click', () => downloadText(
    current.searchText ? current.name : current.fileName.replace(/\.fr$/, '.asc'),
    current.searchText || current.asc, 'text/plain'));
  $('get-csv').addEventListener('click', () =>
    downloadText(current.fileName.replace(/\.fr$/, '.csv'), current.csv, 'text/csv'));
  $('get-fr').addEventListener('click', () =>
    offer(current.fileName, current.movement, 'application/octet-stream'));
  $('file').addEventListener('change', guarded('open-message', () => {
    const file = $('file').files[0];
    $('open-message').textContent = '';
    return file ? openFile(file) : undefined;
  }));
  $('search-form').addEventListener('submit', e => { e.preventDefault(); startSearch(); });
  $('search-stop').addEventListener('click', guarded('search-message', stopSearch));
  await propose();
  $('loading').classList.add('hidden');
  document.body.dataset.ready = 'yes';
}

start();
