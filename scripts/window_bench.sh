#!/usr/bin/env bash
# window_bench.sh [GAME] [SECONDS]: plays the first level in a 1280x720 window of a virtual display, with the software
# OpenGL driver on two cores, and prints one line of JSON: frames a second, the share of frames later than 20 ms,
# the processor cores used, and the most memory held. The hero runs right and jumps, so that the view scrolls.
set -euo pipefail
game=${1:-build/release/bin/stone-realm}
seconds=${2:-30}
readonly width=1280 height=720 cores=0,1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# Notes the time of every buffer swap, which ends a frame.
cat >"$work/swaps.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* out;

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (!out) out = fopen(getenv("SWAP_TIMES"), "w");
    struct timespec before, now;
    clock_gettime(CLOCK_MONOTONIC, &before);
    swap(window);
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(out, "%.6f %.6f\n", now.tv_sec + now.tv_nsec / 1e9, (now.tv_sec - before.tv_sec) + (now.tv_nsec - before.tv_nsec) / 1e9);
    fflush(out);
}
EOF
cc -shared -fPIC -O2 -o "$work/swaps.so" "$work/swaps.c" -ldl

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/display.log" &
for _ in {1..100}; do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display") DBUS_SESSION_BUS_ADDRESS=disabled:

SWAP_TIMES="$work/swaps" LD_PRELOAD="$work/swaps.so" LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    taskset -c ${CORES:-$cores} "$game" --data-dir "$work/data" --size ${width}x${height} >"$work/printed" 2>&1 &
game_pid=$!

# The new player is taken straight into the first level.
for _ in {1..600}; do grep -qs LEVEL_START_0 "$work/data/analytics.jsonl" && break; sleep 0.1; done
sleep 3
xdotool search --name '^Stone Realm$' windowfocus >/dev/null 2>&1 || true
start_ticks=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
start_line=$(wc -l <"$work/swaps")
began=$(date +%s.%N)
xdotool keydown Right
for ((i = 0; i < seconds; i += 2)); do
    xdotool key space
    sleep 2
done
xdotool keyup Right
ended=$(date +%s.%N)
end_ticks=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
kill -TERM "$game_pid"
wait "$game_pid" || true

tail -n +$((start_line + 1)) "$work/swaps" | awk -v began="$began" -v ended="$ended" -v ticks=$((end_ticks - start_ticks)) \
    -v hz="$(getconf CLK_TCK)" -v peak="$peak_kb" '
    NR > 1 { gap = $1 - last; if (gap > 0.020) late++; frames++; swapping += $2 }
    { last = $1 }
    END {
        wall = ended - began
        printf "{\"fps\": %.1f, \"late_share\": %.3f, \"swap_ms\": %.1f, \"cores\": %.2f, \"peak_rss_mb\": %d}\n",
            frames / wall, late / frames, 1000 * swapping / frames, ticks / hz / wall, peak / 1024
    }'
