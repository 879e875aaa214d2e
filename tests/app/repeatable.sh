#!/usr/bin/env bash
# Two processes with one seed play a level alike, down to every position that the pilot reports.
set -euo pipefail
play() { "$1" --seed 5 --trace level meadow-2 2>&1; }
first=$(play "$1")
second=$(play "$1")
diff <(echo "$first") <(echo "$second")
