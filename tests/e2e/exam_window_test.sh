# With the exam marker the window is titled "doskel", frameless, full screen and above the
# others, keeps its size when the app asks for 1280x720, and Tab and F4 never reach a focused
# text field; a second launch meanwhile starts no second instance. Without the marker the same
# page does receive Tab.
source "$(dirname "$0")/lib.sh"
MORVIK=$MORVIK_PROBE
TAB=16777217  # Qt::Key_Tab
F4=16777267   # Qt::Key_F4

# Control: in the normal window the keys arrive.
start_morvik
window=$(wait_window Morvik)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 50 "ab"
xdotool key Tab
wait_for_line "$WORK/morvik.err" "key: $TAB"
kill "$MORVIK_PID"
wait "$MORVIK_PID" 2>/dev/null || true

mkdir -p "$XDG_DATA_HOME/Morvik/Morvik"
touch "$XDG_DATA_HOME/Morvik/Morvik/exam"
start_morvik exam
window=$(wait_window doskel)
screen=$(xdpyinfo 2>/dev/null | sed -n 's/.*dimensions: *\([0-9x]*\) pixels.*/\1/p')
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "${screen:-1600x900}" ] || fail "exam window is $geometry, not the screen"
# Motif hints: flags, functions, decorations; the decorations must be none.
xprop -id "$window" _MOTIF_WM_HINTS | grep -Eq '= 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0,' || fail "exam window has a frame: $(xprop -id "$window" _MOTIF_WM_HINTS)"
states=$(xprop -id "$window" _NET_WM_STATE)
echo "$states" | grep -q _NET_WM_STATE_FULLSCREEN || fail "not full screen: $states"
echo "$states" | grep -q _NET_WM_STATE_ABOVE || fail "not above the others: $states"

sleep 1
xdotool type --delay 50 "ab"
xdotool key Tab F4 alt+Tab alt+F4 ctrl+Escape
xdotool type --delay 50 "c"
wait_for_line "$WORK/morvik.err" "text: abc"
grep -q "key: $TAB" "$WORK/morvik.err" && fail "Tab reached the text field"
grep -q "key: $F4" "$WORK/morvik.err" && fail "F4 reached the text field"
kill -0 "$MORVIK_PID" || fail "Alt+F4 closed the exam window"

set +e
timeout 30 "$MORVIK" exam >"$WORK/second.out" 2>&1
code=$?
set -e
[ "$code" -eq 1 ] || fail "a launch during exam mode ended with $code, not 1"
count=$(xdotool search --onlyvisible --name '^doskel$' | wc -l)
[ "$count" -eq 1 ] || fail "$count exam windows"

shot=$(screenshot exam_window)
expect_not_blank "$shot"
echo "exam window test passed: $shot"
