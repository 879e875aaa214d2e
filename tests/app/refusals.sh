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

# damaged FILE PATTERN CHANGE...: an installation whose packed FILE has been damaged by the command CHANGE FILE.
damaged() {
    local file=$work/share/stone-realm/$1 pattern=$2
    shift 2
    rm -rf "$work/share"
    cp -r "$(dirname "$game")/../share" "$work/share"
    "$@" "$file"
    expect 1 "$pattern" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/bin/alone"
}
cut_short() { truncate -s 1000 "$1"; }
scrawl() { printf 'rubble' | dd of="$1" bs=1 seek=3000 conv=notrunc status=none; }
damaged library.pack "*/library.pack: it is not an archive" cut_short
damaged library.pack "*/library.pack: the archive is damaged" scrawl
damaged atlases/ui-1.pixels "*/atlases/ui-1.pixels is missing or damaged" cut_short
damaged bundles/levels "Cannot open */bundles/levels: it is not an archive. Please install the game again." cut_short
damaged bundles/levels "Cannot open */bundles/levels: the archive is damaged. *" scrawl
damaged bundles/scene-main "Cannot open */bundles/scene-main: it is empty. *" truncate -s 0
exit $result
