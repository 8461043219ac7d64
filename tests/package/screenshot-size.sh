#!/usr/bin/env bash
# Checks that the screenshot the metainfo points to is there, is a PNG and
# has the size the metainfo gives for it:
#
#   screenshot-size.sh SCREENSHOT.png METAINFO.xml
set -euo pipefail
png="$1" metainfo="$2"
size="$(identify -format '%m %wx%h' "$png")"
declared="$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*/PNG \1x\2/p' "$metainfo")"
if [ "$size" != "$declared" ]; then
    echo "$png is '$size' but $metainfo says '$declared'" >&2
    exit 1
fi
echo "$png: $size, as the metainfo says"
