#!/usr/bin/env bash
# Installs the Debian packages Taldrin needs, only those that are missing.
# Sourced by ./run and ./test.
taldrin_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
                  libbenchmark-dev unrtf fonts-dejavu-core
                  # Faces with the widths of the Windows fonts help files name.
                  fonts-liberation fonts-crosextra-carlito fonts-crosextra-caladea
                  # The desktop entry check, the virtual display of ./run and the
                  # tests, the package's dependency lookup, and Wine's help viewer,
                  # which opens the compiled sample in a test.
                  desktop-file-utils xvfb xauth xdotool dpkg-dev wine
                  # Screen shots in which that test finds and checks coloured text.
                  imagemagick)

taldrin_install_missing() {
    local missing=()
    local p
    for p in "${taldrin_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
