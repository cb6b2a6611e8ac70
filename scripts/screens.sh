#!/usr/bin/env bash
# Renders the reference screenshots in docs/screens/ (540 x 960, English and Russian) from a
# Debug build: scripted sessions through the headless driver, drawn offscreen with Mesa.
#   scripts/screens.sh [BUILD_DIR] [OUT_DIR]
# Needs the sqlite3 command (to give one session large balances) and ImageMagick (to shrink the
# files).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/dev}
OUT=${2:-$ROOT/docs/screens}
GAME=$BUILD/viewcount
WORK=$(mktemp -d /tmp/viewcount-screens.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cat >"$WORK/account.txt" <<'SCRIPT'
tap AccountSettings/StartPage/Start
type AccountSettings/NamePage/Card/ChannelInput Cozy Corner
tap AccountSettings/Navigation/Next
tap AccountSettings/GenderPage/Cards/Female
tap AccountSettings/Navigation/Next
tap AccountSettings/Navigation/Next
tap AccountSettings/FinishPage/Finish
SCRIPT

RECORD='tap BottomMenu/Bar/Record
tap Topics/Sheet/Scroll/Content/LivingRoom/Cells/Music/Back'
declare -A SCRIPTS=(
    [main]="advance 2"
    [main-large-balances]="advance 2"
    [recording]="$RECORD
advance 2"
    [recording-tapped]="$RECORD
advance 2
tap MainScreen/TapArea/TapButton
advance 0.5"
    [recording-paused]="$RECORD
advance 2
tap RecordingWidget/PauseState/PauseButton
advance 1"
    [video-end]="$RECORD
advance 45"
    [welcome-back]="$RECORD
advance 45
tap VideoEndPanel/Card/CollectButton
advance 3
$RECORD
advance 10
restart 3600
advance 60"
    [profile]="tap CurrencyPanel/TopBar/Account
advance 1"
    [advert]="$RECORD
advance 45
tap VideoEndPanel/Card/CollectAdsButton
advance 2"
    [advert-earned]="$RECORD
advance 45
tap VideoEndPanel/Card/CollectAdsButton
advance 6"
    [text-shaping]="tap CurrencyPanel/TopBar/Account
advance 1
type Profile/Card/NameField AVATAR Tay 👍🏽👩‍👩‍👧🇷🇺1️⃣
advance 1"
)

seed_some_subscribers() {  # DATA_DIR: the first award reached, the second on its way
    sqlite3 "$1/save.db" "INSERT OR REPLACE INTO preferences VALUES
        ('subscribersCurrencyKey', 2, '320'), ('softCurrencyKey', 2, '1250');"
}

seed_large_balances() {  # DATA_DIR
    sqlite3 "$1/save.db" "INSERT OR REPLACE INTO preferences VALUES
        ('softCurrencyKey', 2, '999990000000000000000000000000000000000'),
        ('hardCurrencyKey', 2, '104520'),
        ('subscribersCurrencyKey', 2, '5020000');"
}

"$GAME" --headless --script "$WORK/account.txt" --data-dir "$WORK/base" --seed 7 >/dev/null
for name in "${!SCRIPTS[@]}"; do
    printf '%s\n' "${SCRIPTS[$name]}" >"$WORK/$name.txt"
    for language in en ru; do
        data=$WORK/$name-$language
        cp -r "$WORK/base" "$data"
        [[ $name == main-large-balances ]] && seed_large_balances "$data"
        [[ $name == profile || $name == text-shaping ]] && seed_some_subscribers "$data"
        "$GAME" --screenshot "$OUT/$name-$language.png" --script "$WORK/$name.txt" \
            --data-dir "$data" --language "$language" --seed 7 --width 540 --height 960 \
            >/dev/null
        convert "$OUT/$name-$language.png" -strip -define png:compression-level=9 \
            "$OUT/$name-$language.png"
    done
done
du -sh "$OUT"
