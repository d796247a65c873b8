#!/bin/sh
# Installs the build into a scratch prefix and checks what arrived there.
set -e
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in movegen pscards texcards pdfcards movetext movesearch; do
    test -x "$prefix/bin/$program" || { echo "bin/$program not installed"; exit 1; }
    test -f "$prefix/share/man/man1/$program.1" || { echo "man1/$program.1 not installed"; exit 1; }
done
