#!/usr/bin/env bash
# Starts a virtual display and a session bus with the accessibility registry,
# then walks the program's menu through the accessibility interface.
set -euo pipefail
binary="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The server picks a free display itself and writes its number once it listens,
# so walks started side by side never race for the same display.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$server" 2>/dev/null || { echo "The virtual display did not start." >&2; exit 1; }
    sleep 0.1
done
[ -s "$display_file" ] || { echo "The virtual display did not start in time." >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"

dbus-run-session -- bash -c "
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    /usr/bin/python3 '$here/atspi_walk.py' '$binary'"
