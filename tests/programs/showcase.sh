source "$(dirname "$0")/common.sh"

in_own_display 600x1000x24 "$@"

find_window() {
    window=$(xdotool search --onlyvisible --name '^Stackstead showcase$' 2>/dev/null)
}
logged() {
    grep -qs "$1" "$scratch/log"
}
# The panel's button sits at the middle of the window, 80 points above its bottom; the gear in the top right corner.
celebrates() {
    xdotool mousemove --window "$window" 270 880 click 1 sleep 0.5
    logged 'Celebration 1'
}
changes_quality() {
    xdotool mousemove --window "$window" 490 45 click 1 sleep 0.5
    logged 'Quality level'
}

SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$bin/showcase" 2>"$scratch/log" &
showcase=$!
await 60 find_window || fail "no window opened: $(cat "$scratch/log")"
await 60 celebrates || fail "a click on the button did not reach it: $(cat "$scratch/log")"
await 30 changes_quality || fail "a click on the gear did not change the quality: $(cat "$scratch/log")"

kill -TERM $showcase
wait $showcase || fail "the showcase ended with status $?"
! grep '^error' "$scratch/log" || fail "the showcase logged errors"
