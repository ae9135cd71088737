source "$(dirname "$0")/common.sh"

"$bin/playtest" --data-dir "$scratch" --levels 1 --fps 30
log=$scratch/analytics.jsonl

# values EVENT FIELD: that field of each such event, a line each.
values() {
    grep "\"event\":\"$1\"" "$log" | sed -E "s/.*\"$2\":\"?([^\",}]*).*/\1/"
}

[ "$(values application_loaded event)" = application_loaded ] || fail "the start was not reported once"
for event in stage_started stage_completed; do
    [ "$(values $event value1) $(values $event text)" = "1 0_Meadow1" ] || fail "$event was not reported once"
done
[ "$(values stage_completed value2)" -gt 60 ] || fail "the play time is missing"

quests=$(values level_started tag | sort -u | wc -l)
[ "$quests" -gt 5 ] || fail "only $quests quests were reported"
[ "$(values level_started number)" = "$(seq "$quests")" ] || fail "the quests are not counted one by one"
[ "$(values level_completed tag)" = "$(values level_started tag)" ] || fail "not every quest was completed once"

steps=$(values tutorial_step step)
[ -z "$(sort <<<"$steps" | uniq -d)" ] || fail "a tutorial step was sent twice"
for step in $(seq -f %03g 10 10 180) 210_exchange_resource 220_upgrade_player_level; do
    grep -q "^$step" <<<"$steps" || fail "the tutorial step $step is missing"
done

[ "$(values soft_income place | grep -cx finish)" -eq 1 ] || fail "the level did not pay once"
[ "$(values soft_outcome place | grep -cx upgrade)" -eq "$(values UserUpgrade text | wc -l)" ] ||
    fail "upgrades and their payments differ"
# Each payment names the balance before it, so the events must add up.
balance=0
while read -r event amount total; do
    [ "$total" -eq $balance ] || fail "a $event of $amount found a balance of $total, not $balance"
    [ "$event" = soft_income ] && balance=$((balance + amount)) || balance=$((balance - amount))
done < <(paste <(values 'soft_[a-z]*' event) <(values 'soft_[a-z]*' amount) <(values 'soft_[a-z]*' total))
