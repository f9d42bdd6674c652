#!/bin/sh
# Installs what is missing, builds, and starts Quorvel. Without a display it starts Quorvel on a
# virtual X display and says so.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
sh scripts/build.sh default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Quorvel on a virtual X display (Xvfb)."
    echo "Stop it with Ctrl+C."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/quorvel
fi
exec build/bin/quorvel
