#!/bin/sh
# Compiles the sample project with the built-in compiler and opens the help
# file in Wine's help viewer on a virtual display. Passes when a window named
# after the help title appears and no error box does. Skips (exit 77) when
# wine, Xvfb or xdotool is missing.
#   open_in_viewer.sh TALDRIN_BUILD EXAMPLES_DIR
set -u
build="$1"
examples="$2"
for tool in wine Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=":$((90 + $$ % 100))"
xvfb_pid=""
viewer_pid=""
export WINEPREFIX="${TMPDIR:-/tmp}/taldrin-wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null
    DISPLAY="$display" wineserver -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cp "$examples/Guide.qel" "$examples/Guide.bmp" "$work/"
printf 'Arial\nCourier New\nTimes New Roman\n' > "$work/fonts.txt"
"$build" --fonts "$work/fonts.txt" compile "$work/Guide.qel" || { echo "compile failed"; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display"
[ -d "$WINEPREFIX" ] || timeout 300 wineboot -i >/dev/null 2>&1
wine winhlp32 "Z:$(echo "$work/Guide.HLP" | tr '/' '\\')" >/dev/null 2>&1 &
viewer_pid=$!

found=""
for _ in $(seq 1 90); do
    found=$(xdotool search --name "Taldrin Guide" 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    sleep 1
done
sleep 2
names=$(for w in $(xdotool search --onlyvisible --name "." 2>/dev/null); do xdotool getwindowname "$w"; done)
echo "windows: $names"
if [ -z "$found" ]; then
    echo "no viewer window named after the help title"
    exit 1
fi
if echo "$names" | grep -qi "error"; then
    echo "the viewer shows an error"
    exit 1
fi
echo "the viewer opened the help file"
exit 0
