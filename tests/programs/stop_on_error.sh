source "$(dirname "$0")/common.sh"

# A game that stops because its first level's scene cannot be loaded ends with a failure, after saying why; a player's
# own quit ends with success, as window.sh and options.sh show.
cp -r "$(dirname "$0")/../../content" "$scratch/content"
scene=$scratch/content/scenes/Meadow.json
head -c $(($(stat -c %s "$scene") / 2)) "$scene" >"$scratch/cut" && mv "$scratch/cut" "$scene"

status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 \
    "$bin/stackstead" --content "$scratch/content" --data-dir "$scratch/data" --size 270x480 --seed 1 \
    2>"$scratch/log" || status=$?
[ $status -ne 0 ] || fail "the game stopped with status 0: $(cat "$scratch/log")"
[ $status -ne 124 ] || fail "the game did not stop: $(cat "$scratch/log")"
grep -q '^error: scenes/Meadow.json:' "$scratch/log" || fail "no error named the scene's file: $(cat "$scratch/log")"
grep -q 'The game stops, since the scene "Meadow" cannot be loaded' "$scratch/log" ||
    fail "the game did not say why it stopped: $(cat "$scratch/log")"

# The headless player reports the same stop as a failure.
status=0
timeout 120 "$bin/playtest" --content "$scratch/content" --levels 1 >"$scratch/out" 2>"$scratch/log" || status=$?
[ $status -eq 1 ] || fail "playtest ended with status $status: $(cat "$scratch/log")"
grep -q '^The game stopped in Meadow1' "$scratch/log" || fail "playtest did not say that the game stopped: $(cat "$scratch/log")"

# Random input that meets the stop ends there, with a failure: from the world map, its taps lead on to the canyon.
cp -r "$(dirname "$0")/../../content" "$scratch/canyon"
scene=$scratch/canyon/scenes/Canyon.json
head -c $(($(stat -c %s "$scene") / 2)) "$scene" >"$scratch/cut" && mv "$scratch/cut" "$scene"
status=0
timeout 120 "$bin/playtest" --content "$scratch/canyon" --monkey 600 --from 4 --seed 42 >"$scratch/out" 2>"$scratch/log" ||
    status=$?
[ $status -eq 1 ] || fail "the monkey ended with status $status: $(cat "$scratch/out" "$scratch/log")"
[ "$(grep -c 'The game stops, since the scene "Canyon" cannot be loaded' "$scratch/log")" -eq 1 ] ||
    fail "the monkey did not end at the stop: $(cat "$scratch/log")"
grep -q '^The game stopped under random input' "$scratch/log" ||
    fail "the monkey did not say that the game stopped: $(cat "$scratch/log")"
