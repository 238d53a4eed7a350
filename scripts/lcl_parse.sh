#!/usr/bin/env bash
# Parses every unit of the Lazarus Component Library (Debian's lazarus-src)
# with "taldrin-build delphi" and reports how many parsed without error,
# followed by the failures and their messages.
#
#   scripts/lcl_parse.sh [PATH/TO/taldrin-build]
#
# Without an argument the first taldrin-build found in a build folder of the
# checkout is used. lazarus-src is installed with apt-get when it is missing.
set -uo pipefail
cd "$(dirname "$0")/.."

builder="${1:-}"
if [ -z "$builder" ]; then
    for candidate in build-delphi build-release build-test build-dev; do
        if [ -x "$candidate/bin/taldrin-build" ]; then
            builder="$candidate/bin/taldrin-build"
            break
        fi
    done
fi
if [ -z "$builder" ] || [ ! -x "$builder" ]; then
    echo "lcl_parse: no taldrin-build found; build one or name it as the first argument" >&2
    exit 2
fi

if ! dpkg-query -W -f='${Status}' lazarus-src 2>/dev/null | grep -q "install ok installed"; then
    echo "Installing lazarus-src"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends lazarus-src >/dev/null
fi
lcl="$(ls -d /usr/lib/lazarus/*/lcl 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$lcl" ]; then
    echo "lcl_parse: the LCL sources were not found under /usr/lib/lazarus" >&2
    exit 2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
units=0
parsed=0
programs=0
failures="$scratch/failures.txt"
: >"$failures"
while IFS= read -r -d '' unit; do
    if "$builder" delphi "$unit" -o "$scratch/tree.txt" 2>"$scratch/error.txt"; then
        units=$((units + 1))
        parsed=$((parsed + 1))
    elif grep -q "is no unit" "$scratch/error.txt"; then
        programs=$((programs + 1)) # a program or package source, not a unit
    else
        units=$((units + 1))
        echo "${unit#"$lcl"/}: $(head -n 1 "$scratch/error.txt")" >>"$failures"
    fi
done < <(find "$lcl" -type f \( -name '*.pas' -o -name '*.pp' \) -print0 | sort -z)

echo "LCL in $lcl"
echo "$parsed of $units units parsed without error ($programs program or package sources passed over)"
if [ -s "$failures" ]; then
    echo "Failures:"
    cat "$failures"
fi
