source "$(dirname "$0")/common.sh"

game=$(readlink -f "$bin")/stackstead
# The graphics driver keeps what it allocates until the process ends, which a leak check would report as lost.
export ASAN_OPTIONS=detect_leaks=0

# Each wrong command line is answered by one line that names what is wrong, and a failure.
echo '{"levels": ' >"$scratch/cut.json"
echo '["levels"]' >"$scratch/list.json"
touch "$scratch/not_a_folder"
while IFS='|' read -r arguments expected; do
    # shellcheck disable=SC2086 # The arguments are split on purpose.
    if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$game" $arguments >"$scratch/out" 2>"$scratch/err"; then
        fail "$arguments was accepted"
    fi
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$arguments was answered by: $(cat "$scratch/err")"
    grep -q "^stackstead: .*$expected" "$scratch/err" || fail "$arguments was answered by: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$arguments printed: $(cat "$scratch/out")"
done <<EOF
--bogus|--bogus
extra|extra
--data-dir|--data-dir
--size 100x960|--size
--size 540x960x2|--size
--size wide|--size
--seed -1|--seed
--seed 1x|--seed
--seed 18446744073709551616|--seed
--content $scratch/missing|--content
--content $scratch|remote_config.json
--remote-config $scratch/missing.json|--remote-config: cannot read
--remote-config $scratch|--remote-config: cannot read
--remote-config $scratch/cut.json|cut.json
--remote-config $scratch/list.json|an object of remote keys
EOF

help=$("$game" --help)
for option in --help --version --data-dir --remote-config --content --size --seed --dev-tools; do
    grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
done
grep -qx 'stackstead [0-9.]*' <<<"$("$game" --version)" || fail "--version printed: $("$game" --version)"

# Started from elsewhere, without --data-dir, it finds its content and keeps its files straight in the user's folder.
folder=$scratch/home/Stackstead
(cd / && XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    exec "$game" --size 270x480 --seed 1 --dev-tools 2>"$scratch/log") &
started=$!
for _ in $(seq 240); do
    grep -qs stage_started "$folder/analytics.jsonl" && break
    sleep 0.5
done
grep -qs stage_started "$folder/analytics.jsonl" || fail "the first level did not start: $(cat "$scratch/log")"
kill -TERM $started
wait $started || fail "the game ended with status $?"
[ -f "$folder/preferences.db" ] || fail "the preferences are not in the data folder: $(ls -R "$scratch/home")"
! grep '^error' "$scratch/log" || fail "the game logged errors"
