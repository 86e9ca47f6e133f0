#!/bin/sh
# A short balance report: two seeded stores at one skill write both the table and the plot.
#   balance_report.sh CREASE OUTDIR
set -u
out=$2
rm -rf "$out"
mkdir -p "$out"
if ! "$(dirname "$0")/../../tools/balance" 2 0.8 -j 4 -o "$out" --crease "$1"; then
  echo "tools/balance failed" >&2
  exit 1
fi
for f in balance.md balance.png; do
  if [ ! -s "$out/$f" ]; then
    echo "tools/balance wrote no $f" >&2
    exit 1
  fi
done
# Every challenge and the full match gave a result, and the table has its row.
if grep -q "gave no result" "$out/balance.md" || ! grep -q "^| 0.8 |" "$out/balance.md"; then
  cat "$out/balance.md" >&2
  exit 1
fi
# The table by difficulty has a row for a difficulty that was played, with its runs a ball.
if ! grep -Eq "^\| 0\.8 \| (EASY|MEDIUM|HARD) \| [0-9.]+% \| [0-9.]+ \| [0-9]\.[0-9]{2} \|" "$out/balance.md"; then
  cat "$out/balance.md" >&2
  exit 1
fi
