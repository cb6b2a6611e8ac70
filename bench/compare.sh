#!/usr/bin/env bash
# Compares two builds of the game side by side: BASE_REV (checked out in a temporary git
# worktree) and the working tree, both in Release. The two are measured in alternation so
# that a busy machine slows both alike; medians are reported.
#
#   bench/compare.sh BASE_REV [ROUNDS]
#
# Figures:
#   game h/s   headless play speed: hours of game time per wall-clock second
#              (vc_bench BM_GameLoopHeadlessPlay: recording, collecting, idling)
#   rec CPU    CPU time per second of the game in a 540 x 960 window (Xvfb, Mesa llvmpipe)
#              while a video records: the account is set up headless, then xdotool presses
#              Record and the first topic and the process's CPU time is read from /proc over
#              about 10 s
#   no room   the same for a build that takes --models-root, pointed at an empty folder: the
#              interface's own cost without the 3D room
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BASE_REV [ROUNDS]" >&2
    exit 2
fi
BASE_REV=$1
ROUNDS=${2:-3}
ROOT=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
WORK=$(mktemp -d /tmp/viewcount-compare.XXXXXX)
# Builds are kept between runs (ccache makes the next one quick); the base checkout goes
# where its build expects it and is removed at the end.
BUILDS=${BUILDS:-/tmp/viewcount-compare-builds}
BASE_HASH=$(git -C "$ROOT" rev-parse --short "$BASE_REV")
BASE_SRC=$BUILDS/src-$BASE_HASH
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/tmp}
JOBS=${JOBS:-8}
SECONDS_MEASURED=${SECONDS_MEASURED:-10}

cleanup() {
    if [[ -n ${XVFB_PID:-} ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    git -C "$ROOT" worktree remove --force "$BASE_SRC" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

for tool in Xvfb xdotool cmake ninja; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

build() {  # SOURCE BUILD_DIR
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVC_BUILD_BENCH=ON \
        -DVC_BUILD_TESTS=OFF >"$2.log" 2>&1 &&
        cmake --build "$2" -j"$JOBS" --target viewcount vc_bench >>"$2.log" 2>&1 ||
        { echo "$0: build of $1 failed, see $2.log" >&2; tail -20 "$2.log" >&2; exit 1; }
}

mkdir -p "$BUILDS"
# A checkout of the base already in place is kept, so that its build is up to date.
if [[ $(git -C "$BASE_SRC" rev-parse --short HEAD 2>/dev/null) != "$BASE_HASH" ]]; then
    git -C "$ROOT" worktree remove --force "$BASE_SRC" 2>/dev/null || rm -rf "$BASE_SRC"
    git -C "$ROOT" worktree add --detach "$BASE_SRC" "$BASE_REV" >/dev/null 2>&1
fi
echo "building base $BASE_HASH and the working tree..." >&2
BASE_BUILD=$BUILDS/base-$BASE_HASH
# WORK_BUILD may name an existing Release build of the working tree (with VC_BUILD_BENCH=ON).
WORK_BUILD=${WORK_BUILD:-$BUILDS/work-$(echo "$ROOT" | md5sum | cut -c1-8)}
build "$BASE_SRC" "$BASE_BUILD"
build "$ROOT" "$WORK_BUILD"

# Hours of game time per wall second, one benchmark run.
play_speed() {  # BUILD_DIR
    "$1/vc_bench" --benchmark_filter='BM_GameLoopHeadlessPlay' --benchmark_format=json \
        2>/dev/null | python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
print("%.4f" % runs[0]["game_h_per_s"])'
}

# A build without the privacy notice refuses its first line and goes on.
cat >"$WORK/account.txt" <<'EOF'
tap PrivacyPolicy/Card/Accept
tap AccountSettings/StartPage/Start
type AccountSettings/NamePage/Card/ChannelInput Cozy Corner
tap AccountSettings/Navigation/Next
tap AccountSettings/GenderPage/Cards/Female
tap AccountSettings/Navigation/Next
tap AccountSettings/Navigation/Next
tap AccountSettings/FinishPage/Finish
quit
EOF

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
sleep 1

cpu_ticks() {  # PID: user + system clock ticks
    awk '{print $14 + $15}' "/proc/$1/stat"
}

mkdir -p "$WORK/no-models"
takes_models_root() {  # BUILD_DIR
    [[ $("$1/viewcount" --help 2>/dev/null) == *--models-root* ]]
}

# CPU seconds per second of the recording screen, one run; "noroom" draws no 3D room.
recording_cpu() {  # BUILD_DIR [noroom]
    local data=$WORK/data-$RANDOM
    local -a extra=()
    if [[ ${2:-} == noroom ]]; then
        takes_models_root "$1" || { echo "nan"; return; }
        extra=(--models-root "$WORK/no-models")
    fi
    rm -rf "$data"
    "$1/viewcount" --headless --script "$WORK/account.txt" --data-dir "$data" --seed 7 \
        "${extra[@]}" >/dev/null 2>&1
    LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$1/viewcount" --data-dir "$data" \
        --language en --width 540 --height 960 --seed 7 "${extra[@]}" >/dev/null 2>&1 &
    local pid=$! window=""
    for _ in $(seq 50); do
        window=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.2
    done
    if [[ -z $window ]]; then
        kill "$pid" 2>/dev/null || true
        echo "nan"
        return
    fi
    sleep 2
    # The Record button, then the first topic of the living room (540 x 960 window points).
    xdotool mousemove --window "$window" 270 900 click 1
    sleep 1.5
    xdotool mousemove --window "$window" 113 335 click 1
    # Off the buttons: the pointer rests where no hover state is drawn.
    sleep 0.5
    xdotool mousemove --window "$window" 270 200
    sleep 1
    local hz start end
    hz=$(getconf CLK_TCK)
    start=$(cpu_ticks "$pid")
    sleep "$SECONDS_MEASURED"
    end=$(cpu_ticks "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$data"
    python3 -c "print('%.3f' % (($end - $start) / $hz / $SECONDS_MEASURED))"
}

median() {
    python3 -c 'import statistics, sys; v = [float(x) for x in sys.argv[1:] if x != "nan"]
print("%.4g" % statistics.median(v) if v else "nan")' "$@"
}

declare -a base_speed work_speed base_cpu work_cpu base_bare work_bare
for round in $(seq "$ROUNDS"); do
    echo "round $round of $ROUNDS..." >&2
    base_speed+=("$(play_speed "$BASE_BUILD")")
    work_speed+=("$(play_speed "$WORK_BUILD")")
    base_cpu+=("$(recording_cpu "$BASE_BUILD")")
    work_cpu+=("$(recording_cpu "$WORK_BUILD")")
    base_bare+=("$(recording_cpu "$BASE_BUILD" noroom)")
    work_bare+=("$(recording_cpu "$WORK_BUILD" noroom)")
done

printf '%-34s %14s %14s\n' "median of $ROUNDS runs" "base $BASE_REV" "working tree"
printf '%-34s %14s %14s\n' "headless play, game hours / s" "$(median "${base_speed[@]}")" \
    "$(median "${work_speed[@]}")"
printf '%-34s %14s %14s\n' "recording screen, CPU s / s" "$(median "${base_cpu[@]}")" \
    "$(median "${work_cpu[@]}")"
printf '%-34s %14s %14s\n' "recording screen, no room, CPU s/s" "$(median "${base_bare[@]}")" \
    "$(median "${work_bare[@]}")"
echo "runs: play base ${base_speed[*]} | work ${work_speed[*]}" >&2
echo "runs: cpu  base ${base_cpu[*]} | work ${work_cpu[*]}" >&2
echo "runs: bare base ${base_bare[*]} | work ${work_bare[*]}" >&2
