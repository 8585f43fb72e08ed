#!/bin/bash
# wait_for_window.sh WIDTH HEIGHT SECONDS
# Waits for a visible window of WIDTH x HEIGHT (there is no window manager to ask): prints its
# position "X Y" and exits 0 as soon as one is on the screen, exits 1 when none shows within
# SECONDS (tenths allowed).
width=$1
height=$2
tries=$(awk -v s="$3" 'BEGIN { n = int(s * 10); print (n < 1 ? 1 : n) }')
for attempt in $(seq "$tries"); do
    for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
        if [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ]; then
            echo "$X $Y"
            exit 0
        fi
    done
    sleep 0.1
done
exit 1
