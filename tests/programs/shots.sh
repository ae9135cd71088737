source "$(dirname "$0")/common.sh"

# Pictures are drawn beside the game and must not change it.
plain=$("$bin/playtest" --levels 1)
# The graphics driver keeps what it allocates until the process ends, which a leak check would report as lost.
drawn=$(ASAN_OPTIONS=detect_leaks=0 "$bin/playtest" --levels 1 --shots "$scratch/shots")
[ "$plain" = "$drawn" ] || fail "drawing changed the game: $plain and $drawn"

shots=("$scratch"/shots/*.png)
for shot in "${shots[@]}"; do
    [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$shot is no PNG"
done
regular=$(printf '%s\n' "${shots[@]}" | grep -c -- '-[0-9]*s\.png$' || true)
[ "$regular" -ge 25 ] || fail "only $regular pictures at ten-second beats in a level of about five minutes"
# The finish panel opens as the level ends, and is the last thing that a player sees of it.
ls "$scratch"/shots/*-MineGameFinishPanel.png >/dev/null 2>&1 || fail "no picture of the finish panel"
