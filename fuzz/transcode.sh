#!/bin/sh
# Writes the code-page-850 copy of src/, platform/ and fuzz/ that the fuzz build compiles:
# clang has no -fexec-charset, but keeps the bytes of a literal as they stand in the file.
# Characters CP850 lacks can only stand in comments (g++ rejects them in literals), so they
# are dropped. A file whose copy would not change keeps its time stamp: no needless rebuild.
# Usage: transcode.sh <source top> <copy top>
set -eu
top="$1"
out="$2"
mkdir -p "$out"
tmp="$out/.transcode.tmp"
cd "$top"
find src platform fuzz -path platform/window -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    while read -r f; do
        mkdir -p "$out/$(dirname "$f")"
        # -c drops what CP850 lacks; its exit status then says so, which is expected here.
        iconv -c -f UTF-8 -t CP850 "$f" >"$tmp" || true
        if ! cmp -s "$tmp" "$out/$f"; then
            mv "$tmp" "$out/$f"
        fi
    done
rm -f "$tmp"
