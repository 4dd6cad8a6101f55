#!/usr/bin/env bash
# Sets up a Debian 12 machine for Bojaro and then either runs the program or
# passes the tests:
#   scripts/setup.sh run    install what is missing, build the program, start it
#   scripts/setup.sh test   install what is missing and the test tools, build everything,
#                           run every test, then every test again under AddressSanitizer
#                           and UBSan
# Build settings (see README) go in as environment: BOJARO_CMAKE_ARGS="-DBOJARO_WEATHER_API_KEY=…".
set -euo pipefail

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BOJARO_BUILD_DIR:-$root/build}
# Every core of the machine, unless CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL
# says otherwise: cmake --build and ctest read them themselves when given no -j.
build_jobs=()
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && build_jobs=(-j "$(nproc)")
test_jobs=()
[ -z "${CTEST_PARALLEL_LEVEL:-}" ] && test_jobs=(-j "$(nproc)")

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libpng-dev
    libcurl4-openssl-dev nlohmann-json3-dev fonts-liberation)
if [ "$mode" = test ]; then
    packages+=(xvfb xauth xdotool imagemagick python3 openssl ca-certificates
        libbenchmark-dev clang libclang-rt-14-dev tzdata locales desktop-file-utils appstream dpkg-dev
        clang-format lintian dbus-daemon at-spi2-core python3-pyatspi adwaita-qt6 qt6ct
        qt6-gtk-platformtheme fonts-dejavu-core qt6-base-private-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    # The number formatting tests run under a German locale.
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

if [ "$mode" = run ]; then
    # No tests and no benchmarks: they take most of the build time, and configuring
    # them needs tools (Python) that run mode does not install. Everything else is
    # built, so that cmake --install and cpack find what they take.
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -G Ninja -DBOJARO_BUILD_TESTS=OFF -DBOJARO_BUILD_BENCHMARKS=OFF \
        ${BOJARO_CMAKE_ARGS:-}
    cmake --build "$build" "${build_jobs[@]}"
    # Looks only at whether the key is set; its value is never read out.
    if ! grep -q '^BOJARO_WEATHER_API_KEY:[A-Z]*=.' "$build/CMakeCache.txt"; then
        echo "No weather key set: the weather section shows \"LEIDER KEIN INTERNET\" and asks no service. To set one: BOJARO_CMAKE_ARGS=\"-DBOJARO_WEATHER_API_KEY=<32 lowercase hex characters>\" bash $0 run"
    fi
    exec "$build/bojaro/bojaro"
fi

# Every step says itself how it ended, so the result does not rest on set -e.
# A failed first pass still lets the sanitizer pass run, and fails the whole.
status=0
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DBOJARO_BUILD_TESTS=ON -DBOJARO_BUILD_BENCHMARKS=ON \
    ${BOJARO_CMAKE_ARGS:-} || exit
cmake --build "$build" "${build_jobs[@]}" || exit
ctest --test-dir "$build" --output-on-failure "${test_jobs[@]}" || status=1

# The whole suite once more under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer; the fuzz run already uses both.
[ "${BOJARO_SKIP_SANITIZERS:-0}" = 1 ] && exit "$status"
sanitize=${build}-sanitize
# shellcheck disable=SC2086
cmake -S "$root" -B "$sanitize" -G Ninja -DBOJARO_SANITIZE=ON ${BOJARO_CMAKE_ARGS:-} || exit
cmake --build "$sanitize" "${build_jobs[@]}" || exit
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitize" --output-on-failure "${test_jobs[@]}" -E weather_answer_fuzz || status=1
exit "$status"
