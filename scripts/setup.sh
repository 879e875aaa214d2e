# Shared by run.sh and test.sh, which source it from the repository's root.

# install_packages [all]: installs what is missing for the game, or for the tests too.
install_packages() {
    local list='/^# Tests only/q' packages missing=() package as_root=()
    [ "${1:-}" = all ] && list=''
    packages=$(sed -e "$list" scripts/packages.txt | sed 's/#.*//')

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs the equivalents of:" $packages >&2
        return
    fi
    for package in $packages; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        echo "Could not install ${missing[*]}; trying to build without." >&2
}

# configure PRESET [CMAKE OPTIONS]: shows CMake's output only when it fails.
configure() {
    local output
    output=$(cmake --preset "$@" 2>&1) || { echo "$output" >&2; return 1; }
}
