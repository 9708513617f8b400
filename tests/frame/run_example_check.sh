#!/usr/bin/env bash
# scripts/run-example --window on a copy of the tree whose set-up, cmake and program are
# stand-ins that note what they were given: a working copy the program saved is opened again
# as saved (not copied over from the example), --fresh copies the example anew, and the set-up
# and build run only while the release build is missing or older than a source.
set -u
top="$1"
tmp="$(mktemp -d)" || exit 1
trap 'rm -rf "$tmp"' EXIT
tree="$tmp/tree"
mkdir -p "$tree/scripts" "$tree/src" "$tree/platform" "$tree/docs" "$tmp/bin"
cp "$top/scripts/run-example" "$tree/scripts/"
cp -r "$top/examples" "$tree/examples"
touch "$tree/CMakeLists.txt" "$tree/docs/layers.txt" "$tree/src/a.cpp"
printf '#!/bin/sh\necho setup >> "%s/calls"\n' "$tmp" >"$tree/scripts/setup-deps"
# The program notes the input file it opens and the files of its folder, then saves an edit
# into the input file and writes the files a run leaves beside it.
cat >"$tmp/program" <<PROGRAM
#!/bin/sh
cp "\$1_01.INP" "$tmp/opened"
ls -A "\$(dirname "\$1")" > "$tmp/listing"
echo " edited" >> "\$1_01.INP"
for made in _01.OLI _01.pdf 0001.SPF _01.INP.damaged; do echo made > "\$1\$made"; done
exit 1
PROGRAM
cat >"$tmp/bin/cmake" <<CMAKE
#!/bin/sh
echo cmake >> "$tmp/calls"
[ "\$3" = "-B" ] && mkdir -p "\$4"
if [ "\$1" = "--build" ]; then
    cp "$tmp/program" "\$2/stahl_ec3"
    touch "\$2/stahl_ec3_window.so" "\$2/stahl_ec3_layout.so"
fi
exit 0
CMAKE
chmod +x "$tree/scripts/setup-deps" "$tmp/program" "$tmp/bin/cmake"
shipped="$top/examples/ih-column-joint/POS1_01.INP"
status=0
fail() {
    echo "run_example_check: $*" >&2
    status=1
}
run() {
    rm -f "$tmp/calls" "$tmp/opened"
    touch "$tmp/calls"
    PATH="$tmp/bin:$PATH" DISPLAY=:99 "$tree/scripts/run-example" --window "$@" >"$tmp/run.log" ||
        fail "run-example --window $* failed"
}
built() { [ "$(tr '\n' ' ' <"$tmp/calls")" = "setup cmake cmake " ]; }

run ih-column-joint
built || fail "the first run did not set up and build: $(cat "$tmp/calls")"
cmp -s "$tmp/opened" "$shipped" || fail "the first run did not open the shipped example"
run ih-column-joint
[ -s "$tmp/calls" ] && fail "the set-up or build ran again: $(cat "$tmp/calls")"
{ cat "$shipped"; echo " edited"; } | cmp -s - "$tmp/opened" ||
    fail "the saved working copy was not opened again as saved"
run --fresh ih-column-joint
cmp -s "$tmp/opened" "$shipped" || fail "--fresh did not open a new copy of the example"
{ ls -A "$top/examples/ih-column-joint"; printf 'dram\ntemp\n'; } | sort |
    cmp -s - <(sort "$tmp/listing") ||
    fail "--fresh left files of an earlier run beside the example: $(tr '\n' ' ' <"$tmp/listing")"
[ -s "$tmp/calls" ] && fail "the set-up or build ran with nothing changed"
touch -d '2000-01-01' "$tree/build/release/run-example.built"
run ih-column-joint
built || fail "a source newer than the build did not build it again: $(cat "$tmp/calls")"
rm "$tree/build/release/stahl_ec3_window.so"
run ih-column-joint
built || fail "a missing module did not build it again: $(cat "$tmp/calls")"
for bad in "" ../examples nowhere "ih-column-joint beam-splice"; do
    # shellcheck disable=SC2086
    PATH="$tmp/bin:$PATH" DISPLAY=:99 "$tree/scripts/run-example" --window $bad >"$tmp/run.log" 2>&1
    [ $? = 2 ] || fail "--window '$bad' was not refused with its usage"
done
exit $status
