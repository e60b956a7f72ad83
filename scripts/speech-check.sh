#!/usr/bin/env bash
# Listens to the program as a blind user does: Orca reads it over a private accessibility bus on
# a virtual X server, and speech-dispatcher writes what would be spoken into a file instead of
# playing it (there is no sound card; ALSA's default device is a null one). The program is driven
# by the keyboard through xdotool, and what was spoken is compared with what must be heard
# (scripts/speech_check.py). On a failure the whole transcript is printed.
# Usage: scripts/speech-check.sh [BINARY]   (default build-tests/app/tyrvane)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build-tests/app/tyrvane}")
bash scripts/install-deps.sh --check speech
source scripts/lib/display.sh
display_start 1024x768

# Orca and speech-dispatcher read and write their settings under a home of their own, which goes
# with the display.
root=$(mktemp -d)
trap 'display_stop; rm -rf "$root"' EXIT
mkdir -p "$root"/{home,config/speech-dispatcher/modules,data,cache,runtime}
chmod 700 "$root/runtime"
spoken=$root/spoken.txt
: >"$spoken"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$root/home/.asoundrc"
cat >"$root/config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "de" "file"
LanguageDefaultModule "en" "file"
CONF
# The generic module runs this command for each piece of speech; it quotes the text itself.
cat >"$root/config/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericMaxChunkLength 100000
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "male1" "de"
AddVoice "en" "male1" "en"
CONF

export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data \
    XDG_CACHE_HOME=$root/cache XDG_RUNTIME_DIR=$root/runtime
export BINARY=$binary SPOKEN=$spoken
# The system Python, which has the Debian bindings. Everything lives in a private session bus.
dbus-run-session -- bash -euo pipefail -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    orca --replace >"$XDG_RUNTIME_DIR/orca.log" 2>&1 &
    orca=$!
    status=0
    /usr/bin/python3 scripts/speech_check.py || status=$?
    # Orca may take long to shut down, or hang doing it; it has nothing left to say.
    kill "$orca" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$orca" 2>/dev/null || true
    wait "$orca" 2>/dev/null || true
    # Orca started speech-dispatcher, which writes down its process.
    pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    if [ -s "$pidfile" ]; then kill "$(cat "$pidfile")" 2>/dev/null || true; fi
    kill "$bus" "$wm" 2>/dev/null || true
    wait "$bus" "$wm" 2>/dev/null || true
    exit "$status"
'
