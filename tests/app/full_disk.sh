#!/usr/bin/env bash
# full_disk.sh GAME: the real program, its data folder on a small file system of its own. Started on a full disk, it
# says that progress is not being saved and leaves the save as it was; once there is room, it loads that save and
# saves again. Needs the right to mount a file system, and is skipped (status 77) without it.
set -euo pipefail
game=$1
work=$(mktemp -d)
disk=$work/disk data=$work/disk/data
mkdir "$disk"
if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
    rm -rf "$work"
    echo "skipped: cannot mount a file system"
    exit 77
fi
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$disk"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/printed" || true
    exit 1
}

# launch CHECK...: plays until CHECK holds, then closes the game as its window would.
launch() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size 640x360 >"$work/printed" 2>&1 &
    local pid=$! tenths=0
    until "$@"; do
        kill -0 $pid 2>/dev/null || fail "the game ended by itself, waiting for: $*"
        ((++tenths < 300)) || fail "after 30 s, still waiting for: $*"
        sleep 0.1
    done
    kill -TERM $pid
    wait $pid || fail "the game ended with status $?"
}
stored() { sqlite3 -readonly -cmd '.timeout 2000' "$data/save.db" "SELECT value FROM settings WHERE key = '$1'" 2>/dev/null; }
coins() { sqlite3 -readonly "file:$data/save.db?immutable=1" "SELECT value FROM settings WHERE key = 'user-coin'"; }
holds() { [ -n "$(stored "$1")" ]; }
printed() { grep -q "$1" "$work/printed"; }
saved_since() { [ "$(stored last-time-access)" != "$1" ]; }

launch holds user-coin
sqlite3 "$data/save.db" "UPDATE settings SET value = 777 WHERE key = 'user-coin'"
head -c 2M /dev/zero >"$disk/filler" 2>/dev/null || true

launch printed "^warning: Progress is not being saved: $data/save.db: "
[ "$(coins)" = 777 ] || fail "the full disk cost the save its coins"

rm "$disk/filler"
launch saved_since "$(stored last-time-access)"
[ ! -s "$work/printed" ] || fail "with room again, the game should have nothing to say"
[ "$(coins)" = 777 ] || fail "the save was not loaded once there was room"
! compgen -G "$data/save.db.damaged-*" >/dev/null || fail "the save was taken for damaged"
echo "ok"
