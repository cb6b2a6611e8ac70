#!/usr/bin/env bash
# Process start to the first frame with the room drawn, for a returning player, offscreen.
# Prints each run and the median. Usage: bench/first_room_frame.sh [BUILD_DIR] [RUNS]
set -euo pipefail
BUILD=${1:-build/rel}
RUNS=${2:-5}
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
# A player who has set up the channel already.
"$BUILD/viewcount" --headless --data-dir "$DATA" --language en >/dev/null <<'SCRIPT'
tap PrivacyPolicy/Card/Accept
tap AccountSettings/StartPage/Start
type AccountSettings/NamePage/Card/ChannelInput Bench
tap AccountSettings/Navigation/Next
tap AccountSettings/GenderPage/Cards/Female
tap AccountSettings/Navigation/Next
tap AccountSettings/Navigation/Next
tap AccountSettings/FinishPage/Finish
advance 2
quit
SCRIPT
times=()
for _ in $(seq "$RUNS"); do
    : > "$DATA/viewcount.log"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$BUILD/viewcount" --data-dir "$DATA" \
        --language en --width 540 --height 960 >/dev/null 2>&1 &
    pid=$!
    line=""
    for _ in $(seq 100); do
        line=$(grep -o "First frame with the room presented [0-9.]*" "$DATA/viewcount.log" || true)
        [ -n "$line" ] && break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    ms=${line##* }
    echo "run: ${ms:-none} ms"
    [ -n "$ms" ] && times+=("$ms")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {if (NR) print "median: " a[int((NR+1)/2)] " ms"}'
