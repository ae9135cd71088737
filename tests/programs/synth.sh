source "$(dirname "$0")/common.sh"

# A recipe with a number that no sound can have is refused with one line that names its place.
mkdir -p "$scratch/recipes"
echo 'instrument pluck sine decay=0.2' >"$scratch/recipes/instruments.sound"
while IFS='|' read -r recipe expected; do
    printf 'effect Click\n    %s\n' "$recipe" >"$scratch/recipes/click.sound"
    if timeout 60 "$bin/synth" "$scratch/recipes" "$scratch/clips" >"$scratch/out" 2>&1; then
        fail "'$recipe' was accepted"
    fi
    [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "'$recipe' was answered by: $(cat "$scratch/out")"
    grep -q "^synth: .*click.sound:2: $expected" "$scratch/out" || fail "'$recipe' was answered by: $(cat "$scratch/out")"
done <<EOF2
pluck release=-1|'release' cannot be negative
pluck length=-0.5|'length' cannot be negative
pluck at=-99999|'at' cannot be negative
drum|unknown instrument 'drum'
EOF2

printf 'effect Click\n    pluck length=0.05\n' >"$scratch/recipes/click.sound"
timeout 60 "$bin/synth" "$scratch/recipes" "$scratch/clips" || fail "a sound recipe was refused"
[ -s "$scratch/clips/Click.wav" ] || fail "no clip was made"
