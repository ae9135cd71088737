source "$(dirname "$0")/common.sh"

in_own_display 400x700x24 "$@"

# A search fails outright when it meets one of the windows that SDL opens and closes as it starts.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Stackstead$' 2>/dev/null)
}
reported() {
    grep -qs "$1" "$scratch/analytics.jsonl"
}

# Walks for a moment toward the woods, which lie to the left of the start, then stands to mine what is in reach.
mines_after_a_step() {
    xdotool mousemove --window "$window" 135 380 mousedown 1 sleep 0.2 \
        mousemove --window "$window" 95 $((380 + RANDOM % 31 - 10)) sleep 0.5 mouseup 1 sleep 1.5
    reported 030_mining_wood_started
}

RANDOM=1
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$bin/stackstead" --data-dir "$scratch" --size 270x480 --seed 1 2>"$scratch/log" &
game=$!
await 120 find_window || fail "no window opened: $(cat "$scratch/log")"
await 300 reported stage_started || fail "the first level did not start"
await 300 mines_after_a_step || fail "the mouse did not steer the player to a tree"

kill -TERM $game
wait $game || fail "the game ended with status $?"
! grep '^error' "$scratch/log" || fail "the game logged errors"
