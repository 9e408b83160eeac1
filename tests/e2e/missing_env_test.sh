# Without its .env asset the app shows the error page instead of the root view.
source "$(dirname "$0")/lib.sh"

# A copy of the program whose data folder lacks .env.
mkdir -p "$WORK/program"
cp "$MORVIK" "$WORK/program/Morvik"
cp -r "$(dirname "$MORVIK")/data" "$WORK/program/data"
rm -f "$WORK/program/data/.env"
MORVIK="$WORK/program/Morvik"

start_morvik
window=$(wait_window Morvik)
shot=$(screenshot missing-env)
expect_not_blank "$shot"
# The two red lines (0xFFF44336) of the error page.
red=$(convert "$shot" -fill black -fuzz 12% +opaque "#f44336" -format '%[fx:mean*w*h]' info:)
awk -v r="$red" 'BEGIN { exit !(r > 200) }' || fail "no red error text ($red pixels)"
echo "missing .env test passed: $shot"
