source "$(dirname "$0")/common.sh"

in_own_display 400x700x24 "$@"

# A search fails outright when it meets one of the windows that SDL opens and closes as it starts.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Stackstead$' 2>/dev/null)
}
reported() {
    grep -qs "$1" "$scratch/analytics.jsonl"
}

# lasts SECONDS FRAMES: waits that long, and until the game has drawn that many more frames. A slow game counts at most
# a tenth of a second a frame, so that it then walks and stands for as long as a quick one.
lasts() {
    sleep "$1" &
    local timer=$! frames=0 shown now deadline=$((SECONDS + 60))
    shown=$(cksum <"$SCREEN_FILE")
    until [ $frames -ge "$2" ] && ! kill -0 $timer 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
        now=$(cksum <"$SCREEN_FILE")
        [ "$now" = "$shown" ] || frames=$((frames + 1)) shown=$now
    done
}

# Walks for a moment toward the woods, which lie to the left of the start, then stands to mine what is in reach.
mines_after_a_step() {
    xdotool mousemove --window "$window" 135 380 mousedown 1
    lasts 0.2 2
    xdotool mousemove --window "$window" 95 $((380 + RANDOM % 31 - 10))
    lasts 0.5 5
    xdotool mouseup 1
    lasts 1.5 15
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
