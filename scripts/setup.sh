#!/usr/bin/env bash
# Shared set-up of scripts/run and scripts/test: installs the Debian packages the
# project needs when any is missing, then configures and builds a release build under
# build/. Idempotent: a second run installs nothing and rebuilds only what changed.
set -euo pipefail

KELAMOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELAMOR_BUILD="${KELAMOR_BUILD:-$KELAMOR_ROOT/build}"

KELAMOR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libsqlite3-dev sqlite3 libicu-dev zlib1g-dev liblzma-dev libsimdjson-dev xz-utils
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
)

kelamor_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

kelamor_install_packages() {
    local missing
    mapfile -t missing < <(kelamor_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# kelamor_build [extra cmake arguments...]; KELAMOR_TARGETS, when set, names the only
# targets to build.
kelamor_build() {
    local warnings_as_errors=OFF
    [ -n "${CI:-}" ] && warnings_as_errors=ON
    if [ ! -f "$KELAMOR_BUILD/build.ninja" ]; then
        cmake -S "$KELAMOR_ROOT" -B "$KELAMOR_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKELAMOR_WERROR="$warnings_as_errors" "$@" >/dev/null
    fi
    local targets=()
    [ -n "${KELAMOR_TARGETS:-}" ] && read -r -a targets <<<"$KELAMOR_TARGETS"
    cmake --build "$KELAMOR_BUILD" ${targets[@]+--target "${targets[@]}"} -- -j"$(nproc)"
}
