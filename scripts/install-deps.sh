#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 or 13) that building and running the program need,
# and those of the named checks. The other scripts install nothing: each checks its packages
# with --check and names the command that installs them.
#
# Usage: scripts/install-deps.sh [--check] [SET | PACKAGE]...
#   SET: tests, display, a11y, speech, desktop, wayland, screenshots, sanitize, fuzz, bench, startup,
#   rich-fonts, deb, package, format, debian13, ci (every set but rich-fonts); any other word is a
#   package name.
set -euo pipefail

check=no
if [ "${1:-}" = --check ]; then
    check=yes
    shift
fi

# The clang runtime that the sanitizers and libFuzzer need has the release's clang version in its name (14 on
# Debian 12, 19 on 13). Without clang installed, the package lists tell which clang comes.
add_clang_runtime() {
    local version
    if command -v clang >/dev/null; then
        version=$(clang -dumpversion | cut -d. -f1)
    elif [ "$check" = yes ]; then
        return 0 # clang itself is reported missing
    else
        [ -n "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -print -quit)" ] || apt-get update
        version=$(apt-cache depends clang | sed -n 's/.*Depends: clang-\([0-9]*\)$/\1/p' | head -1)
    fi
    packages+=("libclang-rt-${version:?no clang in the package lists}-dev")
}

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev libfontconfig-dev
    fonts-liberation fonts-urw-base35)
add_set() {
    case $1 in
    display) packages+=(xvfb) ;;
    a11y) add_set display && packages+=(openbox xdotool dbus at-spi2-core python3-pyatspi) ;;
    # A screen reader that speaks into a file: speech-dispatcher's generic module writes the text.
    speech) add_set a11y && packages+=(orca speech-dispatcher espeak-ng python3) ;;
    desktop) add_set display && packages+=(openbox xdotool x11-utils) ;;
    # gdb shows where a suite that hangs on the compositor waits.
    wayland) add_set display && packages+=(weston python3 gdb) ;;
    screenshots) add_set display && packages+=(openbox xdotool imagemagick qt6-gtk-platformtheme) ;;
    sanitize | fuzz) packages+=(clang) && add_clang_runtime ;;
    # The test command builds with clang and also compiles the benchmarks, so that they keep
    # building; the font set's test needs a desktop's font and a character the program's fonts
    # lack, which DejaVu has.
    tests) packages+=(clang libbenchmark-dev libxcb-damage0-dev pkg-config fonts-dejavu-core) ;;
    # Running them: bench/figures.py turns their output into figures.
    bench) add_set tests && packages+=(python3) ;;
    # xcalc (x11-apps) is the calculator the start-up goal names; xfonts-base holds its fonts.
    startup) add_set bench && add_set display && packages+=(x11-apps xfonts-base) ;;
    # A desktop with Debian's usual font set, for measuring the start-up there.
    rich-fonts) packages+=(fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-noto-ui-core
        fonts-noto-color-emoji fonts-cantarell fonts-dejavu-extra) ;;
    # Building the Debian package (dpkg-shlibdeps finds its library dependencies), and checking it.
    deb) packages+=(file dpkg-dev) ;;
    package) add_set deb && packages+=(desktop-file-utils appstream lintian fakeroot) ;;
    format) packages+=(clang-format) ;;
    debian13) packages+=(debootstrap rsync) ;;
    ci) for set in a11y speech desktop wayland screenshots sanitize fuzz bench startup package format debian13; do
        add_set "$set"
    done ;;
    *) packages+=("$1") ;;
    esac
}
for word in "$@"; do
    add_set "$word"
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$check" = yes ]; then
    echo "missing packages: ${missing[*]}" >&2
    echo "install them with: bash scripts/install-deps.sh $*" >&2
    exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
