#!/usr/bin/env bash
# Includes run one way: app -> game -> engine, and platform -> engine.
game='core|level|enemies|objects|bosses|challenge|home|services'
tools='packer|playtest'
status=0

# Run from anywhere but the top of the tree, the folders would be missing and nothing found to forbid.
forbid() {
    local includes=$1 folder
    shift
    for folder; do
        find "$folder" -name '*.cpp' -print -quit 2>/dev/null | grep -q . || { echo "no sources in $folder" && status=1; }
    done
    if grep -rnsE "#include ($includes)" "$@"; then status=1; fi
}

forbid "\"($game|$tools|platform|app)/" src/engine
forbid "\"($game|$tools|app)/" src/platform
forbid "\"($tools|platform|app)/|<SDL|<box2d" src/{core,level,enemies,objects,bosses,challenge,home,services}
forbid "\"($tools)/" src/app
exit $status
