# On a display of two screens, the exam window holds the keyboard and the pointer: the pointer
# cannot reach the second screen, which a black window covers. On a platform where that cannot
# be had the host says so (and the app refuses exam mode).
source "$(dirname "$0")/lib.sh"
MORVIK=$MORVIK_PROBE
mkdir -p "$XDG_DATA_HOME/Morvik/Morvik"
touch "$XDG_DATA_HOME/Morvik/Morvik/exam"

# Where the pointer ends after a move to the second screen.
pointer_screen() {
  xdotool mousemove --screen 1 200 200 sleep 0.2 getmouselocation --shell | sed -n 's/^SCREEN=//p'
}

# Control: before the station starts, the pointer goes to the second screen. It stays there, so
# the exam starts with the pointer off its window's screen.
[ "$(pointer_screen)" = 1 ] || fail "the pointer did not reach the second screen without the lock-down"

start_morvik exam
wait_window doskel >/dev/null
wait_for_line "$WORK/morvik.err" "the exam lock-down holds"
[ "$(pointer_screen)" = 0 ] || fail "the pointer reached the second screen during exam mode"
second="$ARTIFACTS/exam_lockdown_second_screen.png"
import -display "$DISPLAY.1" -window root "$second"
mean=$(convert "$second" -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m == 0) }' || fail "the second screen is not covered ($second, mean $mean)"
kill "$MORVIK_PID"
wait "$MORVIK_PID" 2>/dev/null || true

# Without X11 (as under Wayland) the lock-down is refused, not pretended.
QT_QPA_PLATFORM=offscreen start_morvik exam
wait_for_line "$WORK/morvik.err" "the exam lock-down cannot be had"
echo "exam lock-down test passed: $second"
