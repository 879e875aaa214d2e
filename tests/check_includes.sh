#!/usr/bin/env bash
# Includes run one way: app -> game -> engine, and platform -> engine.
game='core|level|enemies|objects|bosses|challenge|home|services'
tools='packer|playtest'
status=0

forbid() {
    local includes=$1
    shift
    if grep -rnE "#include ($includes)" "$@"; then status=1; fi
}

forbid "\"($game|$tools|platform|app)/" src/engine
forbid "\"($game|$tools|app)/" src/platform
forbid "\"($tools|platform|app)/|<SDL|<box2d" src/{core,level,enemies,objects,bosses,challenge,home,services}
forbid "\"($tools)/" src/app
exit $status
