source "$(dirname "$0")/common.sh"

shipped=$(dirname "$0")/../../content/remote_config.json

# Plays the first level with the shipped remote keys, and with `keys` added after the first `opening`.
first_level_with() {
    local keys=$1 opening=${2:-'^{'}
    sed "0,/$opening/s//&$keys,/" "$shipped" >"$scratch/remote.json"
    grep -qF "$keys" "$scratch/remote.json" || fail "found no place for $keys"
    "$bin/playtest" --levels 1 --fps 30 --remote-config "$scratch/remote.json" || fail "not finished with $keys"
}

for mode in ByChain ByStage WithoutLock; do
    first_level_with "\"questsBuildingsLockMode\": \"$mode\""
done
first_level_with '"arrowType": 1' '"arrowData": {'
for switch in skipAllCollectQuests skipMainBuildingCollectQuests finishWithAllQuests disableUpgrades; do
    first_level_with "\"$switch\": 1"
done
