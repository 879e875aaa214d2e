#!/usr/bin/env bash
# kills.sh GAME [KILLS [LONGEST [SEED [PILOT]]]]: kills the real program, KILLS times (100), at random moments of a life
# of up to LONGEST seconds (20) of random keys and clicks, from start-up through the home screen and levels to purchases.
# Given the playtest program, a quarter of the lives are instead the pilot's campaign, which ends levels and buys weapons
# far sooner than random keys do, through the same save. Each kill must leave the save as it was the moment before:
# every completed flush in it, and nothing torn. Each next start must then load that save, with nothing in the log to
# say otherwise.
set -euo pipefail
game=$1 kills=${2:-100} longest=${3:-20} seed=${4:-$$} pilot=${5:-}
RANDOM=$seed
readonly width=640 height=360
work=$(mktemp -d)
data=$work/data save=$work/data/save.db
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED at kill $round (seed $seed): $1"
    # The seed draws the same saves, moments and keys again; what the game does within a moment may still differ.
    echo "to replay up to this kill: $0 $game $round $longest $seed${pilot:+ $pilot}"
    tail -n 20 "$work/printed" "$data/game.log" 2>/dev/null || true
    exit 1
}

# Rows as key, kind and value, in order; nothing for a save that is not there yet.
rows() {
    [ -e "$save" ] || return 0
    sqlite3 "$@" -cmd '.timeout 2000' "$save" "SELECT key, typeof(value), value FROM settings ORDER BY key"
}

# prepare ROUND: the save to start from. Mostly what the last kill left; now and then a new player, or a rich one far
# into the game, sent home where purchases are or into a level where monsters end it. A marker shows whether the next
# start kept the save.
prepare() {
    case $((RANDOM % 8)) in
    0) rm -rf "$data" && return ;;
    1 | 2)
        mkdir -p "$data"
        sqlite3 "$save" "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);
            INSERT OR REPLACE INTO settings VALUES ('FORCE_PLAY_BEGIN', $((RANDOM % 2))), ('user-coin', 900000), ('user-heart', 50),
            ('spin-quantity', 3), ('key-quantity', 3), ('map-level', $((RANDOM % 40)))" ;;
    esac
    [ -e "$save" ] && sqlite3 "$save" "INSERT OR REPLACE INTO settings VALUES ('kill-marker', $1)"
    return 0
}

# play PID SECONDS: random keys and clicks until the moment comes.
play() {
    local until=$((SECONDS + $2)) keys=(Right Right Left Up space Down) key
    xdotool search --sync --limit 1 --name '^Stone Realm$' windowfocus >/dev/null 2>&1 &
    while [ $SECONDS -lt $until ] && kill -0 "$1" 2>/dev/null; do
        key=${keys[RANDOM % ${#keys[@]}]}
        case $((RANDOM % 4)) in
        0) xdotool mousemove $((RANDOM % width)) $((RANDOM % height)) click 1 ;;
        1) xdotool keyup "$key" ;;
        *) xdotool keydown "$key" ;;
        esac 2>/dev/null || true
        sleep 0.$((RANDOM % 4 + 1))
    done
    xdotool keyup Right Left Up space Down 2>/dev/null || true
}

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/display.log" &
until [ -s "$work/display" ]; do sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled:

for ((round = 1; round <= kills; round++)); do
    piloted=$((${#pilot} > 0 && RANDOM % 4 == 0))
    # The pilot's campaign begins with a new player.
    if ((piloted)); then rm -rf "$data"; else prepare $round; fi
    marked=$(rows | grep -c '^kill-marker|integer|' || true)

    # A third of the kills fall into the first two seconds, where the save is opened and the first scene loads.
    life_ms=$((RANDOM % 3 == 0 ? RANDOM % 2000 : RANDOM % (longest * 1000)))
    if ((piloted)); then
        "$pilot" --data-dir "$data" campaign >"$work/printed" 2>&1 &
        pid=$!
        sleep $((life_ms / 1000))
    else
        SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size ${width}x${height} \
            >"$work/printed" 2>&1 &
        pid=$!
        play $pid $((life_ms / 1000))
    fi
    sleep "$(printf '0.%03d' $((life_ms % 1000)))"
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid || fail "the game ended by itself with status $?"
        ((piloted)) || fail "the game ended by itself"  # the pilot may win the campaign first
    fi

    # Stopped, the game can complete no flush between the look and the kill.
    kill -STOP $pid 2>/dev/null || true
    before=$(rows -readonly) || fail "the save cannot be read while the game is stopped"
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true

    after=$(rows) || fail "the save cannot be read after the kill"
    [ "$after" = "$before" ] || fail "the kill changed the save: $(diff <(echo "$before") <(echo "$after") | head -20)"
    [ "$marked" = 0 ] || grep -q "^kill-marker|integer|$round$" <<<"$after" ||
        fail "the start after the last kill did not keep the save"
    ! compgen -G "$save.damaged-*" >/dev/null || fail "a save was found damaged"
    if grep -E '^ *[0-9.]+ (warning|error|fatal):' "$data/game.log" 2>/dev/null; then fail "the log has a complaint"; fi
    echo "ok: kill $round after $life_ms ms of $( ((piloted)) && echo the pilot || echo play), $(grep -c . <<<"$after") rows, map level $(grep '^map-level|' <<<"$after" | cut -d'|' -f3), $(cat "$data"/analytics.jsonl* 2>/dev/null | wc -l) events"
done
