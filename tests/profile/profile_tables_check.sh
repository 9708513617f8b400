#!/bin/sh
# Reruns scripts/make-profile-tables into a temporary folder and compares its output
# with the shipped tables byte for byte.
top="$1"
out="$(mktemp -d)" || exit 1
status=0
python3 "$top/scripts/make-profile-tables" "$out" >"$out/make-profile-tables.log" || status=1
for table in PROFIL PROFKAT; do
    [ "$status" -eq 0 ] && { cmp "$out/$table" "$top/data/$table" || status=1; }
done
rm -rf "$out"
exit $status
