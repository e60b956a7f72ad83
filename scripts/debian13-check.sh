#!/usr/bin/env bash
# The README's test command on Debian 13 (Qt 6.8), and the Debian package built, installed and
# started there, in a minimal Debian 13 root. The root is made with debootstrap from the host's
# Debian mirror on the first run and kept for the next (DEBIAN13_ROOT, default
# /var/cache/tyrvane-ci/debian13), with the packages the scripts installed in it and its build
# folders, so a later run installs and compiles only what changed. With --prepare it makes the
# root, installs the packages in it and builds the tests and the package there, without running
# them: CI does that in the background, at low priority, while it checks on the host.
set -euo pipefail
prepare=no
if [ "${1:-}" = --prepare ]; then
    prepare=yes
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check debian13
source scripts/lib/mirror.sh
root=${DEBIAN13_ROOT:-/var/cache/tyrvane-ci/debian13}
start=$(date +%s)

mounted_below() { # PATH: whether anything is mounted at or below it
    findmnt -rn -o TARGET | grep -q "^$1\(/\|$\)"
}
if [ ! -d "$root" ]; then
    # A half-made root from an interrupted run is never taken for a finished one.
    if mounted_below "$root.new"; then
        echo "$root.new has file systems mounted in it; not removing it" >&2
        exit 1
    fi
    rm -rf "$root.new"
    mkdir -p "$(dirname "$root")"
    debootstrap --variant=minbase trixie "$root.new" "$(debian_mirror)" >"$root.log" 2>&1 ||
        { tail -n 30 "$root.log" && exit 1; }
    # Packages install without starting services.
    printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
    chmod +x "$root.new/usr/sbin/policy-rc.d"
    mv "$root.new" "$root"
    echo "Debian 13 root made in $(($(date +%s) - start)) s"
else
    echo "Debian 13 root reused: $root"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

stop_root() {
    local proc
    # Whatever still runs inside the root would hold its mounts.
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill "${proc#/proc/}" 2>/dev/null
    done
    for mount in dev sys proc; do
        if mountpoint -q "$root/$mount"; then
            umount -R "$root/$mount" 2>/dev/null || umount -R -l "$root/$mount"
        fi
    done
}
trap stop_root EXIT
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# The sources as git sees them. Unchanged files keep their times, so the kept builds stay valid.
mkdir -p "$root/root/tyrvane"
rsync -rl --checksum --delete --exclude=/.git --filter=':- .gitignore' ./ "$root/root/tyrvane/"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -euo pipefail -c "cd /root/tyrvane && $1"
}
in_root 'grep PRETTY_NAME /etc/os-release'
if [ "$prepare" = yes ]; then
    in_root 'bash scripts/install-deps.sh tests deb >/dev/null'
    echo "Debian 13 root and packages ready in $(($(date +%s) - start)) s"
    in_root '{ bash scripts/build.sh tests && bash scripts/package.sh; } >/tmp/build.log 2>&1 ||
        { tail -n 60 /tmp/build.log && exit 1; }'
    echo "Debian 13 tests and package built in $(($(date +%s) - start)) s"
    exit 0
fi
step=$(date +%s)
in_root 'bash scripts/test.sh'
echo "Debian 13: the test command passed in $(($(date +%s) - step)) s"
step=$(date +%s)
in_root 'bash scripts/install-deps.sh deb && bash scripts/package.sh >/dev/null'
# apt installs the package with the dependencies it declares, then it is removed again so that
# the next run installs it afresh.
in_root 'DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ./build-package/tyrvane_*.deb >/dev/null
    echo "installed: $(dpkg-query -W tyrvane), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)"
    tyrvane --version
    apt-get purge -y tyrvane >/dev/null'
echo "Debian 13: the package built, installed and started in $(($(date +%s) - step)) s"
echo "Debian 13 step: $(($(date +%s) - start)) s"
