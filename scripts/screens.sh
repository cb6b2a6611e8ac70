#!/usr/bin/env bash
# Renders the reference screenshots in docs/screens/ (540 x 960, English and Russian) from a
# Debug build: scripted sessions through the headless driver, drawn offscreen with Mesa.
#   scripts/screens.sh [BUILD_DIR] [OUT_DIR]
# Needs ImageMagick (to shrink the files).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/dev}
OUT=${2:-$ROOT/docs/screens}
GAME=$BUILD/viewcount
WORK=$(mktemp -d /tmp/viewcount-screens.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

PRIVACY='tap PrivacyPolicy/Card/Accept'
ACCOUNT="$PRIVACY
tap AccountSettings/StartPage/Start
type AccountSettings/NamePage/Card/ChannelInput Cozy Corner
tap AccountSettings/Navigation/Next
tap AccountSettings/GenderPage/Cards/Female
tap AccountSettings/Navigation/Next
tap AccountSettings/Navigation/Next
tap AccountSettings/FinishPage/Finish
advance 1"
START='tap BottomMenu/Bar/Record
tap Topics/Sheet/Scroll/Content/LivingRoom/Cells/Music/Back'
FIRST="$ACCOUNT
$START
advance 45
tap VideoEndPanel/Card/CollectButton
advance 3"
# A later video takes longer; an award or a rating request may come first.
NEXT="$START
advance 300
tap PopUps/YouTubeButton/Card/Buttons/Accept
tap VideoEndPanel/Card/CollectButton
advance 3
tap RateUs/Card/Close
tap Comments/Card/Close
tap Comments/Card/Close"
# Through the rest of the first-run tutorial (the first item, the free glasses, the first
# achievement), then until the guest's button shows.
TUTORIAL="$FIRST
tap EquipmentInfo/Card/Closed/UnlockSoft
advance 2
tap BottomMenu/Bar/Wardrobe
tap Wardrobe/Sheet/ShopPage/Buy
advance 3
tap MainScreen/LeftButtons/Achievements
advance 1
tap Achievements/Sheet/Scroll/Content/UnlockRoomItemsTotal/ReadyState/Collect
advance 3"
GUEST="$TUTORIAL
advance 31"

declare -A SCRIPTS=(
    [privacy]="advance 1"
    [account-name]="$PRIVACY
tap AccountSettings/StartPage/Start
advance 1"
    [account-ready]="$PRIVACY
tap AccountSettings/StartPage/Start
type AccountSettings/NamePage/Card/ChannelInput Cozy Corner
tap AccountSettings/Navigation/Next
tap AccountSettings/GenderPage/Cards/Female
tap AccountSettings/Navigation/Next
tap AccountSettings/Navigation/Next
advance 1"
    [main]="$GUEST
advance 2"
    [topics]="$ACCOUNT
tap BottomMenu/Bar/Record
advance 1"
    [recording]="$ACCOUNT
$START
advance 2"
    [video-end]="$ACCOUNT
$START
advance 45"
    [profile]="$FIRST
tap CurrencyPanel/TopBar/Account
advance 1"
    [settings]="$FIRST
tap CurrencyPanel/TopBar/Account
tap Profile/Card/Header/Settings
advance 1"
    [achievements]="$FIRST
tap MainScreen/LeftButtons/Achievements
advance 1"
    [calendar]="$FIRST
tap MainScreen/LeftButtons/Calendar
advance 1"
    [calendar-collected]="$FIRST
tap MainScreen/LeftButtons/Calendar
tap Calendar/Card/Buttons/Collect
advance 2"
    [comments]="$FIRST
$NEXT
${NEXT%%tap Comments*}
tap PopUps/YouTubeButton/Card/Buttons/Accept
advance 1"
    [rate-us]="$FIRST
$NEXT
$NEXT
$NEXT
$NEXT
${NEXT%%tap RateUs*}
advance 1"
    [collaboration]="$GUEST
tap MainScreen/RightButtons/Collaboration
advance 1"
    [penalty]="$GUEST
tap MainScreen/RightButtons/Collaboration
tap Collaboration/Card/Buttons/Start
advance 8
tap Advertisement/CloseButton
advance 5"
    [wardrobe-tutorial]="$FIRST
tap EquipmentInfo/Card/Closed/UnlockSoft
advance 2
tap BottomMenu/Bar/Wardrobe
advance 2"
    [rooms]="$FIRST
tap BottomMenu/Bar/Locations
advance 1"
    [room-needs]="$FIRST
tap BottomMenu/Bar/Locations
tap Locations/Sheet/Tiles/SportRoom/CloseState
advance 1"
    [welcome-back]="$FIRST
$START
advance 10
restart 3600
advance 60"
    [store]="$FIRST
tap BottomMenu/Bar/Store
advance 1"
    [equipment]="$FIRST
tap MainScreen/RightButtons/Equipment
advance 1"
    [item-card]="$GUEST
tapscene 321 876
advance 1"
)

render() {  # NAME LANGUAGE
    local data=$WORK/$1-$2 png=$OUT/$1-$2.png
    mkdir -p "$data"
    "$GAME" --screenshot "$png" --script "$WORK/$1.txt" --data-dir "$data" --language "$2" \
        --seed 7 --width 540 --height 960 >/dev/null
    convert "$png" -strip -colors 256 -define png:compression-level=9 "$png"
}

rm -f "$OUT"/*.png
for name in "${!SCRIPTS[@]}"; do
    printf '%s\n' "${SCRIPTS[$name]}" >"$WORK/$name.txt"
done
for name in "${!SCRIPTS[@]}"; do
    for language in en ru; do
        render "$name" "$language" &
        while (($(jobs -rp | wc -l) >= 8)); do wait -n; done
    done
done
wait
du -sh "$OUT"
