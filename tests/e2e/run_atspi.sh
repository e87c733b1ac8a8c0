#!/usr/bin/env bash
# Starts a virtual display and a session bus with the accessibility registry,
# then walks the program's menu through the accessibility interface.
set -euo pipefail
binary="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- bash -c "
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        sleep 1
        /usr/bin/python3 '$here/atspi_walk.py' '$binary'"
