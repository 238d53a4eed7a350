#!/bin/sh
# Compiles the sample project with the built-in compiler, opens the help file
# in Wine's help viewer on a virtual display and follows one jump by a click.
# Passes when
#   - a window named after the help title appears and no error box does,
#   - the contents topic shows its green hotspots,
#   - a click on the hotspot "formatting text" brings up the topic "Formatting
#     text", and the viewer still shows no error box.
# Skips (exit 77) when wine, Xvfb, xdotool or ImageMagick is missing.
#   open_in_viewer.sh TALDRIN_BUILD EXAMPLES_DIR
set -u
build="$1"
examples="$2"
for tool in wine wineserver Xvfb xdotool import convert flock timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
viewer_pid=""
display=""
# One prefix for every run keeps the slow first set-up to the first run; the
# lock below keeps runs from other working copies out of it meanwhile, since
# the clean-up stops every Wine process of the prefix.
export WINEPREFIX="${TMPDIR:-/tmp}/taldrin-wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null
    [ -n "$display" ] && DISPLAY="$display" timeout 10 wineserver -k 9>&- 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

exec 9>"$WINEPREFIX.lock"
flock -w 120 9 || { echo "the Wine prefix stays locked by another run"; exit 1; }

cp "$examples/Guide.qel" "$examples/Guide.bmp" "$work/"
printf 'Arial\nCourier New\nTimes New Roman\n' > "$work/fonts.txt"
"$build" --fonts "$work/fonts.txt" compile "$work/Guide.qel" || { echo "compile failed"; exit 1; }

# Xvfb picks a free display itself, so runs of other programs on fixed display
# numbers neither collide with this one nor put their windows into our shots.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 9>&- &
xvfb_pid=$!
for _ in $(seq 1 50); do
    [ -s "$work/display" ] && break
    sleep 0.2
done
[ -s "$work/display" ] || { echo "the virtual display did not start"; exit 1; }
display=":$(head -n 1 "$work/display")"
export DISPLAY="$display"

[ -d "$WINEPREFIX" ] || timeout 300 wineboot -i >/dev/null 2>&1 9>&-
timeout 120 wine winhlp32 -i Contents "Z:$(echo "$work/Guide.HLP" | tr '/' '\\')" >/dev/null 2>&1 9>&- &
viewer_pid=$!

# Screen shots are PPM files in the work folder; ImageMagick counts and finds
# pixels of one exact colour by turning that colour white and all else black.
take_shot() { # take_shot NAME
    timeout 20 import -window root -depth 8 "$work/$1.ppm" 2>/dev/null
}
colour_mask() { # colour_mask NAME #RRGGBB [OPERATIONS...] FORMAT
    shot="$work/$1.ppm"
    colour="$2"
    shift 2
    timeout 20 convert "$shot" -fill black +opaque "$colour" -fill white -opaque "$colour" "$@" info: 2>/dev/null
}
count_colour() { # count_colour NAME #RRGGBB
    n=$(colour_mask "$1" "$2" -format '%[fx:round(mean*w*h)]')
    echo "${n:-0}"
}
# The first pixel of a colour, top row first, as "x y".
first_pixel() { # first_pixel NAME #RRGGBB
    box=$(colour_mask "$1" "$2" -format '%@')
    y=${box##*+}
    row=$(colour_mask "$1" "$2" -crop "1024x1+0+$y" +repage -format '%@')
    x=${row%+*}
    echo "${x##*+} $y"
}
window_names() {
    for w in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
        xdotool getwindowname "$w" 2>/dev/null
    done
}
fail_on_error_box() { # fail_on_error_box WHEN
    names=$(window_names)
    echo "windows $1: $(echo "$names" | tr '\n' '|')"
    if echo "$names" | grep -qi "error"; then
        echo "the viewer shows an error $1"
        exit 1
    fi
}

found=""
for _ in $(seq 1 60); do
    found=$(xdotool search --onlyvisible --name "Taldrin Guide" 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    sleep 1
done
if [ -z "$found" ]; then
    echo "no viewer window named after the help title"
    exit 1
fi

# The viewer draws hotspot text and its underline in pure green (0x008000).
# The first such pixel on the screen, top row first, belongs to the first
# hotspot of the contents topic, "formatting text", whatever the fonts; a
# glyph's top and the underline both lie inside the hotspot's rectangle.
green=0
for _ in $(seq 1 20); do
    take_shot before
    green=$(count_colour before "#008000")
    [ "$green" -gt 0 ] && break
    sleep 0.5
done
fail_on_error_box "on opening"
echo "the viewer opened the help file"
if [ "$green" -eq 0 ]; then
    echo "the contents topic shows no hotspot"
    exit 1
fi

# "Formatting text" writes words in pure red and pure blue; the contents topic
# has neither, so their appearance shows the viewer followed the jump (the
# window title stays the help title whatever the topic).
red_before=$(count_colour before "#FF0000")
blue_before=$(count_colour before "#0000FF")
if [ "$red_before" -ne 0 ] || [ "$blue_before" -ne 0 ]; then
    echo "the contents topic already shows red or blue; the jump cannot be told"
    exit 1
fi

spot=$(first_pixel before "#008000")
x=$((${spot% *} + 2))
y=$((${spot#* } + 1))
echo "clicking the hotspot at $x,$y"
timeout 10 xdotool mousemove --sync "$x" "$y" click 1

red=0
blue=0
for _ in $(seq 1 20); do
    sleep 0.5
    take_shot after
    red=$(count_colour after "#FF0000")
    blue=$(count_colour after "#0000FF")
    [ "$red" -gt 0 ] && [ "$blue" -gt 0 ] && break
done
fail_on_error_box "after the click"
if [ "$red" -eq 0 ] || [ "$blue" -eq 0 ]; then
    echo "the click did not bring up \"Formatting text\" (red pixels $red, blue pixels $blue)"
    exit 1
fi
echo "the jump brought up \"Formatting text\" (red pixels $red, blue pixels $blue)"
exit 0
