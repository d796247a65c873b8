// The page's side of search_best.cpp: every better movement's text, handed
// to the function the page set on the module.
mergeInto(LibraryManager.library, {
  page_best: function (kind, boardSets, text, size) {
    if (Module['onBest']) {
      Module['onBest'](kind === 0 ? 'plan' : 'description', boardSets, UTF8ToString(text, size));
    }
  },
});
