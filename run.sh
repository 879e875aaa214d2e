#!/usr/bin/env bash
# Builds Stone Realm and starts it. Options go to the game: [--data-dir DIR] [--size WxH] [--fullscreen] [--developer]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source scripts/setup.sh
    install_packages
    configure release -DSTONE_TESTS=OFF
    cmake --build --preset release --target stone-realm assets
)
exec "$root/build/release/bin/stone-realm" "$@"
