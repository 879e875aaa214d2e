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

# launch: plays for three seconds, then closes the game as its window would.
launch() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size 640x360 >"$work/printed" 2>&1 &
    sleep 3
    kill -TERM $!
    wait $! || fail "the game ended with status $?"
}
coins() { sqlite3 -readonly "file:$data/save.db?immutable=1" "SELECT value FROM settings WHERE key = 'user-coin'"; }

launch
sqlite3 "$data/save.db" "UPDATE settings SET value = 777 WHERE key = 'user-coin'"
head -c 2M /dev/zero >"$disk/filler" 2>/dev/null || true

launch
grep -q "^warning: Progress is not being saved: $data/save.db: " "$work/printed" ||
    fail "the game should say that progress is not being saved"
[ "$(coins)" = 777 ] || fail "the full disk cost the save its coins"

rm "$disk/filler"
launch
[ ! -s "$work/printed" ] || fail "with room again, the game should have nothing to say"
[ "$(coins)" = 777 ] || fail "the save was not loaded once there was room"
! compgen -G "$data/save.db.damaged-*" >/dev/null || fail "the save was taken for damaged"
echo "ok"
