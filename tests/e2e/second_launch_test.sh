# A second launch hands its link to the running Morvik, which raises its window, and ends with
# exit code 0 without opening a second window.
source "$(dirname "$0")/lib.sh"

start_backend
start_morvik
window=$(wait_window Morvik)
xdotool windowminimize "$window" 2>/dev/null || true

set +e
timeout 30 "$MORVIK" "nuvra://question/42?c=ticket" >"$WORK/second.out" 2>"$WORK/second.err"
code=$?
set -e
[ "$code" -eq 0 ] || { cat "$WORK/second.err" >&2; fail "the second launch ended with $code"; }

wait_for_line "$WORK/morvik.err" "app link received: nuvra://question/42"
grep -q "ticket" "$WORK/morvik.err" && fail "the link's query was logged"
count=$(xdotool search --onlyvisible --name '^Morvik$' | wc -l)
[ "$count" -eq 1 ] || fail "$count visible Morvik windows"
kill -0 "$MORVIK_PID" || fail "the first instance ended"
echo "second launch test passed"
