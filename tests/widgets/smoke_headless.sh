#!/bin/sh
# Runs the toolkit's smoke program headless on its event script and compares the printed
# variables and the message log with the expected ones (usage: smoke_headless.sh PROGRAM TOP).
set -eu
program="$1"
top="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
EXEC="$top/data/exec" DATA="$top/data" YRD_GUI=headless YRD_EVENT_SCRIPT="$top/tests/widgets/data/smoke.events" \
    YRD_MESSAGE_LOG="$work/log.txt" "$program" >"$work/values.txt"
diff -u "$top/tests/widgets/data/smoke_values.txt" "$work/values.txt"
diff -u "$top/tests/widgets/data/smoke_log.txt" "$work/log.txt"
