// The page's side of search_best.cpp: every better plan's text, handed to
// the function the page set on the module.
mergeInto(LibraryManager.library, {
  page_best_plan: function (text, size) {
    if (Module['onBestPlan']) {
      Module['onBestPlan'](UTF8ToString(text, size));
    }
  },
});
