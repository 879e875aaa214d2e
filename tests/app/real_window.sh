#!/usr/bin/env bash
# real_window.sh GAME: plays the real program in a window of a virtual display, with real keys and clicks; then, with a
# window manager, asks for a window larger than the screen and minimises it.
# Every step waits for its effect, on the screen, in the log or in the data folder, so a slow machine only takes longer.
set -euo pipefail
game=$1
readonly width=640 height=360 patience=120
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    tail -n 40 "$work/printed" "$work/data/game.log" "$work/display.log" || true
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        kill -0 "$watched" 2>/dev/null || fail "the program ended before $what"
        [ $SECONDS -lt $deadline ] || fail "waited in vain until $what"
        sleep 0.1
    done
    echo "ok: $what"
}

# row Y: the pixels of one row of the screen, one a line. The display's file ends with them, four bytes each.
row() { tail -c $(((height - $1) * width * 4)) "$work/Xvfb_screen0" | od -An -v -tx4 -w4 -N $((width * 4)) || true; }
ground() { row $((height - 4)); }
ground_differs_from() { [ "$(ground)" != "$1" ]; }

# The ground has many colours, unlike the curtain before it, and stands still while the hero does.
ground_is_at_rest() {
    local before
    before=$(ground)
    sleep 1
    [ "$(sort -u <<<"$before" | wc -l)" -gt 8 ] && ! ground_differs_from "$before"
}

saved() { sqlite3 -readonly "$work/data/save.db" "SELECT value FROM settings WHERE key = '$1'" 2>/dev/null; }
click() { xdotool mousemove "$1" "$2" click 1; }

# A click may come before the panel has opened, and is then made again.
music_is_switched_off() {
    click 244 155
    for _ in {1..30}; do
        [ "$(saved music-setting)" = 0 ] && return
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/display.log" &
watched=$! server=$!
await "the display is up" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
# Otherwise libdbus tries to start a desktop's message bus on this display, and leaks when it cannot.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# As on a machine without a sound card, whatever this one has.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa AUDIODEV=none-such \
    "$game" --data-dir "$work/data" --size ${width}x${height} >"$work/printed" 2>&1 &
watched=$!
await "the first level starts" grep -qs LEVEL_START_0 "$work/data/analytics.jsonl"
xdotool search --name '^Stone Realm$' windowfocus || fail "no window has the game's title"
await "the level is shown" ground_is_at_rest

before=$(ground)
xdotool keydown Right
await "the right key runs the hero far enough to scroll the view" ground_differs_from "$before"
xdotool keyup Right

click 608 32
await "the mouse pauses the game and switches the music off" music_is_switched_off

# SDL turns this signal into the event that the window's close button sends.
kill -TERM "$watched"
wait "$watched" || fail "the game ended with status $?"
[ "$(saved user-heart)" = 3 ] || fail "the save does not hold the new player"
[ "$(cut -d: -f1-2 "$work/printed")" = "warning: No sound device, so the game is silent" ] ||
    fail "the game should print one line, about the sound"

# A desktop: its window manager minimises windows, and frames them.
watched=$server
openbox --startup "touch $work/desktop" >"$work/desktop.log" 2>&1 &
await "the window manager is up" test -e "$work/desktop"
logged() { grep -qs "$1" "$work/data/game.log"; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa AUDIODEV=none-such \
    "$game" --data-dir "$work/data" --size 16384x16384 >"$work/printed" 2>&1 &
watched=$!
window_is_shown() { xdotool search --name '^Stone Realm$' >/dev/null; }
await "a window is shown" window_is_shown
window=$(xdotool search --name '^Stone Realm$')
grep -q "^warning: A window of 16384x16384 does not fit on the screen: it is held to the ${width}x$height" "$work/printed" ||
    fail "the game should say that it made the window smaller"
# Its frame's title bar too, which comes after the window.
on_screen() {
    local geometry
    geometry=$(xwininfo -id "$window")
    local x y w h
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    w=$(sed -n 's/.*Width: *//p' <<<"$geometry")
    h=$(sed -n 's/.*Height: *//p' <<<"$geometry")
    [ "$x" -gt 0 ] && [ "$y" -gt 0 ] && [ $((x + w)) -le $width ] && [ $((y + h)) -le $height ]
}
await "the framed window fits on the screen" on_screen
# The frame's border now lies over the bottom rows.
drawn() { [ "$(row $((height / 2)) | sort -u | wc -l)" -gt 8 ]; }
await "the game draws its screen" drawn

xdotool windowminimize "$window"
await "the minimised game is held" logged "Out of sight: the game is held"
sleep 1
xdotool windowactivate "$window"
await "the game goes on when its window comes back" logged "In sight again: the game goes on"
await "the game draws its screen again" drawn
kill -TERM "$watched"
wait "$watched" || fail "the game ended with status $?"
