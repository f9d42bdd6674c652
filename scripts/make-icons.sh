#!/bin/sh
# Renders the application icon's PNG sizes from its SVG. Run after changing the SVG and commit
# the results; the build uses the committed files and needs no SVG renderer.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
icons="$here/packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/${size}x${size}/org.quorvel.Quorvel.png" "$icons/org.quorvel.Quorvel.svg"
done
