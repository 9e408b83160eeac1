# Morvik opens its window titled "Morvik" at 1280x720 and draws the root view.
source "$(dirname "$0")/lib.sh"

start_backend
start_morvik
window=$(wait_window Morvik)

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1280x720" ] || fail "window is $geometry, not 1280x720"

shot=$(screenshot window)
expect_not_blank "$shot"
echo "window test passed: $shot"
