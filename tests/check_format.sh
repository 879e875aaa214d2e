#!/usr/bin/env bash
set -euo pipefail
find src tools tests -name '*.h' -o -name '*.cpp' | xargs -P 4 -n 50 clang-format --dry-run --Werror
