#!/usr/bin/env bash
# accessibility_client_test.sh [--require-chip-steps] HALVORN_SO HALVORN_CLI
# Runs accessibility_client.py in a D-Bus session of its own, in which the AT-SPI bus and its
# registry start on demand and the picker always speaks to them. Needs an X display (the test
# run provides Xvfb); says it was skipped where the display, D-Bus, the AT-SPI core or pyatspi
# is missing.
skip() {
    echo "accessibility client test skipped: $1"
    exit 0
}
[ -n "$DISPLAY" ] || skip "no X display"
command -v ruby >/dev/null || skip "ruby is missing"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (package dbus)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate
done
[ -n "$launcher" ] || skip "the AT-SPI bus launcher is missing (package at-spi2-core)"
registry=""
for candidate in /usr/libexec/at-spi2-registryd /usr/lib/at-spi2-core/at-spi2-registryd; do
    [ -x "$candidate" ] && registry=$candidate
done
[ -n "$registry" ] || skip "the AT-SPI registry is missing (package at-spi2-core)"
# The system's Python, where Debian installs pyatspi, before any other one on the PATH.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c "import gi; gi.require_version('Atspi', '2.0'); import pyatspi" \
        >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "pyatspi is missing (package python3-pyatspi)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A sanitizer runtime preloaded for the extension goes to the Ruby host alone, not to D-Bus,
# the AT-SPI services or Python.
export TESSARY_HOST_PRELOAD=${LD_PRELOAD:-}
unset LD_PRELOAD
exec timeout --kill-after=5 80 \
    dbus-run-session -- "$python" "$(dirname "$0")/accessibility_client.py" "$@"
