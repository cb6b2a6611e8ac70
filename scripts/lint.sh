#!/usr/bin/env bash
# clang-format (dry run) and clang-tidy on the C++ files changed against origin/main. Without
# origin/main (a fresh CI clone) only the last commit's files are checked, against its first
# parent, so CI stays quick; with no parent either (a depth-1 clone) there is nothing to check,
# which is a pass. VC_LINT_ALL=1 checks every file. clang-tidy reads the compile commands of a
# configured build directory (the first argument, default build/dev); files it has no command
# for are skipped, and so is clang-tidy itself when it is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build/dev}"

if [ "${VC_LINT_ALL:-0}" = "1" ]; then
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h')
else
    base=""
    if git rev-parse --verify -q origin/main >/dev/null; then
        base="$(git merge-base HEAD origin/main)"
    elif git rev-parse --verify -q HEAD~1 >/dev/null; then
        base="HEAD~1"
    fi
    if [ -z "$base" ]; then
        echo "lint: no base to compare with, nothing to check"
        exit 0
    fi
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "lint: no C++ files changed"
    exit 0
fi

echo "lint: clang-format on ${#files[@]} files"
clang-format --dry-run -Werror "${files[@]}"

if ! command -v clang-tidy >/dev/null; then
    echo "lint: clang-tidy not installed; clang-tidy skipped" >&2
    exit 0
fi
db="$BUILD_DIR/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "lint: $db missing (configure a build first); clang-tidy skipped" >&2
    exit 0
fi
sources=()
for f in "${files[@]}"; do
    if [[ "$f" == *.cpp ]] && grep -q "\"file\": \".*/$f\"" "$db"; then
        sources+=("$f")
    fi
done
echo "lint: clang-tidy on ${#sources[@]} sources"
[ ${#sources[@]} -eq 0 ] && exit 0
# GCC's precompiled headers mean nothing to clang: the commands include the headers instead.
tidy_dir="$BUILD_DIR/lint"
mkdir -p "$tidy_dir"
python3 - "$db" "$tidy_dir/compile_commands.json" <<'PY'
import json, re, sys
def headers(match):
    with open(match.group(1)) as pch:
        names = re.findall(r'#include ([<"][^>"]+[>"])', pch.read())
    return " ".join("-include " + n.strip('<>"') for n in names)
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r"-include (\S+cmake_pch\.hxx)", headers, e["command"])
    e["command"] = e["command"].replace("-Winvalid-pch", "")
json.dump(entries, open(sys.argv[2], "w"))
PY
printf '%s\n' "${sources[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$tidy_dir" --quiet \
        --extra-arg=-Wno-unknown-warning-option
echo "lint: clean"
