source "$(dirname "$0")/common.sh"

first_level() {
    "$bin/playtest" --levels 1 "$@"
}

once=$(first_level --seed 7)
again=$(first_level --seed 7)
other=$(first_level --seed 8)
[ "$once" = "$again" ] || fail "one seed gave two games: $once and $again"
[ "$once" != "$other" ] || fail "the seed changes nothing"
first_level --fps 20
first_level --fps 120
