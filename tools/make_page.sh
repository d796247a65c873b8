#!/usr/bin/env bash
# Builds the page: the programs compiled to WebAssembly with Debian's
# emscripten (the CMake preset web) and put with the library into one file,
# build/web/movements.html, that works opened from disk or from any web host.
#   tools/make_page.sh
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in emcmake emcc node; do
    command -v "$tool" >/dev/null || {
        echo "make_page.sh: $tool is missing (Debian: apt-get install emscripten nodejs)" >&2
        exit 1
    }
done
# Debian's emscripten finds its own acorn there when another Node comes first.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emcmake cmake --preset web >/dev/null
cmake --build --preset web
node page/assemble.mjs page build/web examples build/web/movements.html
size=$(stat -c %s build/web/movements.html)
echo "make_page.sh: build/web/movements.html, $size bytes"
if [ "$size" -gt 3145728 ]; then
    echo "make_page.sh: the page is larger than 3 MB" >&2
    exit 1
fi
