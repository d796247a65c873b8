#!/bin/sh
# Renders one manual page with groff and with man, and fails on any warning
# or on an empty page.
page=$1
command -v groff >/dev/null || { echo "groff is not installed"; exit 1; }
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings"
    exit 1
fi
text=$(MANWIDTH=80 man -l "$page" 2>/tmp/man-warnings.$$)
status=$?
warnings=$(cat /tmp/man-warnings.$$); rm -f /tmp/man-warnings.$$
if [ $status -ne 0 ] || [ -n "$warnings" ]; then
    printf 'man -l failed: %s\n' "$warnings"
    exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES; do
    printf '%s\n' "$text" | grep -q "^$section" || { echo "no $section section"; exit 1; }
done
