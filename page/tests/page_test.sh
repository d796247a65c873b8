#!/bin/sh
# Builds the page with tools/make_page.sh (build/web, as the command leaves
# it) and runs the browser tests on it, in Debian's chromium, against the
# native programs given:
#   page/tests/page_test.sh MOVEGEN MOVETEXT PDFCARDS MOVESEARCH
# Without emscripten, chromium or the page's node_modules (npm ci in page/)
# the test is skipped (status 77), and fails instead under
# REQUIRE_REAL_CLIENTS=1.
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)

missing() { # what, how to get it
    if [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
        echo "page_test.sh: $1 is missing ($2)" >&2
        exit 1
    fi
    echo "page_test.sh: skipped: $1 is missing ($2)"
    exit 77
}
command -v emcc > /dev/null || missing emscripten "apt-get install emscripten"
command -v node > /dev/null || missing node "apt-get install nodejs"
[ -n "${CHROMIUM:-}" ] || command -v chromium > /dev/null || missing chromium "apt-get install chromium"
[ -f "$top/page/node_modules/playwright-core/package.json" ] ||
    missing "page/node_modules/playwright-core" "npm ci in page/"

"$top/tools/make_page.sh"
cd "$top/page"
exec node tests/page_test.mjs "$top/build/web/movements.html" "$1" "$2" "$3" "$4" "$top/examples"
