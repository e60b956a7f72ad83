#!/usr/bin/env bash
# Validates the desktop files, builds the Debian package, compares a staged install with the
# expected file list and checks the package with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check package
desktop-file-validate packaging/linux/*.desktop
appstreamcli validate --no-net packaging/linux/*.metainfo.xml
bash scripts/package.sh
stage=$(mktemp -d)
DESTDIR="$stage" cmake --install build-package --prefix /usr >/dev/null
expected="usr/bin/tyrvane
usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tyrvane/command_line.so
usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tyrvane/window.so
usr/share/bash-completion/completions/tyrvane
usr/share/applications/example.tyrvane.Dedizavavoru.desktop
usr/share/doc/tyrvane/changelog.gz
usr/share/doc/tyrvane/copyright
usr/share/icons/hicolor/128x128/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/16x16/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/24x24/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/256x256/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/32x32/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/48x48/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/64x64/apps/example.tyrvane.Dedizavavoru.png
usr/share/icons/hicolor/scalable/apps/example.tyrvane.Dedizavavoru.svg
usr/share/man/man1/tyrvane.1.gz
usr/share/metainfo/example.tyrvane.Dedizavavoru.metainfo.xml"
actual=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
rm -rf "$stage"
if [ "$actual" != "$(echo "$expected" | LC_ALL=C sort)" ]; then
    echo "staged install differs from the expected file list:"
    diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual") || true
    exit 1
fi
echo "staged install: $(echo "$actual" | wc -l) files as expected"
lintian --fail-on error build-package/tyrvane_*.deb
echo "lintian: no errors"
