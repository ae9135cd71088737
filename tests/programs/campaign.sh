source "$(dirname "$0")/common.sh"

# In two runs, so that the second must find its place in what the first has stored.
"$bin/playtest" --data-dir "$scratch" --levels 1
"$bin/playtest" --data-dir "$scratch" --fps 30 | tee "$scratch/report"
grep -q '^{"index":1,' <(head -n 1 "$scratch/report") || fail "the second run did not resume at the second level"
[ "$(grep -c '"level":"Candy1"' "$scratch/report")" -eq 2 ] || fail "the endgame did not come round again"
