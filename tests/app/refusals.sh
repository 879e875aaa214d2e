#!/usr/bin/env bash
# refusals.sh GAME: when the real program cannot run, it says why in one line and ends with a failing status.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
result=0

# expect STATUS PATTERN COMMAND...
expect() {
    local status=$1 pattern=$2 printed
    shift 2
    printed=$(timeout 120 "$@" --data-dir "$work/data" 2>&1)
    [[ $? = "$status" && $printed = "stone-realm: "$pattern && $printed != *$'\n'* ]] && return
    printf 'FAILED: %s\nshould end with status %s and the line "%s", but printed:\n%s\n' "$*" "$status" "$pattern" "$printed"
    result=1
}

expect 2 '*--no-such-option*' "$game" --no-such-option
expect 2 '--size: *' "$game" --size big
expect 1 'cannot open a window: there is no display' "$game"

mkdir "$work/bin"
cp "$game" "$work/bin/alone"
expect 1 "*$work/share/stone-realm*" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/bin/alone"
exit $result
