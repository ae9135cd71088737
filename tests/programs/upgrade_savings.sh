source "$(dirname "$0")/common.sh"

# Frost1 asks a new player for the second step of speed. The first step is free here, so the quest comes up at once,
# and the second costs gems that only the recycler can pay, since the quest holds up the rest of the level.
shipped=$(dirname "$0")/../../content/remote_config.json
table='"upgradesRemoteData": {"useRemoteUpgrades": true, "upgradesInfo": [{"name": "Speed", "Levels": [
    {"Value": 0}, {"Value": 0.1, "Cost": 0}, {"Value": 0.2, "Cost": 40}]}]}'
sed "0,/^{/s//&${table//$'\n'/ },/" "$shipped" >"$scratch/remote.json"
grep -qF '"Cost": 40' "$scratch/remote.json" || fail "found no place for the upgrade table"
"$bin/playtest" --from 10 --levels 1 --fps 30 --remote-config "$scratch/remote.json" | tee "$scratch/report" ||
    fail "Frost1 was not finished"
grep -q '"level":"Frost1"' "$scratch/report" || fail "the level played was not Frost1"
