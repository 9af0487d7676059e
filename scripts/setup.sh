#!/usr/bin/env bash
# Shared set-up of scripts/run and scripts/test: installs the Debian packages the
# project needs when any is missing, then configures and builds a release build under
# build/. Idempotent: a second run installs nothing and rebuilds only what changed.
set -euo pipefail

KELAMOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELAMOR_BUILD="${KELAMOR_BUILD:-$KELAMOR_ROOT/build}"

KELAMOR_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev libgl-dev qt6-translations-l10n
    libsqlite3-dev sqlite3 libicu-dev zlib1g-dev liblzma-dev libsimdjson-dev libxml2-dev xz-utils
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # The frame timer among the benchmarks: keys through XTest, frames by DAMAGE.
    libx11-dev libxtst-dev libxdamage-dev
    fonts-liberation fonts-dejavu-core
    dpkg-dev file lintian desktop-file-utils appstream man-db
)

# What the tests read beyond the build: the FreeDict dictionaries with Turkish on one
# side, and dictd, which serves them beside the importer's output.
KELAMOR_TEST_PACKAGES=(
    dictd
    dict-freedict-tur-eng dict-freedict-tur-deu dict-freedict-eng-tur dict-freedict-deu-tur
    dict-freedict-fra-tur dict-freedict-ita-tur dict-freedict-kur-tur dict-freedict-pol-tur
    dict-freedict-swe-tur
    # StarDict's own writer and console reader, and two real dictionaries to check the
    # StarDict import against the reader.
    stardict-tools sdcv stardict-czech stardict-xmlittre
    # The Turkish locale, which one window test program runs under.
    locales
    # A session bus of the tests' own for the one window, and an X server without a
    # screen whose selection xclip sets.
    dbus xvfb xclip
)

# What scripts/bench runs beyond the build: dictd beside the program, the dictionaries
# it reads, vmtouch to hold them in memory, an X server without a screen for the frame
# timer, and python3 and GNU time for the importer's hostile inputs (bench/import_shapes.py).
KELAMOR_BENCH_PACKAGES=(
    dictd dictfmt dict-freedict-eng-tur dict-freedict-tur-eng vmtouch xvfb python3 time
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

# kelamor_locale NAME (as in /etc/locale.gen, e.g. "tr_TR.UTF-8"): generates the locale
# when the C library does not have it yet.
kelamor_locale() {
    local name="$1" normalised
    normalised="$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
    locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$normalised" && return 0
    echo "Generating the locale $name"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if ! grep -qx "$name UTF-8" /etc/locale.gen; then
        echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo[@]}" locale-gen >/dev/null
}

# The compiler cache, when the machine has it: repeated builds (the release, sanitizer
# and fuzz trees of one CI run, and the runs after it) compile only what changed. Paths
# under the checkout are taken as relative, so another clone of the same commit hits
# the same cache entries.
# (Exported here, not in the function: it runs in a command substitution's subshell.)
# The working folder is left out of the hash of builds with debug information (the
# sanitizer and fuzz trees), for the same reason.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$KELAMOR_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
kelamor_compiler_cache() {
    if command -v ccache >/dev/null; then
        echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    fi
}

# kelamor_build [extra cmake arguments...]; KELAMOR_TARGETS, when set, names the only
# targets to build. The configure step runs every time, so that options given now (or a
# changed KELAMOR_WERROR) reach a build tree made before; on a tree whose options have
# not changed it regenerates nothing. Warnings are errors when KELAMOR_WERROR=ON or CI is
# set; otherwise the tree keeps the setting it has.
kelamor_build() {
    local options=(-DCMAKE_BUILD_TYPE=Release $(kelamor_compiler_cache))
    if [ -n "${KELAMOR_WERROR:-}" ]; then
        options+=(-DKELAMOR_WERROR="$KELAMOR_WERROR")
    elif [ -n "${CI:-}" ]; then
        options+=(-DKELAMOR_WERROR=ON)
    fi
    cmake -S "$KELAMOR_ROOT" -B "$KELAMOR_BUILD" -G Ninja "${options[@]}" "$@" >/dev/null
    local targets=()
    [ -n "${KELAMOR_TARGETS:-}" ] && read -r -a targets <<<"$KELAMOR_TARGETS"
    cmake --build "$KELAMOR_BUILD" ${targets[@]+--target "${targets[@]}"} -- -j"$(nproc)"
}
