#!/usr/bin/env bash
# Runs the ecosystem's validators on an installed tree (a DESTDIR, a prefix or
# an unpacked .deb): every desktop entry, every AppStream metainfo file and
# every section-6 man page under ROOT. Fails on any error or warning.
set -euo pipefail
root=${1:?usage: validate_install.sh ROOT}
failed=0
finding() { echo "$1:"; echo "$2" | sed 's/^/  /'; failed=1; }
found=0
while IFS= read -r -d '' f; do
  found=$((found + 1))
  out=$(desktop-file-validate "$f" 2>&1) || true
  [ -z "$out" ] || finding "$f" "$out"
done < <(find "$root" -path '*/share/applications/*.desktop' -print0)
while IFS= read -r -d '' f; do
  found=$((found + 1))
  # Its last line is the verdict; anything else is a finding.
  out=$(appstreamcli validate --no-net "$f" 2>&1) || finding "$f" "$out"
  out=$(echo "$out" | grep -v '^✔ Validation was successful' | grep -v '^$' || true)
  [ -z "$out" ] || finding "$f" "$out"
done < <(find "$root" -path '*/share/metainfo/*.xml' -print0)
while IFS= read -r -d '' f; do
  found=$((found + 1))
  out=$( (case $f in *.gz) zcat "$f" ;; *) cat "$f" ;; esac) | groff -man -ww -z 2>&1) || true
  [ -z "$out" ] || finding "$f" "$out"
done < <(find "$root" -path '*/man/man6/*.6*' -print0)
# One desktop entry, one metainfo file and two man pages.
if [ "$found" -ne 4 ]; then
  echo "expected a desktop entry, a metainfo file and two man pages under $root, found $found files"
  failed=1
fi
exit $failed
