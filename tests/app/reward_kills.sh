#!/usr/bin/env bash
# reward_kills.sh PLAYTEST [FLOW ...]: kills the game right after each save that it makes through a flow in which a
# reward is earned and paid, and reads the save file that the kill leaves. A flow stores a mark (a level passed, a
# difficulty won, a day claimed, a spin spent, a price paid) and what it pays; each kill must leave both or neither. The pilot plays
# on a virtual clock, so a moment is a save, not a time: the Nth kill falls just after the Nth flush, inside its frame.
set -euo pipefail
playtest=$1
shift
work=$(mktemp -d)
data=$work/data save=$work/data/save.db
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $flow, killed after save $n: $1" >&2
    tail -n 20 "$work/printed" >&2 2>/dev/null || true
    exit 1
}

# The value of a stored setting in the save file, or "absent".
saved() {
    local value
    value=$(sqlite3 -readonly -cmd '.timeout 2000' "$save" "SELECT value FROM settings WHERE key = '$1'")
    echo "${value:-absent}"
}

# Each flow: a script for `playtest run`, which halts after save $n, and `check_FLOW`, which prints "before" or "after"
# for a consistent save and fails otherwise. The starting saves are those of the script's first lines.

# won LEVEL: the campaign's level, from a new player who has come that far. Level 5 ends at a cage, level 6 at a door;
# each has a treasure key.
won() {
    printf 'level %d\nuntil control\nhalt after %d saves\npilot\n' "$1" "$2"
}
passed() {
    local level coins keys
    level=$(saved map-level) coins=$(saved user-coin) keys=$(saved key-quantity)
    if [ "$level" = $(($1 - 1)) ] && [ "$coins" = 0 ] && [ "$keys" = 0 ]; then echo before; return; fi
    if [ "$level" = "$1" ] && [ "$coins" -gt 0 ] && [ "$keys" = 1 ]; then echo after; return; fi
    fail "level $level is stored as passed with $coins coins and $keys keys"
}
script_door() { won 6 "$1"; }
check_door() { passed 6; }
script_cage() { won 5 "$1"; }
check_cage() { passed 5; }

# Won on the easy difficulty, then the reward is claimed with a video.
script_challenge() {
    printf 'challenge 0 0\nuntil control\nhalt after %d saves\npilot\n' "$1"
    printf 'until shown result-challenge/button-x2\nwait 5\ntap result-challenge/button-x2\nvideo\nwait 8\n'
}
# The win stored the run's coins and 50 for each wave passed (the bonus of Easy). The video then pays the run's coins
# once more, and nothing else: what the win paid, less that, is the waves' bonus.
final_challenge() {
    local extra waves
    extra=$(($(saved user-coin) - paid_coins)) waves=$((paid_coins - $(saved user-coin) + paid_coins))
    [ "$extra" -gt 0 ] && [ "$waves" -gt 0 ] && [ $((waves % 50)) = 0 ] ||
        fail "the win paid $paid_coins coins, and the video $extra more"
}
check_challenge() {
    local won coins
    won=$(saved challenge-data) coins=$(saved user-coin)
    if [ "$won" = "" ] || [ "$won" = absent ]; then
        [ "$coins" = 0 ] || fail "nothing is won, and $coins coins are paid"
        echo before
    elif [ "$won" = 0:0 ] && [ "$coins" -gt 0 ]; then
        echo after
    else
        fail "the challenge data reads '$won' with $coins coins"
    fi
}

# The seventh day of a later week: 7,000 coins and 7 hearts, claimed without a video.
script_daily() {
    printf 'set FORCE_PLAY_BEGIN 0\nset map-level 9\nset daily-rewards-count 5\nset daily-rewards-first7day 0\n'
    printf 'launch\nuntil shown daily-reward\n'
    printf 'halt after %d saves\nuntil shown daily-reward/button-claim\ntap daily-reward/button-claim\nwait 4\n' "$1"
}
check_daily() {
    local day coins hearts
    day=$(saved daily-rewards-count) coins=$(saved user-coin) hearts=$(saved user-heart)
    if [ "$day" = 5 ] && [ "$coins" = 0 ] && [ "$hearts" = 3 ]; then echo before; return; fi
    if [ "$day" = 6 ] && [ "$coins" = 7000 ] && [ "$hearts" = 10 ]; then echo after; return; fi
    fail "day $day is claimed with $coins coins and $hearts hearts"
}

# A spin is spent, and its slice paid: coins, hearts or a weapon.
# The daily reward is claimed on the game's calendar, which begins at noon on 1 March 2027.
script_spin() {
    printf 'set FORCE_PLAY_BEGIN 0\nset map-level 9\nset daily-rewards-time "1803902400"\nlaunch\nuntil scene Main\n'
    printf 'wait 6\nhalt after %d saves\ntap button-lucky-spin\nwait 1\ntap lucky-spin/button-spin\nwait 9\n' "$1"
}
check_spin() {
    local spins prize
    spins=$(saved spin-quantity) prize="$(saved user-coin) $(saved user-heart) $(saved unlock-weapons)"
    if [ "$spins" = 1 ] && [ "$prize" = "0 3 1" ]; then echo before; return; fi
    if [ "$spins" = 0 ] && [ "$prize" != "0 3 1" ]; then echo after; return; fi
    fail "$spins spins are left, with coins, hearts and weapons '$prize'"
}

# At home with 2,000 coins: the price of a decoration or a weapon is paid, and what it buys is owned.
shop() {
    printf 'set FORCE_PLAY_BEGIN 0\nset map-level 9\nset user-coin 2000\nset daily-rewards-time "1803902400"\nlaunch\n'
    printf 'until scene Main\nwait 6\nhalt after %d saves\n%b\n' "$1" "$2"
}
bought() {
    local coins owned
    coins=$(saved user-coin) owned=$(saved "$1")
    if [ "$coins" = 2000 ] && [ "$owned" = "$2" ]; then echo before; return; fi
    if [ "$coins" -lt 2000 ] && [ "$owned" = "$3" ]; then echo after; return; fi
    fail "$coins coins are left, and $1 reads '$owned'"
}
script_decoration() { shop "$1" 'tap button-theme\nwait 0.6\ntap items/curtains\ntap cells/gingham\ntap control/button-buy\nwait 1'; }
check_decoration() { bought theme-unlock-curtains absent ,gingham; }
script_weapon() { shop "$1" 'tap button-skin\nwait 0.8\ntap tab-weapons/item-3\nwait 0.5\ntap tab-weapons/button-buy\nwait 1'; }
check_weapon() { bought unlock-weapons 1 1,3; }

flows=("$@")
[ ${#flows[@]} -gt 0 ] || flows=(door cage challenge daily spin decoration weapon)
for flow in "${flows[@]}"; do
    seen=""
    for ((n = 1; ; n++)); do
        rm -rf "$data"
        "script_$flow" $n >"$work/script"
        "$playtest" --data-dir "$data" run "$work/script" >"$work/printed" 2>&1 &
        pid=$!
        # Stopped, or ended: the script has no save left to halt after.
        until [ "$(ps -o stat= -p $pid 2>/dev/null | cut -c1)" = T ] || ! kill -0 $pid 2>/dev/null; do sleep 0.05; done
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid || fail "the script failed"
            [ "$(check_$flow)" = after ] || fail "the flow ended before its reward was stored"
            ! declare -F "final_$flow" >/dev/null || "final_$flow"
            break
        fi
        state=$(check_$flow)
        kill -KILL $pid
        { wait $pid; } 2>/dev/null || true
        [ "$(check_$flow)" = "$state" ] || fail "the kill changed the save"
        # Once paid, a flow stays paid.
        [ "$seen" != after ] || [ "$state" = after ] || fail "the save went back to before the reward"
        [ "$seen" = after ] || [ "$state" != after ] || paid_coins=$(saved user-coin)
        seen=$state
    done
    echo "ok: $flow, $((n - 1)) kills"
done
