#!/usr/bin/env bash
# Builds the program (Release) in build-package/ and its Debian package,
# build-package/tyrvane_VERSION_ARCH.deb. scripts/package-check.sh checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check deb
# Configured for the prefix the package installs to, so that the program's modules go to the
# multiarch library folder (/usr/lib/<triplet>/tyrvane), where they ask for no ldconfig run.
# TYRVANE_WERROR=ON makes warnings errors (CI).
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DTYRVANE_WERROR="${TYRVANE_WERROR:-OFF}"
cmake --build build-package
(cd build-package && cpack -G DEB)
