# Sourced by each script: the programs' folder is its first argument, and $scratch is removed when it ends.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# in_own_display WIDTHxHEIGHTxDEPTH "$@": runs the script again on a virtual screen of that size, unless it is on one.
# The file $SCREEN_FILE then holds what the screen shows.
in_own_display() {
    [ -z "${IN_OWN_DISPLAY:-}" ] || return 0
    IN_OWN_DISPLAY=1 SCREEN_FILE="$scratch/Xvfb_screen0" xvfb-run -a -s "-screen 0 $1 -fbdir $scratch" bash "$0" "${@:2}"
    exit
}

# await SECONDS COMMAND...
await() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.5
    done
}
