# Sourced by each script: the programs' folder is its first argument, and $scratch is removed when it ends.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
