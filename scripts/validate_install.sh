#!/usr/bin/env bash
# Runs the ecosystem's validators on an installed tree (a DESTDIR, a prefix or
# an unpacked .deb): every desktop entry, every AppStream metainfo file, every
# shared-mime-info package and every section-6 man page under ROOT. Fails on
# any error or warning.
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
  # update-mime-database itself, on a database of this file alone: it reports
  # what it cannot read on its output (its status stays 0), and a type it
  # took shows in the types list.
  scratch=$(mktemp -d)
  mkdir -p "$scratch/mime/packages"
  cp "$f" "$scratch/mime/packages/"
  out=$(XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1) || true
  [ -s "$scratch/mime/types" ] || out="${out:+$out
}it defines no MIME type"
  rm -rf "$scratch"
  [ -z "$out" ] || finding "$f" "$out"
done < <(find "$root" -path '*/share/mime/packages/*.xml' -print0)
while IFS= read -r -d '' f; do
  found=$((found + 1))
  out=$( (case $f in *.gz) zcat "$f" ;; *) cat "$f" ;; esac) | groff -man -ww -z 2>&1) || true
  [ -z "$out" ] || finding "$f" "$out"
done < <(find "$root" -path '*/man/man6/*.6*' -print0)
# One desktop entry, one metainfo file, one MIME package and two man pages.
if [ "$found" -ne 5 ]; then
  echo "expected a desktop entry, a metainfo file, a MIME package and two man pages under $root, found $found files"
  failed=1
fi
exit $failed
