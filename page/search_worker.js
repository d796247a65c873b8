// The search's worker: runs movesearch once, as on a command line, and posts
// every line it tells, the lower bound, every better plan and at the end its
// output. The page ends the worker to stop the search.
'use strict';

self.onmessage = async event => {
  const { wasm, args, bound } = event.data;
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  const out = [];
  const err = [];
  let line = [];
  let status = 0;
  const module = await movesearch_module({
    thisProgram: 'movesearch',
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(wasm, imports).then(result => done(result.instance));
      return {};
    },
    stdin: () => null,
    stdout: c => { if (c !== null) out.push(c); },
    stderr: c => {
      if (c === null) return;
      err.push(c);
      if (c === 10) {
        self.postMessage({ type: 'line', text: decoder.decode(new Uint8Array(line)) });
        line = [];
      } else {
        line.push(c);
      }
    },
    print() {}, printErr() {},
    onExit(code) { status = code; },
    onBest(kind, boardSets, text) { self.postMessage({ type: 'best', kind, boardSets, text }); },
  });
  self.postMessage({ type: 'bound', bound: module.ccall('search_lower_bound', 'number',
    ['number', 'number', 'number', 'number'], bound) });
  module.FS.mkdir('/run');
  module.FS.chdir('/run');
  try {
    module.callMain(args);
  } catch (e) {
    if (!(e && e.name === 'ExitStatus')) {
      // An abort: its words end the error stream as a program's message would.
      status = 1;
      for (const c of encoder.encode(`movesearch: ${e && e.message ? e.message : e}\n`)) err.push(c);
    }
  }
  self.postMessage({ type: 'done', status, out: decoder.decode(new Uint8Array(out)),
                     err: decoder.decode(new Uint8Array(err)) });
};
