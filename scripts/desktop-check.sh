#!/usr/bin/env bash
# Checks what a window manager and a dock learn from the program's windows under Xvfb and
# openbox: the window class named by the launcher, an icon name, fixed sizes without
# maximising or resizing, and every window wholly on a small screen at a large scale.
# Usage: scripts/desktop-check.sh [BINARY]   (default build-tests/app/tyrvane); with
# DESKTOP_SCREENSHOTS=DIR it keeps a screenshot of each small screen with both windows.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build-tests/app/tyrvane}")
bash scripts/install-deps.sh --check desktop
source scripts/lib/display.sh
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

start_desktop() { # WIDTHxHEIGHT
    display_start "$1"
    display_start_openbox
}

window_of() { # title
    xdotool search --sync --onlyvisible --name "$1" | tail -1
}

# The launcher's window class and an icon name for docks; fixed sizes for every window.
start_desktop 1024x768
"$binary" >/dev/null 2>&1 &
display_track $!
main=$(window_of 'TYRVANE')
wm_class=$(xprop -id "$main" WM_CLASS | sed 's/.*= //')
startup_class=$(sed -n 's/^StartupWMClass=//p' packaging/linux/example.tyrvane.Dedizavavoru.desktop)
echo "WM_CLASS $wm_class, launcher StartupWMClass $startup_class"
[[ "$wm_class" == *"\"$startup_class\"" ]] || fail "the window class is not the launcher's"
icon_name=$(xprop -id "$main" _NET_WM_ICON_NAME | sed 's/.*= //')
echo "_NET_WM_ICON_NAME $icon_name"
[ "$icon_name" != '""' ] && [ -n "$icon_name" ] || fail "no icon name"

check_fixed() { # window id, what
    local actions hints
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    local min max
    min=$(echo "$hints" | sed -n 's/.*minimum size: //p')
    max=$(echo "$hints" | sed -n 's/.*maximum size: //p')
    echo "$2: minimum $min, maximum $max, allowed: $(echo "$actions" | grep -o '_NET_WM_ACTION_[A-Z_]*' | sed 's/_NET_WM_ACTION_//' | tr '\n' ' ')"
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "$2 is not fixed in size"
    if echo "$actions" | grep -q -e MAXIMIZE -e RESIZE; then fail "$2 can be maximised or resized"; fi
}
check_fixed "$main" "main window"
xdotool windowactivate --sync "$main" key alt
sleep 0.3
xdotool key Return
check_fixed "$(window_of Charakterinformation)" "information window"
xdotool key Escape
sleep 0.5
# Shift+Tab twice from "zurücksetzen" reaches "Hilfe", whose message box is a dialog.
xdotool windowactivate --sync "$main" key --delay 50 shift+Tab shift+Tab space
sleep 1
box=$(xdotool search --onlyvisible --name '^Tyrvane-Dedizavavoru$' | tail -1 || true)
if [ -n "$box" ]; then
    check_fixed "$box" "message box"
    xdotool key Return
else
    fail "the help message did not open"
fi

# On a small screen at a large scale every window lies wholly on the screen, title bar included:
# a window that would not fit scrolls its client area.
frame_geometry() { # window id: the frame's x y width height
    local frame
    frame=$(xwininfo -id "$1" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    xwininfo -id "$frame" | sed -n -e 's/.*Absolute upper-left [XY]: *\(-\?[0-9]*\)/\1/p' \
        -e 's/^  Width: \([0-9]*\)/\1/p' -e 's/^  Height: \([0-9]*\)/\1/p' | tr '\n' ' '
}
check_on_screen() { # window id, what, screen WIDTHxHEIGHT
    local x y w h
    read -r x y w h <<<"$(frame_geometry "$1")"
    echo "$2 on $3: frame ${w}x$h at $x,$y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${3%x*}" ] &&
        [ $((y + h)) -le "${3#*x}" ] || fail "$2 does not fit on $3"
}
for case in "800x600 1" "800x600 1.5" "800x600 2" "1024x768 1.75" "1600x1200 3"; do
    read -r screen scale <<<"$case"
    start_desktop "$screen"
    QT_SCALE_FACTOR=$scale "$binary" >/dev/null 2>&1 &
    display_track $!
    main=$(window_of 'TYRVANE')
    sleep 0.5
    check_on_screen "$main" "main window at scale $scale" "$screen"
    xdotool windowactivate --sync "$main" key alt
    sleep 0.3
    xdotool key Return
    check_on_screen "$(window_of Charakterinformation)" "information window at scale $scale" "$screen"
    [ -z "${DESKTOP_SCREENSHOTS:-}" ] || import -window root "$DESKTOP_SCREENSHOTS/$screen-$scale.png"
    xdotool key Escape
done

[ "$failures" -eq 0 ] && echo "desktop check: all passed"
exit "$failures"
