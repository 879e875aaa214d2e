#!/usr/bin/env bash
# Builds Stone Realm and runs its tests; needs no display or sound card.
# ./test.sh runs the presets release and sanitize; ./test.sh PRESET runs one.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh
install_packages all

[ $# -gt 0 ] || set -- release sanitize
for preset in "$@"; do
    configure "$preset" -DSTONE_TESTS=ON -DSTONE_WERROR="${CI:-false}"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
