# shellcheck shell=bash
# Sourced by the scripts that need a screen. Starts a virtual X server on a free display number,
# optionally a window manager or a Wayland compositor nested in it, and stops all of it, with
# whatever else was started on it, when the script exits.
#
#   display_start [WIDTHxHEIGHT [Xvfb options]]  the X server; exports DISPLAY. Called again, it
#                                                 stops the previous one and everything on it.
#   display_start_openbox                        a window manager on the X server
#   display_start_weston WIDTHxHEIGHT            weston nested in the X server; exports
#                                                 WAYLAND_DISPLAY and XDG_RUNTIME_DIR
#   display_track PID                            stop this process with the display
#   display_stop                                 stop everything now (also runs at exit; a
#                                                 script with an exit trap of its own calls it there)

display_pids=()
display_dir=

display_stop() {
    local i
    # The newest first: programs, then the window manager or compositor, the X server last.
    for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do
        kill "${display_pids[$i]}" 2>/dev/null || true
        wait "${display_pids[$i]}" 2>/dev/null || true
    done
    display_pids=()
    if [ -n "$display_dir" ]; then
        rm -rf "$display_dir"
        display_dir=
    fi
}
trap display_stop EXIT

display_track() {
    display_pids+=("$1")
}

# display_wait NAME LOG TEST PATH: waits up to ten seconds for [ TEST PATH ] to hold; if it never
# does, says that NAME did not start, shows its log and fails.
display_wait() {
    local name=$1 log=$2 test=$3 path=$4 _
    for _ in $(seq 100); do
        [ "$test" "$path" ] && return 0
        sleep 0.1
    done
    echo "$name did not start:" >&2
    cat "$log" >&2
    return 1
}

display_start() {
    display_stop
    display_dir=$(mktemp -d)
    chmod 700 "$display_dir"
    local geometry=${1:-1280x1024}
    shift || true
    # The X server picks a free display number and writes it out once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp "$@" \
        3>"$display_dir/number" >"$display_dir/xvfb.log" 2>&1 &
    display_track $!
    display_wait Xvfb "$display_dir/xvfb.log" -s "$display_dir/number" || return 1
    DISPLAY=:$(cat "$display_dir/number")
    export DISPLAY
}

display_start_openbox() {
    openbox >/dev/null 2>&1 &
    display_track $!
    # openbox gives no sign of being ready; a second is ample on a busy machine.
    sleep 1
}

# Nested in the X server, weston takes its keyboard and pointer as a seat. Qt 6.4's Wayland client
# fails on a compositor without a keyboard seat, such as weston's headless backend; Qt 6.8 does
# not, so the headless backend will do once Qt 6.4 is no longer built for.
display_start_weston() {
    local width=${1%x*} height=${1#*x} socket=tyrvane-$$
    export XDG_RUNTIME_DIR=$display_dir
    weston --backend=x11-backend.so --socket="$socket" --width="$width" --height="$height" \
        --idle-time=0 >"$display_dir/weston.log" 2>&1 &
    display_track $!
    display_wait weston "$display_dir/weston.log" -S "$XDG_RUNTIME_DIR/$socket" || return 1
    export WAYLAND_DISPLAY=$socket
}
